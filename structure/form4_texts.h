#pragma once

#include <QString>

#include "model/text_pair.h"

// The structure window's texts, Russian and Ukrainian; the window's design shows the Ukrainian ones.
// The part numerals mix Latin I and Cyrillic І, and the Russian break rows end in a Latin a, as the
// texts always had them.
namespace form4_texts {

extern const TextPair LessonsPerDayCaption;
extern const TextPair LessonLengthCaption;
extern const TextPair StartCaption;
extern const TextPair BreaksHeading;
// Follows the number of the lesson: "1-го уроку ---          хв.".
extern const TextPair BreakRowCaption;
extern const TextPair PartICaption;
extern const TextPair PartIICaption;
extern const TextPair PartIIICaption;
// The heading of the times table, the same in both languages: "from" and "to" over their columns.
extern const QString TimesHeading;
// Follows the number of the lesson in the times table's row captions, the same in both languages.
extern const QString LessonRowSuffix;

}  // namespace form4_texts
