#pragma once

#include "model/text_pair.h"

// The notes window's messages, shown in its message line in the language of the moment.
namespace form7_texts {

inline const TextPair DayOffNoteMessage{QString::fromUtf8("запись на выходные заблокировано"),
                                        QString::fromUtf8("запис на вихідні заблоковано")};
inline const TextPair NoteLengthMessage{QString::fromUtf8("текст заметки не больше 150 знаків"),
                                        QString::fromUtf8("текст замітки не більше 150 знаків")};

}  // namespace form7_texts
