/*
 * Sends mouse input to the main window and checks where it stands afterwards. Docking shows in
 * Left alone: the tests compare it with the module's DockedLeft and OpenLeft. Start brings the
 * window up docked, so a test that expects docking first moves it away. Drags go to a fake window
 * system that records them, while the exit test follows which windows are unloaded and which files
 * change. The companion tests place the main window by hand and work without Start.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "main_window_shell_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowShellTest;
namespace points = main_window_points;
using points::Point;

// --- Double clicks toggle the docking

struct AreaCase {
    const char* name;
    Point area;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as AreaCase. Failure messages then show the case by its name.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClickArea : public MainWindowShellTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(DoubleClickArea, OpensTheDockedWindowAndDocksItFromEveryOtherPlace) {
    Form5& main = Start();
    // Kept for the last check: docking and opening shift the window sideways and must leave its
    // height on the screen alone.
    const double top = main.Top();
    ASSERT_EQ(main.Left(), module().DockedLeft);
    DoubleClick(main, GetParam().area);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    DoubleClick(main, GetParam().area);
    EXPECT_EQ(main.Left(), module().DockedLeft);
    // Dragged away: anywhere but the docked place counts as not docked.
    main.SetLeft(module().OpenLeft - 1234);
    // The window now stands at neither place, so this double click has to dock it; the next one
    // opens it again.
    DoubleClick(main, GetParam().area);
    EXPECT_EQ(main.Left(), module().DockedLeft);
    DoubleClick(main, GetParam().area);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    EXPECT_EQ(main.Top(), top);
}

INSTANTIATE_TEST_SUITE_P(Areas, DoubleClickArea,
                         ::testing::Values(AreaCase{"lesson_panel", points::LessonPanel},
                                           AreaCase{"left_strip", points::Strip},
                                           AreaCase{"lesson_bar", points::LessonBar},
                                           AreaCase{"top_band", points::TopBand},
                                           AreaCase{"middle_area", points::MiddleArea},
                                           AreaCase{"bottom_band", points::BottomBand}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowShellTest, AMoveByTheWindowSystemCountsAsDraggedAway) {
    Form5& main = Start();
    // Goes through Qt's own move instead of SetLeft, as a move from outside the program's code
    // would.
    main.move(main.x() - 200, main.y());
    // Lets pending events be handled before Left is read; the ASSERT_NE then confirms that the
    // window really left its docked place.
    QCoreApplication::processEvents();
    ASSERT_NE(main.Left(), module().DockedLeft);
    DoubleClick(main, points::LessonPanel);
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

// --- Drags

struct DragCase {
    const char* name;
    Point area;
    // False for areas where a left press starts no move, although a double click there still
    // toggles the docking.
    bool drags;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class PressOnArea : public MainWindowShellTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PressOnArea, DragsTheWindowWithTheLeftButtonOnly) {
    Form5& main = Start();
    // The other buttons go first, while the list of moves is still empty, so one wrong entry is
    // enough to fail.
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        Press(main, GetParam().area, other);
        EXPECT_TRUE(fakes.windows.moves.empty()) << "button " << other;
    }
    // Pretends that a label holds the pointer, so the check below can see the drag release it.
    fakes.windows.captured = &main.Label2;
    Press(main, GetParam().area, Qt::LeftButton);
    if (GetParam().drags) {
        ASSERT_EQ(fakes.windows.moves.size(), 1u);
        EXPECT_EQ(fakes.windows.moves[0], &main);
        // The window system's move takes the pointer from whoever holds it.
        EXPECT_EQ(fakes.windows.captured, nullptr);
    } else {
        EXPECT_TRUE(fakes.windows.moves.empty());
    }
    // The fake notes the request without moving the window, so Left must be unchanged whether or
    // not the area drags.
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

INSTANTIATE_TEST_SUITE_P(Areas, PressOnArea,
                         ::testing::Values(DragCase{"left_strip", points::Strip, true},
                                           DragCase{"middle_area", points::MiddleArea, true},
                                           DragCase{"top_band", points::TopBand, true},
                                           DragCase{"lesson_bar", points::LessonBar, true},
                                           DragCase{"bottom_band", points::BottomBand, false},
                                           DragCase{"lesson_panel", points::LessonPanel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Windows opened docked

struct OpenCase {
    const char* name;
    Point button;
    // A plain function pointer lets one table hold windows of different types; each case fills it
    // with Shown for its own form.
    bool (*shown)(Program&);
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

template <class F>
bool Shown(Program& program) {
    const F* window = program.loaded<F>();
    // A window that is not loaded gives a null pointer and counts as not shown, as does one that
    // is loaded but hidden.
    return window && window->isVisible();
}

class OpensDocked : public MainWindowShellTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpensDocked, ShowsTheWindowAndDocksTheMainWindow) {
    Form5& main = Start();
    // Start leaves the window docked, so without this step the final check would pass even if the
    // click did not dock.
    main.SetLeft(module().OpenLeft);
    ASSERT_FALSE(GetParam().shown(program()));
    Click(main, GetParam().button);
    EXPECT_TRUE(GetParam().shown(program()));
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OpensDocked,
                         ::testing::Values(OpenCase{"timetable_menu", points::TimetableMenu, Shown<Form1>},
                                           OpenCase{"structure_menu", points::StructureMenu, Shown<Form4>},
                                           OpenCase{"calendar_button", points::CalendarButton, Shown<Form9>}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowShellTest, AWindowClosedEarlierIsLoadedAgainToOpen) {
    Form5& main = Start();
    // Unloads the window first, so the click has to load it again and not merely show it.
    program().unload<Form9>();
    ASSERT_FALSE(program().isLoaded<Form9>());
    Click(main, points::CalendarButton);
    EXPECT_TRUE(Shown<Form9>(program()));
}

// --- Today's note

TEST_F(MainWindowShellTest, ClickingTheNoteHidesItAndDocks) {
    Form5& main = Start();
    main.Text1.SetText("note");
    // The note is filled and shown by hand, so the test does not depend on a note stored for
    // today.
    main.Text1.SetVisible(true);
    main.SetLeft(module().OpenLeft);
    Click(main, points::Note);
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

// --- Exit

TEST_F(MainWindowShellTest, TheExitButtonRightAfterStartClosesTheLoadedWindowsThenTheMainWindow) {
    Form5& main = Start();
    // Contents and sizes are taken before the click, because the exit itself writes files.
    const QByteArray settings = ReadProgramFile("cl.bzd");
    const qint64 timetableBytes = QFileInfo(ProgramFile("r.bzd")).size();
    const qint64 structureBytes = QFileInfo(ProgramFile("rr.bzd")).size();
    ASSERT_FALSE(QFileInfo::exists(ProgramFile("param.txt")));
    Click(main, points::ExitButton);
    EXPECT_FALSE(program().isLoaded<Form1>());
    EXPECT_FALSE(program().isLoaded<Form4>());
    EXPECT_FALSE(program().isLoaded<Form9>());
    // The structure window's unload reaches the main window: had it closed first, that would load it again.
    EXPECT_FALSE(program().isLoaded<Form5>());
    // Unloading the main window is not enough: the program must also have been asked to quit.
    EXPECT_TRUE(program().QuitRequested());
    // Both files must have grown and param.txt must be new, which shows that the exit saved them;
    // cl.bzd has to stay the same byte for byte.
    EXPECT_GT(QFileInfo(ProgramFile("r.bzd")).size(), timetableBytes);
    EXPECT_GT(QFileInfo(ProgramFile("rr.bzd")).size(), structureBytes);
    EXPECT_TRUE(QFileInfo::exists(ProgramFile("param.txt")));
    EXPECT_EQ(ReadProgramFile("cl.bzd"), settings);
}

// --- Companion windows

struct CompanionCase {
    const char* name;
    Companion which;
    double left, top;
};

void PrintTo(const CompanionCase& c, std::ostream* os) {
    *os << c.name;
}

class CompanionBeside : public MainWindowShellTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionBeside, StandsAtItsGapFromTheMainWindow) {
    Form5& main = program().form<Form5>();
    main.Move(5290, 1920);
    platform::Form companion("Companion");
    // Sized before it is placed, since a companion on the left is set back by its own width.
    companion.Resize(4000, 3000);
    main.PlaceBesideMainWindow(companion, GetParam().which);
    EXPECT_EQ(companion.Left(), GetParam().left);
    EXPECT_EQ(companion.Top(), GetParam().top);
}

// The first two stand to the left, so their own width of 4000 counts; the third starts from the
// main window's right edge, where it plays no part.
INSTANTIATE_TEST_SUITE_P(Windows, CompanionBeside,
                         ::testing::Values(
                             // 5290 - 4000 - 70
                             CompanionCase{"notes_to_the_left", Companion::Notes, 1220, 1920},
                             // 21 higher than the main window
                             CompanionCase{"help_to_the_left_and_higher", Companion::Help, 1220, 1899},
                             // 5290 + 3735 + 75
                             CompanionCase{"appearance_to_the_right", Companion::Appearance, 9100, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
