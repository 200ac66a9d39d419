/*
 * Drives the report window from timetable cells to finished texts. A test fills the timetable, and
 * Built() gives the window after its first build, while Reports() gives it with that build still
 * waiting on Timer1, so that dates or the calendar can be changed before Timer1.Fire(). Choosing
 * the journal kind leaves its text to Timer2. The pair list lives in the program's Form3State and
 * not in the window, so it is checked apart from the lists and also after the window is gone.
 */
#include "report_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

struct GoldenCase {
    const char* name;
    std::int16_t languageFlag;
    const char* file;
};
class GeneralReport : public ReportTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GeneralReport, IsTheGoldenTextAndTheThreeViewsMakeIt) {
    UseLanguage(GetParam().languageFlag);
    SetSampleTimetable();
    Form3& window = Built();
    const QString golden = Golden(GetParam().file);
    // An empty golden text would make the comparisons below meaningless, so the test stops here.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(window.RichTextBox1.Text(), golden);
    EXPECT_TRUE(window.RichTextBox1.Visible());

    // The analysis, summary and journal views of the same build are the three parts of the general one.
    Choose(window.Combo2, ReportKind::AnalysisReport);
    const QString analysis = window.RichTextBox1.Text();
    EXPECT_TRUE(analysis.startsWith("\r\r" + QString(96, '-') + "14.09.2025\r"));
    Choose(window.Combo2, ReportKind::SummaryReport);
    const QString summary = window.RichTextBox1.Text();
    EXPECT_TRUE(summary.startsWith(U("\r\r    з    01.09.2025    по    14.09.2025\r")));
    EXPECT_TRUE(window.RichTextBox1.Visible());
    Choose(window.Combo2, ReportKind::JournalReport);
    // The journal text is not there at once: the box is emptied and hidden until Timer2 fires.
    EXPECT_FALSE(window.RichTextBox1.Visible());
    EXPECT_EQ(window.RichTextBox1.Text(), "");
    window.Timer2.Fire();
    const QString journal = window.RichTextBox1.Text();
    EXPECT_TRUE(journal.startsWith(U("\r\r\r5А  матем\r,  01.09,")));
    EXPECT_TRUE(window.RichTextBox1.Visible());
    // The parts are joined with nothing between them, so each view has to bring its own leading
    // line breaks.
    EXPECT_EQ(analysis + summary + journal, golden);
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneralReport,
                         ::testing::Values(GoldenCase{"ukrainian", 0, "report_general_uk.txt"},
                                           GoldenCase{"russian", 1, "report_general_ru.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, ABuildFillsThePairListAndTheLists) {
    SetSampleTimetable();
    Form3& window = Built();
    const Form3State& pairs = program().state<Form3State>();
    ASSERT_EQ(pairs.PairCount, 3);
    EXPECT_EQ(pairs.PairClasses[1] + pairs.PairSubjects[1], U("5Аматем"));
    EXPECT_EQ(pairs.PairClasses[3] + pairs.PairSubjects[3], U("6Бматем"));
    // Pairs count from 1 and entry 0 stays unused, so three pairs give four entries.
    EXPECT_EQ(pairs.PairLessonsGiven, (std::vector<std::int16_t>{0, 5, 2, 6}));
    // Weekdays count from 1 as well: one lesson on Tuesday and two on Friday. Over the two weeks
    // from 01.09 to 14.09 that makes the 6 lessons given above.
    EXPECT_EQ(pairs.PairLessonsByWeekday[3], (WeekdayCounts{0, 0, 1, 0, 0, 2}));
    // Sixteen lines here and ten in the next list; the progress bar test counts its steps from the
    // same numbers.
    EXPECT_EQ(window.List1.ListCount(), 1 + 4 * 3 + 3);
    EXPECT_EQ(window.List4.ListCount(), 4 + 3 + 3);
    EXPECT_EQ(Items(window.List2).mid(0, 3), QStringList({U("5А  матем"), " 01.09", " 02.09"}));
    EXPECT_TRUE(window.Combo2.Enabled());
}

TEST_F(ReportTest, ThePairListOutlivesTheWindow) {
    SetSampleTimetable();
    Built();
    program().unload<Form3>();
    // unload closes the window and this call drops it, so the next Built() makes a new one with
    // empty lists.
    program().CollectUnloaded();
    // Today before the school year: the next build stops at the range test.
    fakes.clock.Set(QDate(2025, 8, 20), QTime(9, 0));
    Form3& window = Built();
    EXPECT_EQ(program().state<Form3State>().PairCount, 3);
    EXPECT_EQ(window.List2.ListCount(), 0);
    EXPECT_FALSE(window.RichTextBox1.Visible());
    Choose(window.Combo2, ReportKind::FilterMode);
    // The choices come from the kept pair list. The class with two subjects is listed once, after
    // "all".
    EXPECT_EQ(Items(window.Combo1), QStringList({"all", U("5А"), U("6Б")}));
    // A pair chosen there shows an empty journal.
    Choose(window.Combo1, U("5А"));
    EXPECT_EQ(window.RichTextBox1.Text(), "");
    EXPECT_EQ(window.List3.ListCount(), 0);
}

struct RangeCase {
    const char* name;
    QDate start, end;
    bool builds;
};
class RangeTest : public ReportTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, AnEndBeforeTheStartChangesOnlyTheCaptions) {
    UseLanguage(1);
    SetSampleTimetable();
    Form3& window = Built();
    const QString before = window.RichTextBox1.Text();
    const QStringList journal = Items(window.List2);
    // Other captions and texts from another language, so that the captions' change shows.
    UseLanguage(0);
    // The build is what shows the box again, so hiding it here turns its visibility into the sign
    // of whether one ran to its end.
    window.RichTextBox1.SetVisible(false);
    window.RangeStart = GetParam().start;
    window.RangeEnd = GetParam().end;
    window.BuildReports();
    EXPECT_EQ(window.Label1[0].Caption(), U("з"));
    EXPECT_EQ(window.Label4.Caption(), U("внести зміни"));
    EXPECT_EQ(window.RichTextBox1.Visible(), GetParam().builds);
    if (GetParam().builds) {
        EXPECT_NE(window.RichTextBox1.Text(), before);
    } else {
        EXPECT_EQ(window.RichTextBox1.Text(), before);
        EXPECT_EQ(Items(window.List2), journal);
        EXPECT_EQ(program().state<Form3State>().PairLessonsGiven, (std::vector<std::int16_t>{0, 5, 2, 6}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeTest,
    ::testing::Values(RangeCase{"end_a_day_before_start", QDate(2025, 9, 8), QDate(2025, 9, 7), false},
                      RangeCase{"equal_dates", QDate(2025, 9, 8), QDate(2025, 9, 8), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, EqualDatesMakeOneDay) {
    SetSampleTimetable();
    Form3& window = Reports();
    // 2 September is a Tuesday. The pair without a lesson that day still gets its heading and
    // closing line.
    window.RangeStart = window.RangeEnd = QDate(2025, 9, 2);
    window.Timer1.Fire();
    EXPECT_EQ(Items(window.List2),
              QStringList({U("5А  матем"), " 02.09", "-------------- ", U("5А  фіз"), "-------------- ",
                           U("6Б  матем"), " 02.09", "-------------- "}));
}

TEST_F(ReportTest, HolidaysAndPublicHolidaysGiveNoLessons) {
    SetSampleTimetable();
    Form3& window = Reports();
    // Monday 27 October to Friday 7 November: the autumn holidays, then a week with a public holiday on
    // Wednesday 5 November.
    program().unload<Form9>();
    WriteCalendar({"05.11.2025   " + calendar_bytes::kChristmas});
    program().form<Form9>();
    window.RangeStart = QDate(2025, 10, 27);
    window.RangeEnd = QDate(2025, 11, 7);
    window.Timer1.Fire();
    // Nothing appears from 27 to 31 October or on 5 November. 07.11 stands twice because two
    // lessons on one day give two lines.
    EXPECT_EQ(Items(window.List2), QStringList({U("5А  матем"), " 03.11", " 04.11", "-------------- ",
                                                U("5А  фіз"), " 03.11", "-------------- ", U("6Б  матем"),
                                                " 04.11", " 07.11", " 07.11", "-------------- "}));
}

TEST_F(ReportTest, WithoutAnOccupiedCellTheBuildTellsAndDisablesTheKinds) {
    UseLanguage(0);
    SetSampleTimetable();
    Form3& window = Built();
    const QString before = window.RichTextBox1.Text();
    const QStringList journal = Items(window.List2);
    // Only lessons beyond the day's five hold text now.
    for (int d = 1; d <= 5; ++d) {
        for (int l = 1; l <= 5; ++l) SetCell(d, l, "", "");
    }
    // This cell keeps the timetable from being blank, yet as a sixth lesson it must not count as
    // data for the report.
    SetCell(2, 6, U("5А"), U("матем"));
    Choose(window.Combo2, ReportKind::GeneralReport);
    EXPECT_FALSE(window.RichTextBox1.Visible());
    window.Timer1.Fire();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, U("дані для звіту відсутні"));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::OkOnly);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    EXPECT_FALSE(window.Combo2.Enabled());
    EXPECT_FALSE(window.RichTextBox1.Visible());
    // The earlier text and journal stay in their controls; the box is merely hidden.
    EXPECT_EQ(window.RichTextBox1.Text(), before);
    EXPECT_EQ(Items(window.List2), journal);
    const Form3State& pairs = program().state<Form3State>();
    // The state is left half reset: the count keeps its old 3 while the entries are blank. The
    // arrays still have four entries, so indexes up to PairCount stay in range.
    EXPECT_EQ(pairs.PairCount, 3);
    EXPECT_EQ(pairs.PairClasses[1], "");
    EXPECT_EQ(pairs.PairLessonsByWeekday.size(), 4u);
}

TEST_F(ReportTest, TheProgressBarStepsOncePerLineAndNeverRestarts) {
    SetSampleTimetable();
    Form3& window = Reports();
    window.ProgressBar1.SetValue(100);
    window.Timer1.Fire();
    // 16 analysis, 10 summary and 19 journal lines, each list with its empty line before the first:
    // 48 steps from 100, the first to 1 and then 2.
    EXPECT_EQ(window.ProgressBar1.Value(), 49);
    Choose(window.Combo2, ReportKind::AnalysisReport);
    EXPECT_EQ(window.ProgressBar1.Value(), 49);
    Choose(window.Combo2, ReportKind::JournalReport);
    window.Timer2.Fire();
    // Only the journal is walked again: 19 lines and its empty one add 20 to 49. The analysis view
    // before it added nothing.
    EXPECT_EQ(window.ProgressBar1.Value(), 69);
}

TEST_F(ReportTest, EachSchedulingGivesOneBuildAndNoneAfterTheWindowCloses) {
    SetSampleTimetable();
    Form3& window = Reports();
    EXPECT_TRUE(window.Timer1.Enabled());
    EXPECT_EQ(window.Timer1.Interval(), 10);
    window.Timer1.Fire();
    EXPECT_FALSE(window.Timer1.Enabled());
    // The two choices leave both timers waiting, so that unloading the window has to stop each of
    // them.
    Choose(window.Combo2, ReportKind::JournalReport);
    Choose(window.Combo2, ReportKind::GeneralReport);
    EXPECT_TRUE(window.Timer1.Enabled());
    EXPECT_TRUE(window.Timer2.Enabled());
    program().unload<Form3>();
    EXPECT_FALSE(window.Timer1.Enabled());
    EXPECT_FALSE(window.Timer2.Enabled());
}

}  // namespace
