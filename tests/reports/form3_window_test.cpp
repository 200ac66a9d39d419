/*
 * Checks how the report window loads, builds and reacts to its controls, with the clock, message
 * boxes and automation replaced by fakes. Loading sets the range and the kinds of report; a tick
 * of Timer1 then builds the report, fills the lists and shows the view. The tests fire the timers
 * themselves, so a state can be examined before and after a build. The general report and "all"
 * among the classes start a new build, while the other kinds show what the last one left. Dates
 * enter the range through a checked pick.
 */
#include <QFileInfo>

#include "calendar/form9.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "model/text_pair.h"
#include "report_fixture.h"
#include "reports/form3_view_colours.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(ReportTest, LoadSetsTheDefaultRangeAndTheKindsInTheLanguage) {
    UseLanguage(1);
    Form3& window = Reports();
    EXPECT_EQ(window.DTPicker1.Value(), QDate(2025, 9, 1));
    EXPECT_EQ(window.DTPicker2.Value(), QDate(2025, 9, 14));
    EXPECT_EQ(window.RangeStart, QDate(2025, 9, 1));
    EXPECT_EQ(window.RangeEnd, QDate(2025, 9, 14));
    EXPECT_EQ(Items(window.Combo2), QStringList({U("общий отчет"), U("анализ - отчет"), U("итоговый отчет"),
                                                 U("журнальный отчет"), U("фипьтр")}));
    // The general report is selected at load, and the filter lists stay disabled with it. The view
    // is hidden until Timer1, already running, has built the report.
    EXPECT_EQ(window.Combo2.ListIndex(), 0);
    EXPECT_FALSE(window.Combo1.Enabled());
    EXPECT_FALSE(window.Combo3.Enabled());
    EXPECT_FALSE(window.RichTextBox1.Visible());
    EXPECT_TRUE(window.Timer1.Enabled());
    // Still the caption with a leading space although the language is Russian: the build replaces
    // it, not the load.
    EXPECT_EQ(window.Label1[0].Caption(), U(" з"));
    EXPECT_EQ(window.Caption(), U("Звіт"));
}

TEST_F(ReportTest, TheRangeStartsAtTheSchoolYearStartShownInTheCalendarWindow) {
    Form9& calendar = program().form<Form9>();
    // Set before the report window exists, because the start date is read when that window loads.
    calendar.DTPicker1[0].SetValue(QDate(2025, 9, 3));
    EXPECT_EQ(Reports().RangeStart, QDate(2025, 9, 3));
}

// The filter with (5А, матем), (5А, фіз) and (6Б, матем), in this order.
TEST_F(ReportTest, TheFilterListsEachClassOnceAndShowsTheChosenPairsJournal) {
    SetSampleTimetable();
    Form3& window = Built();
    // Every build refills the lists; the filter mode enables them and refills them again.
    EXPECT_EQ(Items(window.Combo1), QStringList({"all", U("5А"), U("6Б")}));
    EXPECT_FALSE(window.Combo1.Enabled());
    Choose(window.Combo2, ReportKind::FilterMode);
    EXPECT_TRUE(window.Combo1.Enabled());
    EXPECT_TRUE(window.Combo3.Enabled());
    EXPECT_EQ(Items(window.Combo1), QStringList({"all", U("5А"), U("6Б")}));
    EXPECT_EQ(window.Combo1.Text(), "all");
    // Until a class is chosen there are no subjects to offer.
    EXPECT_EQ(Items(window.Combo3), QStringList({"all"}));
    EXPECT_FALSE(window.Timer1.Enabled());

    Choose(window.Combo1, U("5А"));
    // Choosing a class drops "all" from the subjects, selects the first one and shows its journal
    // at once, without a tick.
    EXPECT_EQ(Items(window.Combo3), QStringList({U("матем"), U("фіз")}));
    EXPECT_EQ(window.Combo3.Text(), U("матем"));
    // Each date in the view is ", " followed by its entry in List3, so " 01.09" appears as ",
    // 01.09".
    EXPECT_EQ(window.RichTextBox1.Text(), U("\r5А  матем\r,  01.09,  02.09,  03.09,  08.09,  09.09"));
    EXPECT_EQ(Items(window.List3),
              QStringList({U("5А  матем"), " 01.09", " 02.09", " 03.09", " 08.09", " 09.09"}));

    Choose(window.Combo3, U("фіз"));
    EXPECT_EQ(window.RichTextBox1.Text(), U("\r5А  фіз\r,  01.09,  08.09"));
    // The journal is replaced and not extended: none of the five матем dates remains.
    EXPECT_EQ(Items(window.List3), QStringList({U("5А  фіз"), " 01.09", " 08.09"}));

    Choose(window.Combo1, U("6Б"));
    EXPECT_EQ(Items(window.Combo3), QStringList({U("матем")}));
    // The title and six lessons.
    EXPECT_EQ(Items(window.List3).size(), 7);
}

