/*
 * Drives the main window with mouse presses and checks where its two companions, Form2 and Form8,
 * come to stand beside it, then checks what the program's exit leaves in the settings file. The
 * placement tests first move the main window, so a companion left at its old place fails the
 * offsets held in the two helpers below. The settings tests change values in the appearance
 * window, close it or exit, and read the stored records back.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "appearance_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using daily_tools_testing::AppearanceTest;
namespace points = main_window_points;
using points::Point;

// The appearance window stands right of the main window, tops level: with main at Left 1000 and
// Width 4000 it is expected at 5075. The main window's position is read at the call, so call this
// after the press that places the companion.
void ExpectAppearanceBeside(Form5& main, Form2& appearance) {
    EXPECT_EQ(appearance.Left(), main.Left() + main.Width() + 75);
    EXPECT_EQ(appearance.Top(), main.Top());
}
// The help window's own width counts here, since it is its right edge that must stay 70 from the
// main window: with main at Left 6000 and a help Width of 5000, Left is 930. It also stands 21
// higher.
void ExpectHelpBeside(Form5& main, Form8& help) {
    EXPECT_EQ(help.Left(), main.Left() - help.Width() - 70);
    EXPECT_EQ(help.Top(), main.Top() - 21);
}

TEST_F(AppearanceTest, ARightOrMiddlePressOnTheMiddleAreaLoadsAndPlacesTheCompanionsWithoutMovingTheWindow) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Form5& main = StartSchoolDay();
        // Away from its open place, so a press that put the window back there would show in the
        // check on Left.
        main.Move(module().OpenLeft - 600, main.Top());
        const double left = main.Left(), top = main.Top();
        Press(main, points::MiddleArea, button);
        EXPECT_EQ(main.Left(), left);
        EXPECT_EQ(main.Top(), top);
        // These buttons place the companions without asking the window system for a drag; a left
        // press on the same area does ask, as DragFollowers checks.
        EXPECT_TRUE(fakes.windows.moves.empty());
        ASSERT_TRUE(program().isLoaded<Form2>());
        ASSERT_TRUE(program().isLoaded<Form8>());
        Form2& appearance = program().form<Form2>();
        Form8& help = program().form<Form8>();
        // Placing loads the companions but must not show them.
        EXPECT_FALSE(appearance.Visible());
        EXPECT_FALSE(help.Visible());
        ExpectAppearanceBeside(main, appearance);
        ExpectHelpBeside(main, help);
        // Loaded, they stay loaded; the exit unloads them like windows that were shown.
        Click(main, points::ExitButton);
        EXPECT_FALSE(program().isLoaded<Form2>());
        EXPECT_FALSE(program().isLoaded<Form8>());
        // The exit ended this run, so the second button needs a program started anew.
        Restart();
    }
}

struct DragCase {
    const char* name;
    Point area;
    // Whether each companion is placed again beside the moved window; one that does not follow
    // must keep its old coordinates.
    bool appearanceFollows, helpFollows;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragFollowers : public AppearanceTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragFollowers, TheAreasThatRePlaceMoveTheirCompanions) {
    Form5& main = StartSchoolDay();
    Click(main, points::HelpButton);
    Form8& help = program().form<Form8>();
    OpenAppearance(main);
    Form2& appearance = program().form<Form2>();
    // Taken before the main window moves, to compare with a companion that must stay behind.
    const double helpLeft = help.Left(), helpTop = help.Top();
    const double appearanceLeft = appearance.Left();
    // Where the window system's move leaves the window when the button comes up.
    main.Move(module().OpenLeft - 1500, main.Top() + 600);
    // The left press starts one recorded drag, and the companions are then measured against the
    // place given to the window just above.
    Press(main, GetParam().area, Qt::LeftButton);
    ASSERT_EQ(fakes.windows.moves.size(), 1u);
    if (GetParam().appearanceFollows) {
        ExpectAppearanceBeside(main, appearance);
    } else {
        EXPECT_EQ(appearance.Left(), appearanceLeft);
    }
    if (GetParam().helpFollows) {
        ExpectHelpBeside(main, help);
    } else {
        EXPECT_EQ(help.Left(), helpLeft);
        EXPECT_EQ(help.Top(), helpTop);
    }
}

// The strip and the middle area bring both companions along, the top band only the appearance
// window, the lesson bar neither.
INSTANTIATE_TEST_SUITE_P(Areas, DragFollowers,
                         ::testing::Values(DragCase{"left_strip", points::Strip, true, true},
                                           DragCase{"middle_area", points::MiddleArea, true, true},
                                           DragCase{"top_band", points::TopBand, true, false},
                                           DragCase{"lesson_bar", points::LessonBar, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The exit

TEST_F(AppearanceTest, TheExitRightAfterStartWritesNoSettings) {
    Form5& main = StartSchoolDay();
    // Existence is compared apart from the content, so an empty file created by the exit would be
    // noticed too.
    const bool existed = QFileInfo::exists(ProgramFile("cl.bzd"));
    const QByteArray settings = ReadProgramFile("cl.bzd");
    Click(main, points::ExitButton);
    EXPECT_FALSE(program().isLoaded<Form5>());
    EXPECT_EQ(QFileInfo::exists(ProgramFile("cl.bzd")), existed);
    EXPECT_EQ(ReadProgramFile("cl.bzd"), settings);
}

TEST_F(AppearanceTest, TheExitAfterTheAppearanceWindowWasOpenedWritesRecordsOneTwoAndFour) {
    UseUkrainian();
    Form2& appearance = StartWithAppearance();
    // Differs from the 170 set after reopening, so the final record shows that the exit stored the
    // second value and not the first close.
    appearance.VScroll1.SetValue(140);
    platform::testing::ClickAt(appearance, 2370, 130);  // background hidden
    program().Unload(program().form<Form2>());          // closed: its values are written
    OpenAppearance(Main());
    program().form<Form2>().VScroll1.SetValue(170);
    Click(Main(), points::ExitButton);
    EXPECT_FALSE(program().isLoaded<Form2>());
    EXPECT_FALSE(program().isLoaded<Form5>());
    EXPECT_EQ(std::uint32_t(Record32(ThemeColourRecord)), 0x00FFFFFFu);
    EXPECT_EQ(Record16(OpacityRecord), 170);
    EXPECT_EQ(Record16(StoredLanguageRecord), 1);
    // Chosen once before the first close; it must survive the reopening and the second write.
    EXPECT_EQ(Record16(BackgroundHiddenRecord), 1);
}

TEST_F(AppearanceTest, AnUnsavedBackgroundChoiceIsUndoneByTheLanguageSwitchAndThenStored) {
    Form2& appearance = StartWithAppearance();
    platform::testing::ClickAt(appearance, 2370, 130);  // background hidden, not yet in the file
    Click(Main(), points::LanguageSwitch);
    // The switch shows the picture again and clears the flag, so the unload below stores 0
    // although the click had chosen hidden.
    EXPECT_TRUE(Main().Image2[3].Visible());
    EXPECT_EQ(module().BackgroundHidden, 0);
    program().unload<Form2>();
    EXPECT_EQ(Record16(BackgroundHiddenRecord), 0);
    EXPECT_EQ(Record16(StoredLanguageRecord), 1);
}

}  // namespace
