/*
 * Checks the effects that the structure window has on an already loaded main window. Each test
 * loads the main window for a chosen day and time, then works a slider or the part bar of the
 * structure window. A release of the lessons slider is judged by the size of the main window's
 * list. A close is judged by the two timers, the heights of the part shapes and the captions, so
 * the state before the close is set up to differ from the state expected after it.
 */
#include <gtest/gtest.h>

#include "mainwindow/main_window_fixture.h"
#include "mainwindow/main_window_texts.h"
#include "structure/form4.h"
#include "support/case_names.h"

// What the main window takes from the structure window: today's lesson list when the lessons slider is
// released, and a restart of its tracking under the new structure when the window is closed.
namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;
using platform::MouseEvent;

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

MouseEvent Left(double x) {
    return MouseEvent{.button = platform::LeftButton, .x = x, .y = 80};
}

struct ReleaseCase {
    const char* name;
    QDate releasedOn;
    std::int16_t noLessonsToday;
    int listed;  // entries of the main window's list after the release
};
class LessonsSliderRelease : public MainWindowTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The list is rebuilt even when the slider was not moved; the day is judged at the release.
TEST_P(LessonsSliderRelease, RelistsTodaysLessonsOnASchoolDayOnly) {
    Form5& main = LoadSchoolDay(QTime(10, 0));
    // An emptied list makes the count after the release conclusive: on days without lessons it
    // stays 0, and on school days the entries can come only from the release.
    main.Combo1.Clear();
    // The clock moves to the tested day after the main window has loaded on a school day, so a
    // result taken from the load would fail the Saturday case.
    SetNow(GetParam().releasedOn, QTime(10, 0));
    module().NoLessonsToday = GetParam().noLessonsToday;
    Form4& structure = program().form<Form4>();
    structure.Picture1.MouseDown(Left(500));
    structure.Picture1.MouseUp(Left(500));
    EXPECT_EQ(structure.Picture1.MousePointer(), platform::Pointer::Custom);
    EXPECT_EQ(main.Combo1.ListCount(), GetParam().listed);
}
INSTANTIATE_TEST_SUITE_P(Days, LessonsSliderRelease,
                         ::testing::Values(ReleaseCase{"school_monday", QDate(2026, 12, 21), 0, 1 + 8},
                                           ReleaseCase{"school_friday", QDate(2026, 12, 25), 0, 1 + 8},
                                           ReleaseCase{"saturday", QDate(2026, 12, 26), 0, 0},
                                           ReleaseCase{"day_without_lessons", QDate(2026, 12, 21), 1, 0}),
                         kCaseName);

TEST_F(MainWindowTest, ReleasingTheLessonsSliderListsTheNewNumberOfLessons) {
    Form5& main = LoadSchoolDay(QTime(10, 0));
    Form4& structure = program().form<Form4>();
    structure.Picture1_MouseMove(Left(700));  // 4 lessons
    structure.Picture1.MouseUp(Left(700));
    // The list has one entry besides the lessons, so 700 twips (three whole steps of 214, hence 4
    // lessons) lists 5.
    EXPECT_EQ(main.Combo1.ListCount(), 1 + 4);
}

class ClosingOnASchoolDay : public MainWindowTest, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(ClosingOnASchoolDay, RestartsTheTrackingUnderTheNewPartBarWithCaptionsInTheLanguage) {
    UseLanguage(GetParam());
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    // Firing Timer2 finds the running lesson and switches Timer1 on. The close must bring back the
    // opposite state, with Timer1 off and Timer2 on.
    main.Timer2.Fire();
    ASSERT_TRUE(main.Timer1.Enabled());
    // Figures stand in both labels before the close, so finding the plain captions afterwards
    // proves that they were reset.
    main.Label1[2].SetCaption("12");
    main.Label1[3].SetCaption("33");
    program().form<Form4>().Picture4_MouseMove(Left(1000));  // part I 1000 twips, part II to the end
    program().unload<Form4>();
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_TRUE(main.Timer2.Enabled());
    EXPECT_EQ(main.Shape4[0].Height(), 1000);
    // Part II comes to 3350, the same sum that the structure window uses for its bar.
    EXPECT_EQ(main.Shape4[1].Height(), 5535 - 1000 - 1230 + 45);
    EXPECT_EQ(main.Shape4[2].Height(), 1230);
    EXPECT_EQ(main.Shape1.Height(), 5535);
    EXPECT_EQ(main.Label1[2].Caption(), main_window_texts::ElapsedCaption.pick(GetParam()));
    EXPECT_EQ(main.Label1[3].Caption(), main_window_texts::RemainingCaption.pick(GetParam()));
}
INSTANTIATE_TEST_SUITE_P(Languages, ClosingOnASchoolDay, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "russian" : "ukrainian"; });

TEST_F(MainWindowTest, ClosingOnADayWithoutLessonsOnlySwitchesThePeriodFinderOff) {
    Form5& main = LoadDay(QDate(2026, 12, 29), QTime(10, 0, 30));  // winter holidays
    ASSERT_EQ(module().NoLessonsToday, 1);
    // The finder is switched on by hand, since otherwise its being off after the close would prove
    // nothing.
    main.Timer2.SetEnabled(true);
    const double coverHeight = main.Shape1.Height();
    program().form<Form4>().Picture4_MouseMove(Left(1000));
    program().unload<Form4>();
    EXPECT_FALSE(main.Timer2.Enabled());
    EXPECT_EQ(main.Shape1.Height(), coverHeight);
    // The part bar was dragged to 1000, but on such a day the main window must not take the new
    // height over.
    EXPECT_NE(main.Shape4[0].Height(), 1000);
}

}  // namespace
