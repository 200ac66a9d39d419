#pragma once

#include <QString>

#include "model/day_records.h"

// Computes the start and end of lessons 1 to n from the settings and the breaks: each lesson starts
// LessonLength + BreakAfter(i) minutes after the one before it. Lessons n + 1 to 8 become integer 0
// with a break of integer 5 after them. The minutes 0 and 5 are held as the texts "00" and "05", and
// every other value keeps the kind its arithmetic gives. n is taken within 0 to 8.
void ComputeBellTimes(BellScheduleRecord& bells, const DaySettingsRecord& day, int n);

// A bell time as the times table shows it: hour, ":" and minute, as their texts ("9:05", "26:25").
QString BellTimeText(const TaggedValue& hour, const TaggedValue& minute);
