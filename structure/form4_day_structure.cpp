/*
 * Carries the day structure between rr.bzd, the shared records in Module1 and the window. Loading
 * replaces the records only with a file that passes every check, then shows the values, computes
 * the bell times and sizes the part bar. At load the part minutes determine the bar; afterwards
 * the bar determines the minutes. Both directions need MinuteScale, so it must be set first.
 */
#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"
#include "structure/bell_times.h"
#include "structure/day_structure.h"
#include "structure/day_structure_file.h"
#include "structure/form4.h"
#include "structure/slider_formulas.h"

namespace {
// Loading and saving both build the file here, so path and record length cannot differ between
// them.
RecordFile DayStructureFile(Program& program) {
    return RecordFile(program.services().folders.ProgramFile(DayStructureFileName), DayStructureRecordLength);
}
}  // namespace

void Form4::LoadDayStructure() {
    Module1& m = program_.module();
    // A file that cannot be read, or holds values the structure cannot be built from, gives nothing:
    // the structure in memory stays (after a failed save it is newer than the file anyway), and on a
    // first start that is the first run's.
    // A file that is there but cannot be used is damaged: it is kept aside and the user is told.
    if (!state_.UnsavedStructure) {
        const RecordFile file = DayStructureFile(program_);
        // The read goes into a separate result, so a rejected file leaves the records in memory
        // untouched.
        const DayStructureRead read = ReadDayStructureFile(file);
        const bool usable = read.status == RecordStatus::Ok && !read.damaged &&
                            HoldsUsableStructure(read.settings, read.bells) &&
                            (IsFirstRun(read.settings) || FitsDayStructureFile(read.settings, read.bells));
        if (usable) {
            m.BellSchedule = read.bells;
            m.DaySettings = read.settings;
        } else if (read.damaged || read.status == RecordStatus::Ok) {
            ReportDamagedFile(program_, file.path(), ReadRegularFile(file.path()));
        }
    }
    DaySettingsRecord& day = m.DaySettings;
    BellScheduleRecord& bells = m.BellSchedule;
    // This tests the records in memory, so it covers both a first-run file just taken and a start
    // on which no file could be used.
    if (IsFirstRun(day)) {
        // The value labels' design captions show exactly these values.
        ApplyFirstRunDefaults(day, bells);
        state_.MinuteScale = MinuteScaleFor(day.LessonLength);
        Label13.SetCaption("9:00");
    } else {
        Label1.SetCaption(QString::number(day.LessonsPerDay));
        Label3.SetCaption(day.LessonLength.text());
        Label13.SetCaption(BellTimeText(day.StartHour, day.StartMinute));
        for (int k = 0; k <= 6; ++k) Label4[k].SetCaption(bells.BreakAfter[k + 1].text());
        state_.MinuteScale = MinuteScaleFor(day.LessonLength);
        // PartMinutes is not in screen order: 1 is part I, 2 is part III and 3 is part II, while
        // Label9 runs from left to right.
        Label9[0].SetCaption(bells.PartMinutes[1].text());
        Label9[2].SetCaption(bells.PartMinutes[2].text());
        Label9[1].SetCaption(bells.PartMinutes[3].text());
    }
    ComputeBellTimes(day.LessonsPerDay);
    // Needs the scale set above, since it turns minutes into twips.
    ShowPartBar(PartBarFromMinutes(bells, state_.MinuteScale));
}

void Form4::SaveDayStructure() {
    const Module1& m = program_.module();
    const RecordStatus status =
        WriteDayStructureFile(DayStructureFile(program_), m.BellSchedule, m.DaySettings);
    // A later successful save clears the mark, and the next load reads the file again.
    state_.UnsavedStructure = status != RecordStatus::Ok;
    if (state_.UnsavedStructure) ReportSaveFailure(program_, DayStructureFileName);
}

void Form4::ComputeBellTimes(int n) {
    // The :: in the next call is needed: inside the class, this method hides the free function of
    // the same name.
    BellScheduleRecord& bells = program_.module().BellSchedule;
    ::ComputeBellTimes(bells, program_.module().DaySettings, n);
    for (int k = 0; k <= 7; ++k) {
        // With n = 6, rows 0 to 5 show lessons 1 to 6, and rows 6 and 7 are hidden with their
        // times set to "0".
        const bool shown = k < n;
        Label14[k].SetVisible(shown);
        Label15[k].SetVisible(shown);
        Label16[k].SetVisible(shown);
        Label15[k].SetCaption(shown
                                  ? BellTimeText(bells.LessonStartHour[k + 1], bells.LessonStartMinute[k + 1])
                                  : QStringLiteral("0"));
        Label16[k].SetCaption(shown ? BellTimeText(bells.LessonEndHour[k + 1], bells.LessonEndMinute[k + 1])
                                    : QStringLiteral("0"));
    }
}

void Form4::UpdateLessonParts() {
    Module1& m = program_.module();
    ::UpdateLessonParts(m.BellSchedule, m.DaySettings.LessonLength, CurrentPartBar(), state_.MinuteScale);
    Label9[0].SetCaption(m.BellSchedule.PartMinutes[1].text());
    Label9[2].SetCaption(m.BellSchedule.PartMinutes[2].text());
    Label9[1].SetCaption(m.BellSchedule.PartMinutes[3].text());
}

void Form4::ShowSliderBar(platform::Shape& bar, double v) {
    const SliderBarLook look = SliderBarFor(v);
    bar.SetBackColor(look.colour);
    bar.SetWidth(look.width);
}

PartBar Form4::CurrentPartBar() const {
    // Form4 keeps no other copy of the split in twips: dragging and recomputing both start from
    // the segments as they stand on the screen.
    PartBar bar;
    for (int i = 0; i <= 2; ++i) {
        bar.left[i] = static_cast<float>(Shape4[i].Left());
        bar.width[i] = static_cast<float>(Shape4[i].Width());
    }
    return bar;
}

void Form4::ShowPartBar(const PartBar& bar) {
    for (int i = 0; i <= 2; ++i) {
        Shape4[i].SetLeft(bar.left[i]);
        Shape4[i].SetWidth(bar.width[i]);
    }
}
