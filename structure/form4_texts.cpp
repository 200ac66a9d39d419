/*
 * Defines the window's captions as Russian and Ukrainian pairs, decoded from UTF-8 while the
 * program starts, so static initialisers of other files must not rely on them. Including the
 * header matters: its extern declarations give these const objects external linkage, which a const
 * at namespace scope otherwise lacks.
 */
#include "structure/form4_texts.h"

namespace form4_texts {

const TextPair LessonsPerDayCaption{QString::fromUtf8("уроков в день"), QString::fromUtf8("уроків в день")};
const TextPair LessonLengthCaption{QString::fromUtf8("длительность урока"),
                                   QString::fromUtf8("тривалість уроку")};
const TextPair StartCaption{QString::fromUtf8("начало занятий"), QString::fromUtf8("початок занять")};
const TextPair BreaksHeading{QString::fromUtf8("перемена после"), QString::fromUtf8("перерва після")};
const TextPair BreakRowCaption{QString::fromUtf8("-го урокa ---          мин."),
                               QString::fromUtf8("-го уроку ---          хв.")};
const TextPair PartICaption{QString::fromUtf8(" І часть               мин."),
                            QString::fromUtf8(" І частина              хв.")};
const TextPair PartIICaption{QString::fromUtf8(" IІ часть               мин."),
                             QString::fromUtf8(" ІI частина              хв.")};
const TextPair PartIIICaption{QString::fromUtf8(" IIІ часть               мин."),
                              QString::fromUtf8(" ІII частина              хв.")};
// The leading spaces are part of the layout: trimming them would shift both words off their
// columns.
const QString TimesHeading = QString::fromUtf8("                       з                 до");
const QString LessonRowSuffix = QString::fromUtf8(" урок");

}  // namespace form4_texts
