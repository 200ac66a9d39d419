#pragma once

#include <QString>
#include <cstdint>

#include "timetable/timetable_cell.h"

namespace timetable {

// The word for lessons that the number calls for: "урок" for 1 in both languages; otherwise Russian
// "урока" for 2..4 and "уроков" for the rest, Ukrainian "уроки".
QString LessonWord(int n, std::int16_t languageFlag);

// The statistics line: the week's total, the clicked pair, its count and the word for it, ending with the
// closing words.
QString WeeklyCountLine(std::int16_t languageFlag, int total, const TimetableCell& clicked, int count,
                        const QString& closingWords);

}  // namespace timetable
