/*
 * Drives two sliders with real presses, moves and releases at window coordinates instead of
 * calling their handlers. A press inside the box comes first, then a move with the button held,
 * which may end outside the box, and the captions or settings are read before the release. The
 * pixel cases pin down how positions near and beyond the ends of a slider become its end values.
 */
#include <gtest/gtest.h>

#include "structure/form4.h"
#include "support/case_names.h"
#include "support/qm_test.h"

// The sliders driven by the pointer through the window system: the pointer stands on whole pixels of 15
// twips, and while its button is held it may leave the slider's box.
namespace {

using qm_cases::PrintTo;

namespace drive = platform::testing;

// The sliders' boxes in the window: the settings frame's place plus the box's, in twips.
constexpr double kBoxLeft = 120 + 2160;
// Both heights are the frame's top, the box's top within the frame and 80 twips down into the box.
// The two sliders differ by the 720 of their boxes.
constexpr double kStartTop = 120 + 0 + 80;
constexpr double kLessonsTop = 120 + 720 + 80;

struct PointerCase {
    const char* name;
    // Negative pixels lie left of the box. One pixel is 15 twips, so pixel 4 is 60 twips from the
    // edge.
    int pixel;  // from the box's left edge, held after a press inside the box
    const char* start;
};

class StartSliderPointer : public QmTest, public ::testing::WithParamInterface<PointerCase> {
protected:
    Form4& Shown() {
        Form4& window = program().show<Form4>();
        drive::ShowForTest(window);
        return window;
    }
};

TEST_P(StartSliderPointer, ReachesEveryStartFromTheLeftmostPixelToBeyondTheRightEnd) {
    Form4& window = Shown();
    const double pressed = kBoxLeft + 15 * 50;
    // This guards the coordinates: if another control lay at this point, the press would go there
    // and the rest of the test would say nothing about the slider.
    ASSERT_EQ(drive::ControlAt(window, pressed, kStartTop), "Picture5");
    drive::PressAt(window, pressed, kStartTop);
    drive::MoveTo(window, kBoxLeft + 15 * GetParam().pixel, kStartTop, Qt::LeftButton);
    EXPECT_EQ(window.Label13.Caption(), GetParam().start);
    EXPECT_EQ(window.Label15[0].Caption(), GetParam().start);
    drive::ReleaseAt(window, kBoxLeft + 15 * GetParam().pixel, kStartTop);
}

// A start is 6:45 plus a quarter of an hour for each whole 50 twips. Pixel 105 is 1575 twips, 31
// steps, so 14:30. Pixel 106 is 1590 twips, also 31 steps, yet it counts as 1600 and gives 14:45;
// the last start would otherwise be out of reach, as no multiple of 15 equals 1600.
INSTANTIATE_TEST_SUITE_P(Pixels, StartSliderPointer,
                         ::testing::Values(PointerCase{"far_left_of_the_box", -40, "6:45"},
                                           PointerCase{"just_left_of_the_box", -1, "6:45"},
                                           PointerCase{"leftmost_pixel", 0, "6:45"},
                                           PointerCase{"pixel_3_at_45_twips", 3, "6:45"},
                                           PointerCase{"pixel_4_at_60_twips", 4, "7:00"},
                                           PointerCase{"pixel_7_at_105_twips", 7, "7:15"},
                                           PointerCase{"pixel_105_at_1575_twips", 105, "14:30"},
                                           PointerCase{"pixel_106_at_1590_twips", 106, "14:45"},
                                           PointerCase{"rightmost_pixel", 109, "14:45"},
                                           PointerCase{"far_right_of_the_box", 200, "14:45"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartSliderPointer, TheLessonsSliderHeldBeyondItsEndsGivesOneAndEightLessons) {
    Form4& window = Shown();
    drive::PressAt(window, kBoxLeft + 15 * 50, kLessonsTop);
    // The button is still held from the press, so one drag goes to both ends in turn.
    drive::MoveTo(window, kBoxLeft + 15 * 300, kLessonsTop, Qt::LeftButton);
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 8);
    drive::MoveTo(window, kBoxLeft - 15 * 30, kLessonsTop, Qt::LeftButton);
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 1);
    EXPECT_EQ(window.Label1.Caption(), "1");
    drive::ReleaseAt(window, kBoxLeft - 15 * 30, kLessonsTop);
}

TEST_F(StartSliderPointer, AMoveWithoutTheButtonBeyondTheBoxChangesNothing) {
    Form4& window = Shown();
    // With the button held, 45 twips would give 6:45, so the unchanged first-run start of 9:00
    // shows that the button is required.
    drive::MoveTo(window, kBoxLeft + 15 * 3, kStartTop);
    EXPECT_EQ(window.Label13.Caption(), "9:00");
}

}  // namespace
