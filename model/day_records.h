#pragma once

#include <array>
#include <cstdint>

#include "model/tagged_value.h"

// The shape of every school day: record 9 of rr.bzd.
struct DaySettingsRecord {
    TaggedValue StartHour;
    TaggedValue StartMinute;
    TaggedValue LessonLength;
    std::int16_t LessonsPerDay = 0;
};

// The bell times of lessons 1 to 8 (element 0 unused), the break after each lesson and the minutes of the
// three lesson parts: (1) part I, (2) part III, (3) part II.
struct BellScheduleRecord {
    std::array<TaggedValue, 9> LessonStartHour;
    std::array<TaggedValue, 9> LessonStartMinute;
    std::array<TaggedValue, 9> LessonEndHour;
    std::array<TaggedValue, 9> LessonEndMinute;
    std::array<TaggedValue, 9> BreakAfter;
    std::array<TaggedValue, 4> PartMinutes;
};

constexpr int MaxLessonsPerDay = 8;
constexpr int SchoolDaysPerWeek = 5;
