// The report engine of the report window: one build over the report range fills the pair list, the
// three line lists, the general view and the empty plan files.
#include <QScopedValueRollback>

#include "dailytools/plan_name.h"
#include "model/program.h"
#include "model/save_failure.h"
#include "reports/empty_plan_file.h"
#include "reports/form3.h"
#include "reports/report_texts.h"
#include "timetable/form1.h"

namespace {
// Counts the text alone; the callers add room for what they append to each line.
qsizetype TextLength(const platform::LineList& list) {
    qsizetype length = 0;
    for (const QString& line : list.Lines()) length += line.size();
    return length;
}
}  // namespace

// Each stage feeds the next: timetable cells give the pairs, the pairs and the range give the
// journal, and the line lists must be filled before the view is written from them. A range that
// ends before it starts returns early, with the pair list and the line lists of the last build
// untouched.
void Form3::BuildReports() {
    // A build never starts inside another one, also not while its message box is open.
    if (building_) return;
    // Puts the flag back on every way out, the early returns included.
    const QScopedValueRollback<bool> building(building_, true);

    Module1& m = program_.module();
    const std::int16_t flag = m.LanguageFlag;
    Label1[0].SetCaption(report_texts::From.pick(flag));
    Label4.SetCaption(report_texts::EditToggle.pick(flag));
    if (RangeEnd < RangeStart) return;

    // All slots are emptied, not just those about to be used, so a shorter pair list keeps no
    // texts from a longer one.
    state_.PairClasses.assign(PairSlots, QString());
    state_.PairSubjects.assign(PairSlots, QString());
    state_.PairLessonsPerWeek.assign(PairSlots, 0);
    state_.PairLessonsGiven.assign(PairSlots, 0);

    // Bounds the loop below: a setting of -3 becomes 0 and reads no cell, and one above the
    // maximum reads only MaxLessonsPerDay cells a day.
    const int lessonsPerDay = std::clamp(int(m.DaySettings.LessonsPerDay), 0, MaxLessonsPerDay);
    std::array<TimetableCell, CellCount> cells;
    for (int d = 1; d <= SchoolDaysPerWeek; ++d) {
        for (int l = 1; l <= lessonsPerDay; ++l)
            cells[CellIndex(d, l)] = GetTimetableCell(program_, CellIndex(d, l));
    }
    const std::optional<TimetablePairs> pairs = CollectTimetablePairs(cells, lessonsPerDay);
    if (!pairs) {
        ShowMessage(report_texts::NoData.pick(flag));
        Combo2.SetEnabled(false);
        return;
    }
    const int count = pairs->Count();
    // The collected pairs count from 0, the state's slots and lessonsPerWeek from 1: slot 1 takes
    // pairs[0].
    for (int j = 1; j <= count; ++j) {
        state_.PairClasses[j] = pairs->pairs[j - 1].ClassText;
        state_.PairSubjects[j] = pairs->pairs[j - 1].SubjectText;
        state_.PairLessonsPerWeek[j] = pairs->lessonsPerWeek[j];
    }
    state_.PairLessonsByWeekday = pairs->byWeekday;

    const Journal journal =
        BuildJournal(*pairs, RangeStart, RangeEnd, {m.HolidayPeriods, m.PublicHolidayDates});
    state_.PairLessonsGiven = journal.lessonsGiven;
    List2.SetLines(journal.lines);

    const platform::Regional& regional = program_.services().regional;
    const QString start = regional.ShortDate(RangeStart);
    const QString end = regional.ShortDate(RangeEnd);
    QString unwritten;
    {
        // The view shows its text once, when the batch ends.
        platform::RichTextBox::Batch batch(RichTextBox1);
        RichTextBox1.SetText(QString());
        List1.SetLines(AnalysisLines(*pairs, end, flag));
        List4.SetLines(SummaryLines(*pairs, journal, start, end, flag));
        const EmptyPlanFiles planFiles(program_.services().folders);
        for (const TimetableCell& pair : pairs->pairs) {
            const QString planName = PlanName(pair.ClassText, pair.SubjectText);
            // A failure does not stop the loop, and only the first failed name is kept for the
            // message. A file that exists already or a name that cannot name a file is no failure
            // here.
            if (planFiles.Create(planName) == EmptyPlanFile::Failed && unwritten.isEmpty()) {
                unwritten = PlanFileName(planName);
            }
        }
        AppendLinesToView(List1, true);
        AppendLinesToView(List4, true);
        AppendJournalToView();
    }
    // Must come before FillClassFilter, which reads the slots up to this count.
    state_.PairCount = count;
    FillClassFilter();
    RichTextBox1.SetVisible(true);
    // The reports do not need the plan files: one that could not be made is told once, after the build.
    if (!unwritten.isEmpty()) ReportSaveFailure(program_, unwritten);
}

// The loop starts at index -1, one before the first line, so 3 lines make 4 appends and an empty
// list still makes one. The reserve allows one extra character for each append.
void Form3::AppendLinesToView(const platform::LineList& list, bool step) {
    QString text;
    text.reserve(TextLength(list) + list.ListCount() + 1);
    for (int k = -1; k < list.ListCount(); ++k) {
        AppendViewLine(text, list.List(k));
        if (step) StepReportProgress();
    }
    RichTextBox1.AppendText(text);
}

void Form3::AppendJournalToView() {
    QString text;
    // Two extra characters for each append here: 3 lines make 4 appends and reserve 8 beyond the
    // text.
    text.reserve(TextLength(List2) + 2 * List2.ListCount() + 2);
    for (int k = -1; k < List2.ListCount(); ++k) {
        AppendJournalViewLine(text, List2.List(k));
        StepReportProgress();
    }
    RichTextBox1.AppendText(text);
}

// The next value depends only on the present one, so the bar shows that lines are being added, not
// what share of them is done.
void Form3::StepReportProgress() {
    ProgressBar1.SetValue(NextProgressValue(ProgressBar1.Value()));
}
