/*
 * Checks the main window's life from load to exit: its place on screens of several sizes, the
 * stored language and appearance, the windows and the folder its load brings about, and the saving
 * when it closes. Most tests prepare the fakes or files first, because the load reads them once,
 * and then ask the program for Form5, which runs that load. The shared module keeps the docked and
 * open positions and the language that the tests compare with the window. The exit tests go the
 * other way, starting from a tracked school day and ending with the windows unloaded and their
 * files written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "main_window_fixture.h"
#include "mainwindow/main_window_placement.h"
#include "platform/testing/drive.h"
#include "support/case_names.h"
#include "support/pool_threads.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

// --- Placement

struct PlacementCase {
    const char* name;
    double screenWidth, screenHeight;
    // Whole numbers, because the left positions are rounded; the top is compared as a double.
    int dockedLeft, openLeft;
    double top;
};

class MainWindowPlacementOnScreens : public MainWindowTest,
                                     public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(MainWindowPlacementOnScreens, DocksAtTheRightEdgeAndCentresTheOpenPlace) {
    // The screen's size must be set before the form is asked for, since the load works out both
    // positions from it.
    fakes.screen.width = GetParam().screenWidth;
    fakes.screen.height = GetParam().screenHeight;
    Form5& main = program().form<Form5>();
    EXPECT_EQ(module().DockedLeft, GetParam().dockedLeft);
    EXPECT_EQ(module().OpenLeft, GetParam().openLeft);
    EXPECT_EQ(main.Left(), GetParam().dockedLeft);
    EXPECT_DOUBLE_EQ(main.Top(), GetParam().top);
}

// The expected places are fixed shares of the screen: docked at 31/32 of the width, open at
// 0.344375 of it, top at 1/6 of the height. For 15360 x 11520 that gives 14880, 5289.6 rounded to
// 5290, and 1920.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowPlacementOnScreens,
                         ::testing::Values(
                             // 4132.5 goes to the even integer.
                             PlacementCase{"screen_800x600", 12000, 9000, 11625, 4132, 1500},
                             PlacementCase{"screen_1024x768", 15360, 11520, 14880, 5290, 1920},
                             // Wider than 16-bit twips: the same formula, the strip still at the right edge.
                             PlacementCase{"screen_3840x2160", 57600, 32400, 55800, 19836, 5400},
                             PlacementCase{"screen_2560x1440", 38400, 21600, 37200, 13224, 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only exact halves differ from ordinary rounding: 4132.5 goes down to 4132 while 4133.5 goes up
// to 4134. The rule holds below zero too, where -2.5 becomes -2 and not -3.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(4132.5), 4132);
    EXPECT_EQ(RoundHalfEven(4133.5), 4134);
    EXPECT_EQ(RoundHalfEven(5289.6), 5290);
    EXPECT_EQ(RoundHalfEven(5289.4), 5289);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

// --- Start-up steps

TEST_F(MainWindowTest, FirstStartWithoutSettingsIsRussianWithTheDesignLook) {
    Form5& main = program().form<Form5>();
    EXPECT_EQ(module().LanguageFlag, 1);
    EXPECT_EQ(main.Label18.Caption(), "Ru");
    EXPECT_EQ(main.Label13.Caption(), QString::fromUtf8("обновить"));
    EXPECT_EQ(main.Label15[0].Caption(), QString::fromUtf8("расписание"));
    EXPECT_EQ(main.Label15[1].Caption(), QString::fromUtf8("отчет"));
    EXPECT_EQ(main.Label15[2].Caption(), QString::fromUtf8("структура"));
    EXPECT_EQ(main.Shape3.BackColor(), platform::RGB(255, 255, 255));
    // at() throws when the window has no entry, so this also checks that the load set an opacity
    // at all.
    EXPECT_EQ(fakes.windows.alpha.at(&main), 255);
    EXPECT_EQ(module().Opacity, 255);
    EXPECT_TRUE(main.Image2[3].Visible());
    // Equal cache keys mean that both controls share the same picture data, which compares the
    // icons without looking at pixels.
    EXPECT_EQ(main.Image10.Picture().cacheKey(), main.Image11[0].Picture().cacheKey());
    EXPECT_EQ(main.SoundMuted, 0);
    EXPECT_EQ(main.Picture1.Picture().cacheKey(), main.Image7.Picture().cacheKey());
    EXPECT_EQ(main.Combo1.ToolTipText(), QString::fromUtf8("расписание на сегодня"));
    EXPECT_EQ(main.Label18.ToolTipText(), QString::fromUtf8("выбрать язык"));
}

TEST_F(MainWindowTest, StoredAppearanceAndLanguageAreApplied) {
    // Appearance and language share cl.bzd, so the second write must leave the first one's values
    // in place. The values are the colour, the opacity and the background, where 1 hides the
    // picture.
    WriteAppearance(ProgramFile("cl.bzd"), Appearance{0x0080C0FF, 128, 1});
    UseUkrainian();
    Form5& main = program().form<Form5>();
    EXPECT_EQ(main.Shape3.BackColor(), 0x0080C0FFu);
    EXPECT_EQ(fakes.windows.alpha.at(&main), 128);
    EXPECT_FALSE(main.Image2[3].Visible());
    EXPECT_EQ(main.Label18.Caption(), "Uk");
    EXPECT_EQ(main.Label13.Caption(), QString::fromUtf8("обновити"));
    EXPECT_EQ(main.Label15[0].Caption(), QString::fromUtf8("розклад"));
    EXPECT_EQ(main.Label15[1].Caption(), QString::fromUtf8("звіт"));
    // The about panel's picture follows the language: Image9 for Ukrainian here, Image7 for
    // Russian on a first start.
    EXPECT_EQ(main.Picture1.Picture().cacheKey(), main.Image9.Picture().cacheKey());
    EXPECT_EQ(main.Image12.ToolTipText(), QString::fromUtf8("визначення дат"));
    EXPECT_EQ(main.Image20.ToolTipText(), QString::fromUtf8("важливо"));
    EXPECT_EQ(main.Image6.ToolTipText(), QString::fromUtf8("створити замітку"));
    EXPECT_EQ(main.Image13.ToolTipText(), QString::fromUtf8("календарні плани"));
}

TEST_F(MainWindowTest, SystemColourIsKeptAndABackgroundValueOtherThanOneShowsThePicture) {
    // The colour has its top bit set, so it is stored as a negative 32-bit number and must come
    // back as the same unsigned value. The stored opacity 0 is taken as 255, as it would otherwise
    // make the window invisible.
    WriteAppearance(ProgramFile("cl.bzd"), Appearance{std::int32_t(0x80000004u), 0, 2});
    Form5& main = program().form<Form5>();
    EXPECT_EQ(main.Shape3.BackColor(), 0x80000004u);
    EXPECT_EQ(fakes.windows.alpha.at(&main), 255);
    EXPECT_TRUE(main.Image2[3].Visible());
}

TEST_F(MainWindowTest, UnreadableSettingsStartWithTheDesignLook) {
    QDir().mkpath(ProgramFile("cl.bzd"));  // a folder where the file should be
    Form5& main = program().form<Form5>();
    EXPECT_EQ(main.Label18.Caption(), "Ru");
    EXPECT_EQ(main.Shape3.BackColor(), platform::RGB(255, 255, 255));
    EXPECT_EQ(fakes.windows.alpha.at(&main), 255);
    EXPECT_TRUE(main.Image2[3].Visible());
}

TEST_F(MainWindowTest, ASecondInstanceEndsBeforeAnythingElse) {
    // The load must see the other instance before it loads any window or puts itself on top; the
    // checks below look for those traces.
    fakes.instance.previous = true;
    program().form<Form5>();
    EXPECT_TRUE(program().QuitRequested());
    EXPECT_FALSE(program().isLoaded<Form9>());
    EXPECT_FALSE(program().isLoaded<Form4>());
    EXPECT_TRUE(fakes.windows.topmost.empty());
}

TEST_F(MainWindowTest, LoadsTheOtherWindowsHiddenAndStaysOnTop) {
    Form5& main = program().form<Form5>();
    EXPECT_FALSE(program().QuitRequested());
    // The structure window loads the timetable window in its own load.
    EXPECT_TRUE(program().isLoaded<Form9>());
    EXPECT_TRUE(program().isLoaded<Form4>());
    EXPECT_FALSE(program().form<Form4>().isVisible());
    ASSERT_EQ(fakes.windows.topmost.size(), 1u);
    EXPECT_EQ(fakes.windows.topmost[0], &main);
    // The sounds are looked for in the current directory, not in the program's folder.
    EXPECT_EQ(main.BellSoundPath, CurrentFile("mpause"));
    EXPECT_EQ(main.PartSoundPath, CurrentFile("mstrukture"));
    EXPECT_EQ(main.Label12.Caption(), fakes.regional.ShortDate(fakes.clock.Today()));
    EXPECT_FALSE(main.Text1.Visible());
}

// Qt hands a large fill to its pool of threads and waits for it: the start-up's pictures and the first
// frame of every control are painted where they are drawn.
TEST_F(MainWindowTest, TheLoadAndTheFirstFrameHandNoFillToAnotherThread) {
    // Created before the load, so that it also watches the pictures drawn during it.
    PoolHandOverWatch watch;
    Form5& main = program().form<Form5>();
    platform::testing::ShowForTest(main);
    // grab() paints the window and its controls at once, without waiting for a paint event.
    main.grab();
    EXPECT_FALSE(watch.HandedOver());
}

class PlanFolder : public MainWindowTest {
protected:
    // Separate program and current folders; if they were one, the test could not tell in which of
    // them pl was made.
    PlanFolder() : MainWindowTest(true) {}
};

TEST_F(PlanFolder, IsCreatedInTheCurrentDirectory) {
    program().form<Form5>();
    EXPECT_TRUE(QFileInfo(CurrentFile("pl")).isDir());
    EXPECT_FALSE(QFileInfo::exists(ProgramFile("pl")));
}

// The name is already taken by a file, so no folder can be made; the load must go on and not
// replace it.
TEST_F(PlanFolder, AFileNamedPlIsLeftAsItIs) {
    QFile file(CurrentFile("pl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    program().form<Form5>();
    EXPECT_TRUE(QFileInfo(CurrentFile("pl")).isFile());
}

TEST_F(MainWindowTest, TheLoadRunAgainResetsTheSoundAndRereadsTheAppearance) {
    Form5& main = program().form<Form5>();
    // Everything the load may reset is first moved away from its starting value, so a step left
    // out of the second run shows up below.
    main.SoundMuted = 1;
    main.Image10.SetPicture(main.Image11[1].Picture());
    main.Shape3.SetBackColor(platform::RGB(10, 20, 30));
    main.Image2[3].SetVisible(false);
    main.SetLeft(module().OpenLeft);
    // Called directly, because asking the program for a form that is already loaded would not run
    // its load again.
    main.Form_Load();
    EXPECT_EQ(main.SoundMuted, 0);
    EXPECT_EQ(main.Image10.Picture().cacheKey(), main.Image11[0].Picture().cacheKey());
    // No colour is stored: the one on screen stays; the background follows the file.
    EXPECT_EQ(main.Shape3.BackColor(), platform::RGB(10, 20, 30));
    EXPECT_TRUE(main.Image2[3].Visible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

// --- Exit

// The exit button and a close of the window (by the user or the system) end the program alike.
struct ExitCase {
    const char* name;
    void (*close)(Form5&);
};

class MainWindowExit : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MainWindowExit, StopsTheTrackingAndEveryWindowSavesAsItCloses) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    // The tick of Timer2 starts the countdown on Timer1. Without a running countdown the later
    // check that the exit stops it would prove nothing.
    main.Timer2.Fire();
    ASSERT_TRUE(main.Timer1.Enabled());
    // size() gives 0 for a file that does not exist, so the comparison after the exit works
    // whether or not the load has already made the file.
    const qint64 timetableBytes = QFileInfo(ProgramFile("r.bzd")).size();
    const qint64 structureBytes = QFileInfo(ProgramFile("rr.bzd")).size();
    ASSERT_FALSE(QFileInfo::exists(ProgramFile("param.txt")));
    GetParam().close(main);
    EXPECT_FALSE(program().isLoaded<Form1>());
    EXPECT_FALSE(program().isLoaded<Form4>());
    EXPECT_FALSE(program().isLoaded<Form9>());
    EXPECT_FALSE(program().isLoaded<Form5>());
    // The structure window's unload restarts the tracking; the main window closes after it.
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_FALSE(main.Timer2.Enabled());
    EXPECT_FALSE(main.Timer3.Enabled());
    EXPECT_TRUE(program().QuitRequested());
    EXPECT_GT(QFileInfo(ProgramFile("r.bzd")).size(), timetableBytes);
    EXPECT_GT(QFileInfo(ProgramFile("rr.bzd")).size(), structureBytes);
    EXPECT_TRUE(QFileInfo::exists(ProgramFile("param.txt")));
    // The appearance window was never loaded: the settings file stays as the load's read left it.
    EXPECT_EQ(QFileInfo(ProgramFile("cl.bzd")).size(), 0);
}

// The lambdas capture nothing, so they convert to the plain function pointer that ExitCase holds.
INSTANTIATE_TEST_SUITE_P(Ways, MainWindowExit,
                         ::testing::Values(ExitCase{"exit_button", [](Form5& main) { main.ExitProgram(); }},
                                           ExitCase{"window_closed", [](Form5& main) { main.close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
