#include <gtest/gtest.h>

#include "dailytools/plan_window.h"

// The pointer over the calendar-plan window, delivered through the window to the topmost control.
namespace {

const QString kPlan = QString::fromUtf8("5-А  істор");

struct At {
    const char* control;
    double x, y;
};
constexpr At kDeleteButton{"Image5", 7550, 150};
constexpr At kAroundDelete{"Label3", 7250, 330};
constexpr At kExpandButton{"Image1", 9750, 450};
constexpr At kAroundExpand{"Label4", 9900, 200};
constexpr At kTextBoxLeft{"Text1", 500, 1500};
constexpr At kTextBoxMiddle{"Text1", 6000, 1500};
constexpr At kTextBoxZone{"Text1", 3000, 1500};
constexpr At kZoneBeneath{"Label2", 3000, 1500};

class PlanWindowPointer : public PlanWindowTest {
protected:
    Form10& Expanded() {
        WritePlanLines(kPlan, {Lesson("1", "13.11")});
        Form10& plans = OpenPlans(kPlan);
        EXPECT_EQ(plans.WindowHeight(), 3900);
        return plans;
    }
    static void Move(Form10& plans, const At& at) {
        ASSERT_EQ(platform::testing::ControlAt(plans, at.x, at.y), QString(at.control));
        platform::testing::MoveTo(plans, at.x, at.y);
    }
};

TEST_F(PlanWindowPointer, DeleteHintReplacesTheStatusUntilThePointerLeaves) {
    UseLanguage(1);
    Form10& plans = Expanded();
    const QString status = plans.Label1.Caption();
    Move(plans, kDeleteButton);
    EXPECT_TRUE(plans.Shape2[0].Visible());
    EXPECT_EQ(plans.Label1.Caption(), U("удаление ненужных файлов"));
    // A second move over the button keeps the status saved before the hint.
    Move(plans, kDeleteButton);
    Move(plans, kAroundDelete);
    EXPECT_FALSE(plans.Shape2[0].Visible());
    EXPECT_EQ(plans.Label1.Caption(), status);
    // Without the hint, the zone around leaves the status alone.
    plans.Label1.SetCaption("x");
    Move(plans, kAroundDelete);
    EXPECT_EQ(plans.Label1.Caption(), "x");
}

TEST_F(PlanWindowPointer, DeleteHintInUkrainian) {
    Form10& plans = Expanded();
    Move(plans, kDeleteButton);
    EXPECT_EQ(plans.Label1.Caption(), U("видалення непотрібних файлів "));
}

TEST_F(PlanWindowPointer, ExpandButtonHighlightShowsUntilThePointerLeaves) {
    Form10& plans = Expanded();
    EXPECT_FALSE(plans.Shape2[2].Visible());
    Move(plans, kExpandButton);
    EXPECT_TRUE(plans.Shape2[2].Visible());
    Move(plans, kAroundExpand);
    EXPECT_FALSE(plans.Shape2[2].Visible());
}

TEST_F(PlanWindowPointer, TextBoxGivesUpThePointerNearItsLeftEdgeAndTheZoneBeneathTakesItBack) {
    Form10& plans = Expanded();
    Move(plans, kTextBoxMiddle);
    EXPECT_TRUE(plans.Text1.Enabled());
    Move(plans, kTextBoxLeft);
    EXPECT_FALSE(plans.Text1.Enabled());
    // The disabled text box lets the pointer through to the zone beneath it.
    Move(plans, kZoneBeneath);
    EXPECT_TRUE(plans.Text1.Enabled());
    // Enabled again, the text box is on top there, and that far from its edge it stays enabled.
    Move(plans, kTextBoxZone);
    EXPECT_TRUE(plans.Text1.Enabled());
}

TEST_F(PlanWindowPointer, PressOnAnEmptyTextBoxDisablesIt) {
    Form10& plans = OpenPlans(kPlan);
    plans.SetWindowHeight(Form10::kExpandedHeight);
    ASSERT_EQ(platform::testing::ControlAt(plans, kTextBoxMiddle.x, kTextBoxMiddle.y), "Text1");
    platform::testing::PressAt(plans, kTextBoxMiddle.x, kTextBoxMiddle.y);
    EXPECT_FALSE(plans.Text1.Enabled());
}

TEST_F(PlanWindowPointer, PressOnAPlanKeepsTheTextBoxEnabled) {
    Form10& plans = Expanded();
    platform::testing::PressAt(plans, kTextBoxMiddle.x, kTextBoxMiddle.y);
    platform::testing::ReleaseAt(plans, kTextBoxMiddle.x, kTextBoxMiddle.y);
    EXPECT_TRUE(plans.Text1.Enabled());
}

TEST_F(PlanWindowPointer, ShowingThePlanEnablesTheTextBoxAgain) {
    Form10& plans = Expanded();
    Move(plans, kTextBoxLeft);
    ASSERT_FALSE(plans.Text1.Enabled());
    ComeBack(kPlan);
    EXPECT_TRUE(plans.Text1.Enabled());
}

}  // namespace