TEST_F(ReportTest, AllInTheClassFilterBuildsAgainAndKeepsThePairJournal) {
    SetSampleTimetable();
    Form3& window = Built();
    Choose(window.Combo2, ReportKind::FilterMode);
    Choose(window.Combo1, U("5А"));
    const QStringList pairJournal = Items(window.List3);
    // Shortens the range without a build, so that the new end date in the view can only come from
    // the build that "all" starts.
    window.RangeEnd = QDate(2025, 9, 5);
    Choose(window.Combo1, "all");
    EXPECT_EQ(Items(window.Combo3), QStringList({"all"}));
    EXPECT_TRUE(window.Timer1.Enabled());
    EXPECT_FALSE(window.RichTextBox1.Visible());
    window.Timer1.Fire();
    EXPECT_TRUE(window.RichTextBox1.Visible());
    EXPECT_TRUE(window.RichTextBox1.Text().contains(U("по    05.09.2025")));
    EXPECT_EQ(window.Combo1.Text(), "all");
    // The build refills the lists but leaves the filter mode on and the lists enabled.
    EXPECT_EQ(window.Combo2.ListIndex(), ReportKind::FilterMode);
    EXPECT_TRUE(window.Combo1.Enabled());
    // The kept journal still has 08.09 and 09.09, which lie outside the new range, so the build
    // did not touch it.
    EXPECT_EQ(Items(window.List3), pairJournal);
    // "all" among the subjects does nothing.
    const QString view = window.RichTextBox1.Text();
    Choose(window.Combo3, "all");
    EXPECT_EQ(window.RichTextBox1.Text(), view);
}

TEST_F(ReportTest, ASinglePairListsItsClassAlone) {
    // One filled cell gives a list of a single pair, the edge case for leaving out repeated
    // classes: there is no neighbour to compare it with.
    SetCell(4, 2, U("9А"), U("біол"));
    Form3& window = Built();
    Choose(window.Combo2, ReportKind::FilterMode);
    EXPECT_EQ(Items(window.Combo1), QStringList({"all", U("9А")}));
}

struct KindCase {
    const char* name;
    int kind;
};
class KindAfterNewDates : public ReportTest, public ::testing::WithParamInterface<KindCase> {};

// Kinds 1 to 4 show what the latest build left, not the new range.
TEST_P(KindAfterNewDates, ShowsTheLatestBuild) {
    SetSampleTimetable();
    Form3& window = Built();
    Pick(window.DTPicker2, QDate(2025, 9, 5));
    // The picked date has entered the range, so what follows does not pass merely because the pick
    // was refused.
    ASSERT_EQ(window.RangeEnd, QDate(2025, 9, 5));
    Choose(window.Combo2, GetParam().kind);
    window.Timer2.Fire();
    EXPECT_FALSE(window.Timer1.Enabled());
    // 08.09 is later than the new end of 05.09; these entries must come from the build before the
    // pick.
    EXPECT_EQ(Items(window.List2).count(" 08.09"), 2);
    if (GetParam().kind == ReportKind::FilterMode) {
        // The filter shows a journal only once a class is chosen, so this kind needs one step more
        // than the others.
        Choose(window.Combo1, U("5А"));
        EXPECT_TRUE(window.RichTextBox1.Text().contains("08.09"));
    } else if (GetParam().kind == ReportKind::AnalysisReport) {
        EXPECT_TRUE(window.RichTextBox1.Text().contains("14.09.2025"));
    } else if (GetParam().kind == ReportKind::SummaryReport) {
        EXPECT_TRUE(window.RichTextBox1.Text().contains(U("по    14.09.2025")));
    } else {
        EXPECT_TRUE(window.RichTextBox1.Text().contains("08.09"));
    }
    EXPECT_EQ(window.Combo1.Enabled(), GetParam().kind == ReportKind::FilterMode);
}

