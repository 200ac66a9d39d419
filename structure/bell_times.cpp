/*
 * Works out a day's bell times as minutes since midnight and stores them as separate hours and
 * minutes. Each lesson is derived from the stored times of the one before, so the texts "00" and
 * "05" left by the display rule are read back as numbers in the next sum.
 */
#include "structure/bell_times.h"

#include <algorithm>

namespace {

struct MinuteOfDay {
    TaggedValue hour;
    TaggedValue minute;
};

// Minutes since midnight split into hour and minute; hours are not wrapped at midnight.
MinuteOfDay Split(const TaggedValue& minutes) {
    // 545 gives hour 9 and minute 5; 1585 gives 26 and 25.
    const TaggedValue hour = IntegerPart(minutes / 60);
    return {hour, minutes - 60 * hour};
}

// The display rule, in this order: a minute of 0 becomes "00", one whose text is "5" becomes "05".
void ApplyMinuteDisplayRule(TaggedValue& start, TaggedValue& end) {
    if (start.number() == 0) start = TaggedValue::Text("00");
    if (end.number() == 0) end = TaggedValue::Text("00");
    if (start.text() == "5") start = TaggedValue::Text("05");
    if (end.text() == "5") end = TaggedValue::Text("05");
}

void SetLesson(BellScheduleRecord& bells, int lesson, const TaggedValue& s, const TaggedValue& e) {
    const MinuteOfDay start = Split(s);
    const MinuteOfDay end = Split(e);
    bells.LessonStartHour[lesson] = start.hour;
    bells.LessonStartMinute[lesson] = start.minute;
    bells.LessonEndHour[lesson] = end.hour;
    bells.LessonEndMinute[lesson] = end.minute;
    ApplyMinuteDisplayRule(bells.LessonStartMinute[lesson], bells.LessonEndMinute[lesson]);
}

}  // namespace

void ComputeBellTimes(BellScheduleRecord& bells, const DaySettingsRecord& day, int n) {
    // Keeps the lesson indices below within 1 to MaxLessonsPerDay.
    n = std::clamp(n, 0, MaxLessonsPerDay);
    if (n >= 1) {
        const TaggedValue s = 60 * day.StartHour + day.StartMinute;
        SetLesson(bells, 1, s, s + day.LessonLength);
    }
    // Must run upwards, as lesson i + 1 reads lesson i. With 9:00 to 9:45, a length of 45 and a
    // break of 5, the next lesson starts at 540 + 50 = 590, or 9:50, and ends at 585 + 50 = 635,
    // or 10:35.
    for (int i = 1; i <= n - 1; ++i) {
        const TaggedValue s = 60 * bells.LessonStartHour[i] + bells.LessonStartMinute[i] + day.LessonLength +
                              bells.BreakAfter[i];
        const TaggedValue e =
            60 * bells.LessonEndHour[i] + bells.LessonEndMinute[i] + day.LessonLength + bells.BreakAfter[i];
        SetLesson(bells, i + 1, s, e);
    }
    // With n = 0 this resets all the lessons, with n = 8 none. The break after lesson n is kept,
    // but later ones lose their values.
    for (int i = n; i <= MaxLessonsPerDay - 1; ++i) {
        bells.LessonStartHour[i + 1] = TaggedValue::Integer(0);
        bells.LessonStartMinute[i + 1] = TaggedValue::Integer(0);
        bells.LessonEndHour[i + 1] = TaggedValue::Integer(0);
        bells.LessonEndMinute[i + 1] = TaggedValue::Integer(0);
        bells.BreakAfter[i + 1] = TaggedValue::Integer(5);
    }
}

QString BellTimeText(const TaggedValue& hour, const TaggedValue& minute) {
    // Nothing is padded here; "9:05" comes out right because the minute is already stored as "05".
    return hour.text() + ":" + minute.text();
}
