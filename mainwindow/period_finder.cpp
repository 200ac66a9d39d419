/*
 * Walks through the day's lessons in order and tells which lesson or break a minute falls in, or
 * else whether classes are ahead or over.
 */
#include "mainwindow/period_finder.h"

#include <algorithm>

int TrackedLessons(const DaySettingsRecord& day) {
    return std::min<int>(day.LessonsPerDay, MaxLessonsPerDay);
}

FoundPeriod FindPeriod(double minuteOfDay, const DaySettingsRecord& day, const BellScheduleRecord& bells) {
    const int n = TrackedLessons(day);
    const double length = day.LessonLength.number();
    for (int i = 1; i <= n; ++i) {
        const double m =
            minuteOfDay - (60 * bells.LessonStartHour[i].number() + bells.LessonStartMinute[i].number());
        if (0 <= m && m < length) return {PeriodKind::Lesson, i, m};
        // Before the first lesson m is negative, so no test above matches and the loop ends here
        // with Ahead.
        if (i >= n) {
            const double end = 60 * bells.LessonEndHour[n].number() + bells.LessonEndMinute[n].number();
            return {minuteOfDay >= end ? PeriodKind::Over : PeriodKind::Ahead, n, m};
        }
        if (length <= m && m < length + bells.BreakAfter[i].number()) return {PeriodKind::Break, i, m};
    }
    return {};
}