// The general report is left out, because choosing it starts a new build.
INSTANTIATE_TEST_SUITE_P(Kinds, KindAfterNewDates,
                         ::testing::Values(KindCase{"analysis", ReportKind::AnalysisReport},
                                           KindCase{"summary", ReportKind::SummaryReport},
                                           KindCase{"journal", ReportKind::JournalReport},
                                           KindCase{"filter", ReportKind::FilterMode}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
    const char* name;
    // True tests the start picker, false the end picker.
    bool start;
    QDate picked;
    bool refused;
    QDate shown;  // what the picker shows after the check
};
class RangePick : public ReportTest, public ::testing::WithParamInterface<PickCase> {};

// The range is 01.09.2025 .. 14.09.2025 in the school year 01.09.2025 .. 31.05.2026.
TEST_P(RangePick, RefusedDatesSnapBackAndShowTheWarning) {
    const PickCase& c = GetParam();
    // The clock stands in another calendar year than the range's start, so the date a refused
    // picker falls back to differs from the old range: 01.09.2026 for the start, 10.03.2026 for
    // the end.
    fakes.clock.Set(QDate(2026, 3, 10), QTime(10, 0));
    Form3& window = Reports();
    // Fixes the end so that the cases do not depend on what the load chose under this clock.
    window.RangeEnd = QDate(2025, 9, 14);
    platform::DatePicker& picker = c.start ? window.DTPicker1 : window.DTPicker2;
    const QDate before = c.start ? window.RangeStart : window.RangeEnd;
    Pick(picker, c.picked);
    EXPECT_EQ(picker.Value(), c.shown);
    EXPECT_EQ(window.Image1.Visible(), c.refused);
    // After a refusal the picker and the range differ. For 01.06.2026 as the end, the picker shows
    // 10.03.2026 while RangeEnd stays at 14.09.2025.
    EXPECT_EQ(c.start ? window.RangeStart : window.RangeEnd, c.refused ? before : c.picked);
    // Timer1 may still be waiting from the load, but a pick must not leave it running with
    // interval 0.
    EXPECT_FALSE(window.Timer1.Enabled() && window.Timer1.Interval() == 0);
}

// The bounds are inclusive: start and end may be equal, and the first and last day of the school
// year are accepted. One day beyond is refused.
INSTANTIATE_TEST_SUITE_P(
    Picks, RangePick,
    ::testing::Values(PickCase{"start_on_year_start", true, QDate(2025, 9, 1), false, QDate(2025, 9, 1)},
                      PickCase{"start_equal_to_end", true, QDate(2025, 9, 14), false, QDate(2025, 9, 14)},
                      // 1 September of the current calendar year, outside the school year.
                      PickCase{"start_a_day_after_end", true, QDate(2025, 9, 15), true, QDate(2026, 9, 1)},
                      PickCase{"start_before_year", true, QDate(2025, 8, 31), true, QDate(2026, 9, 1)},
                      PickCase{"end_equal_to_start", false, QDate(2025, 9, 1), false, QDate(2025, 9, 1)},
                      PickCase{"end_on_year_end", false, QDate(2026, 5, 31), false, QDate(2026, 5, 31)},
                      PickCase{"end_after_year", false, QDate(2026, 6, 1), true, QDate(2026, 3, 10)},
                      PickCase{"end_before_start", false, QDate(2025, 8, 31), true, QDate(2026, 3, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, TheWarningIconExplainsTheRefusedDate) {
    UseLanguage(0);
    Form3& window = Reports();
    Pick(window.DTPicker2, QDate(2026, 6, 1));
    ASSERT_TRUE(window.Image1.Visible());
    window.Image1.Click();
    EXPECT_FALSE(window.Image1.Visible());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, InvalidDateMessage.ukrainian);
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::OkOnly);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    // An accepted date hides it again.
    Pick(window.DTPicker2, QDate(2026, 6, 1));
    // The refused date picked just before brings back the icon that the click had hidden; without
    // it the last check would hold for the wrong reason.
    Pick(window.DTPicker2, QDate(2025, 9, 10));
    EXPECT_FALSE(window.Image1.Visible());
}

TEST_F(ReportTest, ADateTypedWithoutTheCalendarIsNotTaken) {
    Form3& window = Reports();
    // SetValue changes the picker alone; the range follows only a date taken through Pick.
    window.DTPicker2.SetValue(QDate(2025, 9, 5));
    EXPECT_EQ(window.RangeEnd, QDate(2025, 9, 14));
}

TEST_F(ReportTest, AClickOnTheFilterStripAsksForTheFilterWhileItIsOff) {
    UseLanguage(1);
    SetSampleTimetable();
    // The window is shown because the test finds controls by their position.
    Form3& window = program().show<Form3>();
    platform::testing::ShowForTest(window);
    window.Timer1.Fire();
    // Over a disabled list the click reaches the strip beneath it.
    EXPECT_EQ(platform::testing::ControlAt(window, 3000, 3100), "Label5");
    platform::testing::ClickAt(window, 3000, 3100);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, U("включите фильтр"));
    Choose(window.Combo2, ReportKind::FilterMode);
    // Clicked directly, since the enabled list now lies over the strip. The count stays at 1: with
    // the filter on there is nothing to ask for.
    window.Label5.Click();
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(ReportTest, TheEditToggleUnlocksAndLocksTheView) {
    Form3& window = Built();
    EXPECT_TRUE(window.RichTextBox1.Locked());
    // Red stands for locked and green for unlocked, and the view's background changes with them.
    EXPECT_EQ(window.Label4.ForeColor(), platform::RGB(255, 0, 0));
    window.Label4.Click();
    EXPECT_FALSE(window.RichTextBox1.Locked());
    EXPECT_EQ(window.Label4.ForeColor(), platform::RGB(0, 255, 0));
    EXPECT_EQ(window.RichTextBox1.BackColor(), kEditableBack);
    window.Label4.Click();
    EXPECT_TRUE(window.RichTextBox1.Locked());
    EXPECT_EQ(window.Label4.ForeColor(), platform::RGB(255, 0, 0));
    EXPECT_EQ(window.RichTextBox1.BackColor(), kLockedBack);
}

TEST_F(ReportTest, ThePointerMarksTheExportButtonItIsOn) {
    Form3& window = program().show<Form3>();
    platform::testing::ShowForTest(window);
    EXPECT_EQ(platform::testing::ControlAt(window, 3000, 3600), "Label2");
    EXPECT_EQ(platform::testing::ControlAt(window, 4900, 3600), "Label7");
    EXPECT_EQ(platform::testing::ControlAt(window, 3000, 3900), "Label3");
    platform::testing::MoveTo(window, 3000, 3600);
    EXPECT_EQ(window.Shape6.BackStyle(), 1);
    EXPECT_EQ(window.Shape3.BackStyle(), 0);
    platform::testing::MoveTo(window, 4900, 3600);
    // Going straight from Label2 to Label7 leaves the first mark on: a button sets its own mark
    // and does not clear the other's. Moving over Label3 clears both.
    EXPECT_EQ(window.Shape6.BackStyle(), 1);
    EXPECT_EQ(window.Shape3.BackStyle(), 1);
    platform::testing::MoveTo(window, 3000, 3900);
    EXPECT_EQ(window.Shape6.BackStyle(), 0);
    EXPECT_EQ(window.Shape3.BackStyle(), 0);
}

TEST_F(ReportTest, TheWordExportKeepsAnEditedViewAndDocksTheMainWindow) {
    SetSampleTimetable();
    Form5& main = program().form<Form5>();
    Form3& window = Built();
    main.UndockMainWindow();
    // The view no longer matches any report, so an export that rebuilt it would be noticed.
    window.RichTextBox1.SetText("edited\rtext");
    window.Label2.Click();
    EXPECT_EQ(window.RichTextBox1.Text(), "edited\rtext");
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

struct HelpCase {
    const char* name;
    std::int16_t languageFlag;
    // The index into Label6 runs opposite to the language flag: flag 1 takes text 0, and flag 0
    // takes text 1.
    int label;
};
class ReportHelp : public ReportTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(ReportHelp, ReplacesTheHelpWindowsTextAndHidesTheNotice) {
    UseLanguage(GetParam().languageFlag);
    Form3& window = Reports();
    Form8& help = program().form<Form8>();
    // A different text and a visible notice are put there first, so that both the replacement and
    // the hiding can be seen.
    help.Text1.SetText("the program's help");
    help.ShowTimeChangeNotice();
    const double left = help.Left();
    window.Image20.Click();
    // Line ends are made equal on both sides, so the comparison is of the words and lines and not
    // of how the text box stores its breaks.
    EXPECT_EQ(help.Text1.Text().replace("\r\n", "\n"),
              window.Label6[GetParam().label].Caption().replace("\r\n", "\n"));
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_FALSE(help.Label1.Visible());
    EXPECT_TRUE(help.isVisible());
    // Opening the help from here must not move its window.
    EXPECT_EQ(help.Left(), left);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportHelp,
                         ::testing::Values(HelpCase{"russian", 1, 0}, HelpCase{"ukrainian", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, TheHelpTextsHaveFourteenLinesEndedByCrLf) {
    Form3& window = Reports();
    for (int i : {0, 1}) {
        const QString text = window.Label6[i].Caption();
        // Fourteen breaks with one at the very end split into 15 parts, the last of them empty.
        // Parts 4 and 8, counted from 0, are the blank lines between the sections.
        EXPECT_EQ(text.count("\r\n"), 14);
        EXPECT_TRUE(text.endsWith(U("'Текстовые файлы (с разделителями табуляции)'\r\n")));
        const QStringList lines = text.split("\r\n");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[8], "");
    }
    EXPECT_TRUE(window.Label6[0].Caption().contains(
        U("  --  выберите в режиме \"Фильтр\" отчет \"класс/группа - предмет\";\r\n")));
    EXPECT_TRUE(window.Label6[1].Caption().startsWith(U("для створення заготовки календарного плану:\r\n")));
}

TEST_F(ReportTest, ActivationTakesTheMainWindowsTheme) {
    Form5& main = program().form<Form5>();
    // Changed before the report window is shown, because the theme is copied at activation.
    main.Shape3.SetBackColor(platform::RGB(10, 200, 30));
    main.Image2[3].SetVisible(false);
    Form3& window = program().show<Form3>();
    EXPECT_EQ(window.Shape1.BackColor(), platform::RGB(10, 200, 30));
    // The indexes differ between the windows: Image2[3] of the main window governs Image2[2] here.
    EXPECT_FALSE(window.Image2[2].Visible());
}

TEST_F(ReportTest, TheMenuOpensTheWindowAndTheExitClosesIt) {
    SetSampleTimetable();
    Form5& main = program().form<Form5>();
    main.UndockMainWindow();
    main.Label15.Click(1);
    // Looks the window up without creating it, so a pointer here proves that the menu click opened
    // it.
    Form3* window = program().loaded<Form3>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
    main.ExitProgram();
    // Asked of the program and not through the pointer, which must not be used once the window is
    // unloaded.
    EXPECT_FALSE(program().isLoaded<Form3>());
}

TEST_F(ReportTest, ALanguageSwitchReachesTheCaptionsAtTheNextBuildAndTheKindsAtTheNextLoad) {
    UseLanguage(1);
    SetSampleTimetable();
    Form3& window = Built();
    EXPECT_EQ(window.Label1[0].Caption(), QString::fromUtf8("с"));
    EXPECT_EQ(window.Label4.Caption(), QString::fromUtf8("внести изменения"));
    UseLanguage(0);
    Choose(window.Combo2, ReportKind::GeneralReport);
    window.Timer1.Fire();
    EXPECT_EQ(window.Label1[0].Caption(), QString::fromUtf8("з"));
    EXPECT_EQ(window.Label4.Caption(), QString::fromUtf8("внести зміни"));
    // The kinds are filled at load, so they stay Russian while the captions and the report text
    // are already Ukrainian.
    EXPECT_EQ(window.Combo2.List(0), QString::fromUtf8("общий отчет"));
    EXPECT_TRUE(window.RichTextBox1.Text().contains(QString::fromUtf8("прочитано годин")));
    program().unload<Form3>();
    EXPECT_EQ(Reports().Combo2.List(0), QString::fromUtf8("загальний звіт"));
}

TEST_F(ReportTest, TheProgressBarShowsOnlyWhileTheViewIsHidden) {
    SetSampleTimetable();
    Form3& window = program().show<Form3>();
    // The build waits for the test's own tick: on a busy machine the real 10 ms interval would end while
    // the window is being shown, and the view would stand there before the test looks.
    window.Timer1.SetInterval(0);
    platform::testing::ShowForTest(window);
    // The bar and the view share this spot, so the control found there tells which of the two is
    // showing.
    EXPECT_EQ(platform::testing::ControlAt(window, 2000, 1560), "ProgressBar1");
    window.Timer1.Fire();
    EXPECT_EQ(platform::testing::ControlAt(window, 2000, 1560), "RichTextBox1");
    EXPECT_EQ(platform::testing::ControlAt(window, 5600, 100), "Image2(2)");
    Pick(window.DTPicker2, QDate(2026, 6, 1));
    // The warning icon covers Image2(2) at the same point once a date is refused.
    EXPECT_EQ(platform::testing::ControlAt(window, 5600, 100), "Image1");
}

}  // namespace
