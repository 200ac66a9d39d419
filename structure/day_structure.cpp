#include "structure/day_structure.h"

#include <algorithm>

#include "structure/bell_times.h"
#include "structure/day_structure_file.h"

bool IsFirstRun(const DaySettingsRecord& day) {
    return day.LessonLength.text().isEmpty();
}

void ApplyFirstRunDefaults(DaySettingsRecord& day, BellScheduleRecord& bells) {
    for (int lesson = 1; lesson <= 7; ++lesson) bells.BreakAfter[lesson] = TaggedValue::Text("5");
    day.LessonLength = TaggedValue::Double(45);
    day.StartHour = TaggedValue::Integer(9);
    day.StartMinute = TaggedValue::Text("00");
    day.LessonsPerDay = MaxLessonsPerDay;
    bells.PartMinutes[1] = TaggedValue::Text("10");
    bells.PartMinutes[2] = TaggedValue::Text("10");
    bells.PartMinutes[3] = TaggedValue::Text("25");
}

TaggedValue MinuteScaleFor(const TaggedValue& lessonLength) {
    return IntegerPart(LessonBarLength / lessonLength);
}

namespace {
// Whether the structure, once its load has computed the bell times, can be written back: a value kept from
// the file (an unused element, a long text that spells a number) or one of the wider kinds the computation
// gives could make a record longer than it may be, and then no save would ever succeed.
bool FitsItsRecords(DaySettingsRecord day, BellScheduleRecord bells) {
    ComputeBellTimes(bells, day, day.LessonsPerDay);
    return EncodeBellSchedule(bells).bytes().size() <= DayStructureRecordLength &&
           EncodeDaySettings(day).bytes().size() <= DayStructureRecordLength;
}
}  // namespace

bool HoldsUsableStructure(const DaySettingsRecord& day, const BellScheduleRecord& bells) {
    if (IsFirstRun(day)) {
        // What the load makes of a first run must be usable too: the defaults leave a value of the file
        // in place (the break after lesson 8), and a structure saved with a bad one would not be taken
        // at the next start.
        DaySettingsRecord defaults = day;
        BellScheduleRecord bellsWithDefaults = bells;
        ApplyFirstRunDefaults(defaults, bellsWithDefaults);
        return !IsFirstRun(defaults) && HoldsUsableStructure(defaults, bellsWithDefaults);
    }
    // The lesson times are computed anew at every load, so only the settings, the breaks and the parts
    // count; element 0 of the arrays is never used.
    const auto numbers = [](const auto& values) {
        return std::all_of(values.begin() + 1, values.end(),
                           [](const TaggedValue& v) { return v.readsAsNumber(); });
    };
    if (!day.StartHour.readsAsNumber() || !day.StartMinute.readsAsNumber() ||
        !day.LessonLength.readsAsNumber())
        return false;
    if (!numbers(bells.BreakAfter) || !numbers(bells.PartMinutes)) return false;
    const double length = day.LessonLength.number();
    return day.LessonsPerDay >= 1 && day.LessonsPerDay <= MaxLessonsPerDay && length >= 5 && length <= 60 &&
           FitsItsRecords(day, bells);
}
