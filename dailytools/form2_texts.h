#pragma once

#include <QString>

#include "model/text_pair.h"

// The appearance window's texts. The design texts are the Ukrainian ones.
namespace appearance_texts {

inline const QString Caption = QStringLiteral("=");
inline const QString SpectrumPalette = QStringLiteral("спектр");
inline const TextPair OrdinaryPalette{QStringLiteral("обычные"), QStringLiteral("звичайні")};
// Design tooltip of the reset area, one text in both languages.
inline const QString ResetTip = QStringLiteral("нульова установка");

}  // namespace appearance_texts
