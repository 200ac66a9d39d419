#pragma once

#include <QString>
#include <cstdint>

struct TimetableCell;

// The day's status during a lesson: the class, two spaces and the subject of its cell; a cell with
// neither is a free lesson.
QString LessonDayStatus(const TimetableCell& cell, std::int16_t languageFlag);
