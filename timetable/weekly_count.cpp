/*
 * Assembles the statistics line from numbers the caller has already counted, and keeps no state.
 */
#include "timetable/weekly_count.h"

#include "timetable/timetable_texts.h"

namespace timetable {

QString LessonWord(int n, std::int16_t languageFlag) {
    if (n == 1) return QStringLiteral("урок");
    // Zero falls to the last form too: 3 gives "урока", 0 and 5 give "уроков".
    if (languageFlag == 1) return n > 1 && n < 5 ? QStringLiteral("урока") : QStringLiteral("уроков");
    return QStringLiteral("уроки");
}

QString WeeklyCountLine(std::int16_t languageFlag, int total, const TimetableCell& clicked, int count,
                        const QString& closingWords) {
    // Only the opening words and the lesson word depend on the flag; closingWords goes in
    // unchanged.
    return CountOpeningWords.pick(languageFlag) + QString::number(total) + QString::fromUtf16(CountBars) +
           clicked.ClassText + "  " + clicked.SubjectText + "  -----  " + QString::number(count) + "  " +
           LessonWord(count, languageFlag) + "  " + closingWords;
}

}  // namespace timetable
