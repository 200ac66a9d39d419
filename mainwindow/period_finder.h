#pragma once

#include "model/day_records.h"

// What the period finder sees at a minute of the day.
enum class PeriodKind {
    NoLessons,  // lessons per day below 1: nothing to look at
    Lesson,     // lesson `lesson` is running
    Break,      // the break after lesson `lesson` is running
    Ahead,      // no period yet: classes are ahead (or the schedule has a gap)
    Over,       // from the end minute of the last lesson on
};

struct FoundPeriod {
    PeriodKind kind = PeriodKind::NoLessons;
    // The lesson found, the lesson the break follows, or the last lesson of the day.
    int lesson = 0;
    // Minutes of the day minus the start of that lesson.
    double minutesIntoLesson = 0;
};

// The lessons the finder looks at: lessons per day, kept within the bell schedule's 1..8.
int TrackedLessons(const DaySettingsRecord& day);

// Every test is measured from the start of lesson i, on a contiguous schedule (lesson i + 1 starts
// LessonLength + BreakAfter(i) after lesson i); the break after the last lesson is never tested.
FoundPeriod FindPeriod(double minuteOfDay, const DaySettingsRecord& day, const BellScheduleRecord& bells);
