/*
 * Moves the pointer over the main window's buttons and captions and checks that each highlight
 * comes on and stays until the pointer reaches the one area that clears it. Each case names three
 * points and two state checks, and one test walks the pointer through them in a fixed order.
 * Templates build the cases for the top row and the bottom menu, where only the control and its
 * point differ. The fixture's Hover first confirms that the point really belongs to the named
 * control. A last test covers the state before any pointer movement and two buttons without a
 * hover effect.
 */
#include <gtest/gtest.h>

#include "main_window_shell_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowShellTest;
namespace points = main_window_points;
using points::Point;

constexpr platform::Colour Green = 0x0000FF00;
constexpr platform::Colour White = 0x00FFFFFF;

// The pointer first reaches the area that clears the effect, then the control, then an area that does
// not clear it, then the clearing area again.
struct EffectCase {
    const char* name;
    Point over;
    Point elsewhere;
    Point leave;
    // shown and cleared are separate checks, not opposites: a caption still in its design grey
    // satisfies neither.
    bool (*shown)(Form5&);
    bool (*cleared)(Form5&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerOverEffect : public MainWindowShellTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PointerOverEffect, LastsUntilItsLeaveAreaTakesThePointer) {
    const EffectCase& c = GetParam();
    Form5& main = Start();
    // An effect can be on before the pointer has moved, as the about overlay is, so the walk
    // starts by clearing it.
    Hover(main, c.leave);
    EXPECT_TRUE(c.cleared(main));
    Hover(main, c.over);
    EXPECT_TRUE(c.shown(main));
    // Leaving the control is not enough to end the effect; only the leave area does that.
    Hover(main, c.elsewhere);
    EXPECT_TRUE(c.shown(main));
    Hover(main, c.leave);
    EXPECT_TRUE(c.cleared(main));
}

// The member pointer is a template argument, so each instance is a plain function that fits the
// function pointers in EffectCase.
template <platform::Image Form5::*button>
bool Unframed(Form5& main) {
    return (main.*button).BorderStyle() == 0;
}
template <platform::Image Form5::*button>
bool Framed(Form5& main) {
    return (main.*button).BorderStyle() == 1;
}
template <platform::Image Form5::*button>
EffectCase TopRowCase(const char* name, Point over) {
    // For these buttons the effect is the loss of the frame: border 0 under the pointer, 1 at
    // rest.
    return {name, over, points::MiddleArea, points::TopBand, Unframed<button>, Framed<button>};
}

template <int i>
bool MenuHighlighted(Form5& main) {
    return main.Shape5[i].BackStyle() == 1 && main.Label15[i].ForeColor() == Green;
}
template <int i>
bool MenuPlain(Form5& main) {
    // White, not the pale grey of the design.
    return main.Shape5[i].BackStyle() == 0 && main.Label15[i].ForeColor() == White;
}
template <int i>
EffectCase MenuCase(const char* name, Point over) {
    // The top band clears the top row but not the menu, so here it serves as the area that must
    // leave the effect on.
    return {name, over, points::TopBand, points::BottomBand, MenuHighlighted<i>, MenuPlain<i>};
}

// Opposite to the top row's buttons, this caption gains a frame under the pointer.
bool RefreshFramed(Form5& main) {
    return main.Label13.BorderStyle() == 1 && main.Label13.ForeColor() == Green;
}
bool RefreshPlain(Form5& main) {
    return main.Label13.BorderStyle() == 0 && main.Label13.ForeColor() == White;
}
bool AboutOverlaid(Form5& main) {
    return main.Shape7.BackStyle() == 1;
}
bool AboutClear(Form5& main) {
    return main.Shape7.BackStyle() == 0;
}

// The about button has two clearing areas, the middle and the bottom, so it takes two cases with
// the same effect.
INSTANTIATE_TEST_SUITE_P(
    Controls, PointerOverEffect,
    ::testing::Values(TopRowCase<&Form5::Image1>("help_button", points::HelpButton),
                      TopRowCase<&Form5::Image3>("appearance_button", points::AppearanceButton),
                      TopRowCase<&Form5::Image5>("exit_button", points::ExitButton),
                      TopRowCase<&Form5::Image6>("notes_button", points::NotesButton),
                      TopRowCase<&Form5::Image12>("calendar_button", points::CalendarButton),
                      TopRowCase<&Form5::Image20>("notice_button", points::NoticeButton),
                      EffectCase{"refresh_command", points::RefreshCommand, points::MiddleArea,
                                 points::TopBand, RefreshFramed, RefreshPlain},
                      MenuCase<0>("timetable_menu", points::TimetableMenu),
                      MenuCase<1>("report_menu", points::ReportMenu),
                      MenuCase<2>("structure_menu", points::StructureMenu),
                      EffectCase{"about_button_left_by_the_middle", points::AboutButton, points::TopBand,
                                 points::MiddleArea, AboutOverlaid, AboutClear},
                      EffectCase{"about_button_left_by_the_bottom", points::AboutButton, points::TopBand,
                                 points::BottomBand, AboutOverlaid, AboutClear}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowShellTest, TheAboutOverlayIsOnFromTheStartAndTheSoundAndPlanButtonsKeepTheirFrames) {
    Form5& main = Start();
    EXPECT_EQ(main.Shape7.BackStyle(), 1);
    // The design's pale grey lasts until the top band is first crossed; after that the resting
    // colour is white.
    EXPECT_EQ(main.Label13.ForeColor(), 0x00E0E0E0u);
    Hover(main, points::SoundSwitch);
    Hover(main, points::PlansButton);
    EXPECT_EQ(main.Image10.BorderStyle(), 1);
    EXPECT_EQ(main.Image13.BorderStyle(), 1);
}

}  // namespace
