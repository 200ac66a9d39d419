#pragma once

#include "model/day_records.h"
#include "model/tagged_value.h"

// The length in twips of the bar that stands for one whole lesson: the structure window's part bar
// (horizontal) and the main window's lesson bar (vertical).
constexpr int LessonBarLength = 5535;

// A structure whose lesson length has no text was never saved: the first run.
bool IsFirstRun(const DaySettingsRecord& day);

// The settings, breaks and part minutes of a first run: eight lessons of 45 minutes from 9:00, breaks
// of 5 and parts of 10, 25 and 10 minutes. The values keep the kinds a first run has always stored
// (texts, an integer hour, a double length), since later arithmetic takes its types from them.
void ApplyFirstRunDefaults(DaySettingsRecord& day, BellScheduleRecord& bells);

// Twips of the part bar per minute of lesson: the integer part of LessonBarLength / lessonLength.
TaggedValue MinuteScaleFor(const TaggedValue& lessonLength);

// Whether a structure read from a file can be used: a first run, or settings, breaks and part minutes
// that numbers can be read from, with 1 to 8 lessons of 5 to 60 minutes. Anything else would divide by
// zero, index lessons that do not exist or show values that mean nothing. Either way the structure must
// fit its records once the bell times are computed, or it could never be saved again.
bool HoldsUsableStructure(const DaySettingsRecord& day, const BellScheduleRecord& bells);
