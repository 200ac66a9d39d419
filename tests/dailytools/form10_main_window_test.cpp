#include <gtest/gtest.h>

#include "dailytools/plan_window.h"
#include "mainwindow/main_window_points.h"
#include "timetable/timetable_cell.h"

// The main window's plan button and its exit, with the day status of a real lesson.
namespace {

const QString kPlan = QString::fromUtf8("5-А  істор");

TEST_F(PlanWindowTest, PlanButtonShowsTheCurrentLessonsPlanAndTheExitWritesItBack) {
    // Lesson 2 of Friday (9:50 to 10:35) is 5-А's history.
    WriteTimetable({{CellIndex(5, 2), {QString::fromUtf8("5-А"), QString::fromUtf8("істор")}}});
    WritePlanLines(kPlan, {Lesson("1", "13.11"), Lesson("2", "20.11")});
    Form5& main = LoadDay(PlanDay(), QTime(10, 0, 0));
    main.Timer2.Fire();
    ASSERT_EQ(main.DayStatus(), kPlan);
    platform::testing::ShowForTest(main);
    main.UndockMainWindow();
    const auto& button = main_window_points::PlansButton;
    ASSERT_EQ(platform::testing::ControlAt(main, button.x, button.y), button.control);
    platform::testing::ClickAt(main, button.x, button.y);

    Form10* plans = program().loaded<Form10>();
    ASSERT_NE(plans, nullptr);
    EXPECT_TRUE(plans->isVisible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
    EXPECT_EQ(Items(plans->List1), QStringList{Lesson("2", "20.11")});

    plans->Text1.SetText(Shown({Lesson("1", "13.11"), Lesson("2", "20.11", "Єгипет")}));
    main.ExitProgram();
    EXPECT_FALSE(program().isLoaded<Form10>());
    EXPECT_TRUE(program().QuitRequested());
    EXPECT_EQ(ReadPlan(kPlan),
              ToAnsi(Shown({Lesson("1", "13.11"), Lesson("2", "20.11", "Єгипет")}) + "\r\n"));
}

// The plan reopened after a close shows the plan of the day status again; the plan that was current
// at the close is still known while the window is closed.
TEST_F(PlanWindowTest, CurrentPlanNameOutlivesTheWindow) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    OpenPlans(kPlan);
    ClosePlans();
    EXPECT_EQ(CurrentPlanName(), kPlan);
    Form10& again = OpenPlans(kPlan);
    EXPECT_EQ(again.List1.ListCount(), 1);
}

}  // namespace
