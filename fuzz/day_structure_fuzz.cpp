// rr.bzd: the day structure read as the structure window loads it, the bell times computed behind it,
// the main window's period finder run over the day, saved as the window's unload saves it, and read again.
#include <QDate>

#include "mainwindow/period_finder.h"
#include "structure/bell_times.h"
#include "structure/day_structure.h"
#include "structure/day_structure_file.h"
#include "structure/lesson_parts.h"
#include "structure/slider_formulas.h"
#include "support/fuzz_support.h"

namespace {

QByteArray Bytes(const DaySettingsRecord& day, const BellScheduleRecord& bells) {
    return EncodeDaySettings(day).bytes() + EncodeBellSchedule(bells).bytes();
}

// What the structure window's load does with a structure it can use.
void Load(DaySettingsRecord& day, BellScheduleRecord& bells) {
    if (IsFirstRun(day)) ApplyFirstRunDefaults(day, bells);
    const TaggedValue scale = MinuteScaleFor(day.LessonLength);
    (void)day.LessonLength.text();
    (void)BellTimeText(day.StartHour, day.StartMinute);
    for (int k = 1; k <= 8; ++k) (void)bells.BreakAfter[k].text();
    ComputeBellTimes(bells, day, day.LessonsPerDay);
    for (int k = 1; k <= day.LessonsPerDay; ++k) {
        (void)BellTimeText(bells.LessonStartHour[k], bells.LessonStartMinute[k]);
        (void)BellTimeText(bells.LessonEndHour[k], bells.LessonEndMinute[k]);
    }
    (void)PartBarFromMinutes(bells, scale);
    (void)SliderBarFor(LessonsBarValue(day.LessonsPerDay));
    (void)SliderBarFor(LessonLengthBarValue(day.LessonLength));
    (void)SliderBarFor(StartBarValue(day.StartHour));
    for (int k = 1; k <= 7; ++k) (void)SliderBarFor(BreakBarValue(bells.BreakAfter[k]));
}

// The main window's day tracker, once every few minutes of the day.
void TrackDay(const DaySettingsRecord& day, const BellScheduleRecord& bells) {
    const int lessons = TrackedLessons(day);
    fuzz::Check(lessons >= 0 && lessons <= MaxLessonsPerDay,
                "the tracker looks at lessons that do not exist");
    for (int minute = 0; minute < 24 * 60; minute += 7) {
        const FoundPeriod found = FindPeriod(minute, day, bells);
        if (found.kind == PeriodKind::Lesson || found.kind == PeriodKind::Break)
            fuzz::Check(found.lesson >= 1 && found.lesson <= lessons,
                        "a period of a lesson that does not exist");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::PutFile(DayStructureFileName, data, size);
    const RecordFile file(path, DayStructureRecordLength);
    const DayStructureRead read = ReadDayStructureFile(file);
    fuzz::Check(read.status == RecordStatus::Ok, "a regular rr.bzd cannot be read");

    // A structure the window cannot use is left alone: the first run's stays in memory.
    DaySettingsRecord day = read.settings;
    BellScheduleRecord bells = read.bells;
    if (!HoldsUsableStructure(day, bells)) {
        day = {};
        bells = {};
    }
    Load(day, bells);
    TrackDay(day, bells);

    const RecordStatus saved = WriteDayStructureFile(file, bells, day);
    fuzz::Check(saved == RecordStatus::Ok, "a structure that was loaded cannot be saved",
                QString::fromLatin1(Bytes(day, bells).toHex()));
    const DayStructureRead again = ReadDayStructureFile(file);
    fuzz::Check(again.status == RecordStatus::Ok && HoldsUsableStructure(again.settings, again.bells),
                "a saved structure cannot be used again");
    fuzz::Check(Bytes(again.settings, again.bells) == Bytes(day, bells),
                "a saved structure reads back otherwise");

    // Loaded again, the bell times come out the same.
    DaySettingsRecord day2 = again.settings;
    BellScheduleRecord bells2 = again.bells;
    Load(day2, bells2);
    fuzz::Check(Bytes(day2, bells2) == Bytes(day, bells),
                "the bell times of a saved structure compute otherwise");
    return 0;
}
