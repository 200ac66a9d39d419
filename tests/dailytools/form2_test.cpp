/*
 * Drives the appearance window, where the user picks a theme colour from a palette, an opacity on
 * a scroll bar and whether the background shows. Most tests start the program through the fixture,
 * act by pointer at window coordinates and then look at the theme colour, the preview, the main
 * window and the faked window system. Changes act on the running program at once but reach cl.bzd
 * only when the window unloads, so the tests on storage unload it first, and those on the next
 * start then call Restart. The records of that file are the state shared between two starts.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "appearance_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using daily_tools_testing::AppearanceTest;
namespace points = main_window_points;

// --- Picking the colour

struct PressCase {
    const char* name;
    int x, y;  // pixels of the palette
    // False for a point in column 0 or row 0, which the palette shows but does not pick from.
    bool picks;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PalettePress : public AppearanceTest, public ::testing::WithParamInterface<PressCase> {};

// The theme colour is set from outside first, so the preview has something to catch up with. A
// press at (0, 40) picks nothing, yet Shape2 must turn to RGB(10, 20, 30), because every press
// repaints the preview from the theme colour. Only a press that picks captures the pointer.
TEST_P(PalettePress, PicksStrictlyInsideAndShowsTheThemeColourInThePreview) {
    Form2& form = StartWithAppearance();
    const platform::Colour before = platform::RGB(10, 20, 30);
    SetThemeColour(program(), before);
    platform::testing::PressAt(form, PaletteX(GetParam().x), PaletteY(GetParam().y));
    const platform::Colour expected = GetParam().picks ? SpectrumAt(GetParam().x, GetParam().y) : before;
    EXPECT_EQ(Theme(), expected);
    EXPECT_EQ(form.Shape2.BackColor(), expected);
    EXPECT_EQ(fakes.windows.captured, GetParam().picks ? &form.picPalette : nullptr);
}

// The two refused points lie on the left and top borders, and (1, 40) is the first column that
// picks. On the far side the bounds are inclusive: (194, 137) still picks.
INSTANTIATE_TEST_SUITE_P(Points, PalettePress,
                         ::testing::Values(PressCase{"first_column", 0, 40, false},
                                           PressCase{"first_row", 40, 0, false},
                                           PressCase{"second_column", 1, 40, true},
                                           PressCase{"grey_scale", 185, 60, true},
                                           PressCase{"last_pixel", 194, 137, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picking press captures the pointer, so later moves go to the palette wherever they happen. It
// picks at (120, 100) and then ignores the points outside, which leaves that colour as the last
// one.
TEST_F(AppearanceTest, ADragFromInsideToOutsideKeepsTheLastColourPickedInside) {
    Form2& form = StartWithAppearance();
    platform::testing::PressAt(form, PaletteX(20), PaletteY(20));
    ASSERT_EQ(Theme(), SpectrumAt(20, 20));
    platform::testing::MoveTo(form, PaletteX(120), PaletteY(100), Qt::LeftButton);
    EXPECT_EQ(Theme(), SpectrumAt(120, 100));
    // Beyond the right edge lies the scroll bar, beyond the top the palette captions: the held pointer
    // still reports to the palette, which picks nothing there.
    platform::testing::MoveTo(form, 3060, PaletteY(100), Qt::LeftButton);
    // Window height 100 is above the palette, so this move leaves through the top as the one
    // before left through the right side.
    platform::testing::MoveTo(form, PaletteX(50), 100, Qt::LeftButton);
    EXPECT_EQ(Theme(), SpectrumAt(120, 100));
    EXPECT_EQ(form.Shape2.BackColor(), SpectrumAt(120, 100));
    platform::testing::ReleaseAt(form, PaletteX(50), 100);
    // The release must end the capture even when it happens outside the palette, or the pointer
    // would stay bound to it.
    EXPECT_EQ(fakes.windows.captured, nullptr);
}

// The button is checked before anything else: the empty list of pixel reads shows that the palette
// did not even look up a colour, and no capture was taken that a release would have to end.
TEST_F(AppearanceTest, TheRightOrMiddleButtonPicksNothing) {
    Form2& form = StartWithAppearance();
    const platform::Colour before = Theme();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        platform::testing::PressAt(form, PaletteX(60), PaletteY(60), button);
        platform::testing::MoveTo(form, PaletteX(70), PaletteY(70), button);
        platform::testing::ReleaseAt(form, PaletteX(70), PaletteY(70), button);
    }
    EXPECT_EQ(Theme(), before);
    EXPECT_TRUE(fakes.windows.pixelReads.empty());
    EXPECT_EQ(fakes.windows.captured, nullptr);
}

TEST_F(AppearanceTest, APixelThatCannotBeReadLeavesTheColour) {
    Form2& form = StartWithAppearance();
    SetThemeColour(program(), platform::RGB(1, 2, 3));
    // Given in palette pixels, the same point that the press below converts to window coordinates.
    fakes.windows.unreadablePixels.insert({30, 30});
    platform::testing::PressAt(form, PaletteX(30), PaletteY(30));
    // A failed read must not be taken for a colour. The theme keeps its value, and the preview
    // still follows the theme.
    EXPECT_EQ(Theme(), platform::RGB(1, 2, 3));
    EXPECT_EQ(form.Shape2.BackColor(), platform::RGB(1, 2, 3));
}

// The two labels work as a pair of tabs, where a border style of 1 marks the chosen palette.
// Picking reads whichever picture is on show, so the same pixel position can give another colour
// after a switch.
TEST_F(AppearanceTest, TheOrdinaryColoursPaletteIsPickedFromTooAndEveryLoadShowsTheSpectrum) {
    Form2& form = StartWithAppearance();
    platform::testing::ClickAt(form, 1200, 120);  // Label3
    EXPECT_EQ(form.Label3.BorderStyle(), 1);
    EXPECT_EQ(form.Label2.BorderStyle(), 0);
    platform::testing::PressAt(form, PaletteX(96), PaletteY(82));  // the white centre cell
    EXPECT_EQ(Theme(), platform::RGB(255, 255, 255));
    platform::testing::PressAt(form, PaletteX(96), PaletteY(30));
    // The expected colour comes from the picture itself, so the test holds for its real pixels and
    // not for a copied number.
    EXPECT_EQ(Theme(), platform::FromQColor(appearance_pictures::Honeycomb().pixelColor(96, 30)));
    platform::testing::ClickAt(form, 400, 120);  // Label2
    EXPECT_EQ(form.Label2.BorderStyle(), 1);
    EXPECT_EQ(form.Label3.BorderStyle(), 0);
    // Equal cache keys mean that both controls hold the same picture, which is cheaper and
    // stricter than comparing pixels.
    EXPECT_EQ(form.picPalette.Picture().cacheKey(), form.Picture1.Picture().cacheKey());
}

// --- Reset and the colours stored

TEST_F(AppearanceTest, TheResetTakesTheMenuBarColourAtOnceAndTheNextStartAppliesIt) {
    // The reset changes the theme colour but does not repaint the preview, which keeps the colour
    // picked before. Unloading then stores the system colour itself, not the RGB value it stands
    // for at that moment.
    Form2& form = StartWithAppearance();
    platform::testing::PressAt(form, PaletteX(40), PaletteY(40));
    platform::testing::ReleaseAt(form, PaletteX(40), PaletteY(40));
    const platform::Colour picked = Theme();
    platform::testing::ClickAt(form, 1990, 150);  // Label1, the reset area around the green mark
    EXPECT_EQ(Theme(), platform::SystemColour::MenuBar);
    EXPECT_EQ(form.Shape2.BackColor(), picked);
    program().unload<Form2>();
    // Both sides are compared as unsigned 32-bit patterns.
    EXPECT_EQ(std::uint32_t(Record32(ThemeColourRecord)), platform::SystemColour::MenuBar);
    Restart();
    EXPECT_EQ(program().form<Form5>().Shape3.BackColor(), platform::SystemColour::MenuBar);
}

// RGB(0, 0, 0) is the number 0, and a start that reads 0 from the record shows the design's white.
// Black therefore lasts only until the program ends. A change to how 0 is read would also change
// what a file without a chosen colour gives.
TEST_F(AppearanceTest, APickedBlackIsStoredAsZeroAndTheNextStartShowsTheDesignWhite) {
    Form2& form = StartWithAppearance();
    platform::testing::PressAt(form, PaletteX(190), PaletteY(137));
    ASSERT_EQ(Theme(), platform::RGB(0, 0, 0));
    program().unload<Form2>();
    EXPECT_EQ(Record32(ThemeColourRecord), 0);
    Restart();
    EXPECT_EQ(program().form<Form5>().Shape3.BackColor(), platform::RGB(255, 255, 255));
}

// --- Background and opacity

TEST_F(AppearanceTest, TheBackgroundButtonSwitchesAtOnceAndTheFileGetsItAtTheClose) {
    Form2& form = StartWithAppearance();
    Form5& main = Main();
    // The button's picture tells the state: Image2[1] while the background shows, Image2[0] while
    // it is hidden.
    ASSERT_EQ(form.Image1.Picture().cacheKey(), form.Image2[1].Picture().cacheKey());
    const QByteArray settings = ReadProgramFile("cl.bzd");
    platform::testing::ClickAt(form, 2370, 130);  // Image1, over the preview
    EXPECT_FALSE(main.Image2[3].Visible());
    EXPECT_EQ(module().BackgroundHidden, 1);
    EXPECT_EQ(form.Image1.Picture().cacheKey(), form.Image2[0].Picture().cacheKey());
    // The file is compared whole, so a click that wrote any record early would fail here.
    EXPECT_EQ(ReadProgramFile("cl.bzd"), settings);
    platform::testing::ClickAt(form, 2370, 130);
    EXPECT_TRUE(main.Image2[3].Visible());
    EXPECT_EQ(module().BackgroundHidden, 0);
    // The third click leaves the background hidden. After an even number the stored flag would be
    // 0, the same as before the test.
    platform::testing::ClickAt(form, 2370, 130);
    program().unload<Form2>();
    EXPECT_EQ(Record16(BackgroundHiddenRecord), 1);
    Restart();
    EXPECT_FALSE(program().form<Form5>().Image2[3].Visible());
}

// The value 1 shows that a small opacity is taken as it is and not replaced by the default 255. It
// is followed from the scroll bar to the window system, into the record at the unload, and back to
// both after a restart.
TEST_F(AppearanceTest, OpacityOneIsAppliedStoredAndAppliedAtTheNextStart) {
    Form2& form = StartWithAppearance();
    Form5& main = Main();
    EXPECT_EQ(form.VScroll1.Value(), 255);
    form.VScroll1.SetValue(1);
    EXPECT_EQ(fakes.windows.alpha[&main], 1);
    program().unload<Form2>();
    EXPECT_EQ(Record16(OpacityRecord), 1);
    Restart();
    // The fake keeps the alpha per window, so the main window has to be fetched again after the
    // restart.
    Form5& again = program().form<Form5>();
    EXPECT_EQ(fakes.windows.alpha[&again], 1);
    EXPECT_EQ(program().form<Form2>().VScroll1.Value(), 1);
}

// Each activation reads the opacity back, so a value that was only set on the scroll bar is lost
// when the user goes to another window and returns. Here 90 becomes 255 again on the scroll bar
// and on the main window.
TEST_F(AppearanceTest, AnActivationUndoesAnOpacityNotYetSaved) {
    Form2& form = StartWithAppearance();
    form.VScroll1.SetValue(90);
    // Another window has to come to the front first, so that showing the form again activates it.
    program().show<Form9>();
    program().Show(form);
    EXPECT_EQ(form.VScroll1.Value(), 255);
    EXPECT_EQ(fakes.windows.alpha[&Main()], 255);
}

struct DamagedOpacityCase {
    const char* name;
    // Signed and 16 bits wide like the record, so a file can hold values outside 0 to 255.
    std::int16_t stored;
    int shown;
};

void PrintTo(const DamagedOpacityCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedOpacity : public AppearanceTest, public ::testing::WithParamInterface<DamagedOpacityCase> {};

// The file is written before the start, since the stored opacity is read while the windows load.
// Unloading without touching the scroll bar writes the corrected value back, so a damaged record
// is repaired by one open and close.
TEST_P(DamagedOpacity, ComesIntoRangeAsTheMainWindowShowsItAndIsStoredSo) {
    WriteAppearance(ProgramFile("cl.bzd"), Appearance{0, GetParam().stored, 0});
    Form2& form = StartWithAppearance();
    EXPECT_EQ(form.VScroll1.Value(), GetParam().shown);
    program().unload<Form2>();
    EXPECT_EQ(Record16(OpacityRecord), GetParam().shown);
}

// A value out of range becomes 255 on either side and is not moved to the nearest bound: -7 gives
// 255, not 0.
INSTANTIATE_TEST_SUITE_P(Stored, DamagedOpacity,
                         ::testing::Values(DamagedOpacityCase{"negative", -7, 255},
                                           DamagedOpacityCase{"above_255", 400, 255},
                                           DamagedOpacityCase{"in_range", 77, 77}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Saving

TEST_F(AppearanceTest, ACloseWithoutChangesRewritesRecordsOneTwoAndFourAndLeavesTheLanguage) {
    UseUkrainian();
    StartWithAppearance();
    platform::testing::ClickAt(program().form<Form2>(), 1200, 120);  // a palette choice is not stored
    program().unload<Form2>();
    // The design white, the opacity 255 that a missing record gives, the background shown; record 3 as it
    // was.
    QByteArray expected(122, '\0');
    // Records start 40 bytes apart: the colour at 0, the opacity at 40, record 3 at 80 and the
    // background flag at 120. The 122 bytes thus end with that two-byte flag. White takes three
    // bytes of 0xFF, and the opacity 255 is 0xFF followed by a zero byte.
    expected[0] = char(0xFF);
    expected[1] = char(0xFF);
    expected[2] = char(0xFF);
    expected[40] = char(0xFF);
    expected[80] = 1;
    const QByteArray bytes = ReadProgramFile("cl.bzd");
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.left(expected.size()).toHex(' '), expected.toHex(' '));
    // The file may be longer than the four records need, but whatever follows must be zero bytes.
    EXPECT_EQ(bytes.mid(expected.size()).count('\0'), bytes.size() - expected.size());
}

TEST_F(AppearanceTest, AFileThatCannotBeWrittenIsReportedOnceAndTheWindowStillCloses) {
    Form2& form = StartWithAppearance();
    QFile::remove(ProgramFile("cl.bzd"));
    QDir().mkpath(ProgramFile("cl.bzd"));  // a folder where the file should be
    // Counted beforehand, so that a message shown during the start does not disturb the check for
    // exactly one new one.
    const std::size_t before = fakes.messages.shown.size();
    program().Unload(form);
    // A failed save must not keep the window open, or the user could not leave it.
    EXPECT_FALSE(program().isLoaded<Form2>());
    ASSERT_EQ(fakes.messages.shown.size(), before + 1);
    EXPECT_EQ(fakes.messages.shown.back().prompt,
              QString::fromUtf8("Не удалось сохранить файл cl.bzd. Изменения не записаны."));
}

// --- The window beside the main window

TEST_F(AppearanceTest, TheButtonOpensTheMainWindowAndShowsTheWindowTopmostToItsRight) {
    Form5& main = StartSchoolDay();
    ASSERT_EQ(main.Left(), module().DockedLeft);
    Form2& form = OpenAppearance(main);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    EXPECT_TRUE(form.Visible());
    // The gap of 75 twips is five pixels at 15 twips per pixel.
    EXPECT_EQ(form.Left(), main.Left() + main.Width() + 75);
    // Top is the main window's; the window system may shift a framed tool window by its frame.
    EXPECT_NEAR(form.Top(), main.Top(), 2 * platform::kTwipsPerPixel);
    EXPECT_NE(std::find(fakes.windows.topmost.begin(), fakes.windows.topmost.end(), &form),
              fakes.windows.topmost.end());
    EXPECT_EQ(form.Caption(), "=");
}

struct LanguageCase {
    const char* name;
    bool ukrainian;
    const char* caption;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class OrdinaryCaption : public AppearanceTest, public ::testing::WithParamInterface<LanguageCase> {};

// The caption is chosen at load only. The click switches the program's language while the window
// is open, and the label must keep the word it was loaded with.
TEST_P(OrdinaryCaption, IsSetAtLoadAndKeptThroughALanguageSwitch) {
    if (GetParam().ukrainian) UseUkrainian();
    Form2& form = StartWithAppearance();
    EXPECT_EQ(form.Label3.Caption(), QString::fromUtf8(GetParam().caption));
    Click(Main(), points::LanguageSwitch);
    EXPECT_EQ(form.Label3.Caption(), QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Languages, OrdinaryCaption,
                         ::testing::Values(LanguageCase{"russian", false, "обычные"},
                                           LanguageCase{"ukrainian", true, "звичайні"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refresh reads the file again and applies it to the main window, but leaves this window's
// scroll bar alone. The bar stays at 60 while the main window goes back to 200. At the close the
// colour and the background are stored from the program's state, now the old values, while the
// opacity comes from the scroll bar, so 60 is what the file gets.
TEST_F(AppearanceTest, ARefreshUndoesTheUnsavedBackgroundAndTheCloseStoresTheScrollBarsOpacity) {
    WriteAppearance(ProgramFile("cl.bzd"), Appearance{0x00336699, 200, 0});
    Form2& form = StartWithAppearance();
    Form5& main = Main();
    platform::testing::ClickAt(form, 2370, 130);  // background hidden
    platform::testing::PressAt(form, PaletteX(40), PaletteY(40));
    platform::testing::ReleaseAt(form, PaletteX(40), PaletteY(40));
    form.VScroll1.SetValue(60);
    Click(main, points::RefreshCommand);
    EXPECT_TRUE(main.Image2[3].Visible());
    EXPECT_EQ(Theme(), platform::Colour(0x00336699));
    EXPECT_EQ(fakes.windows.alpha[&main], 200);
    EXPECT_EQ(form.VScroll1.Value(), 60);
    program().unload<Form2>();
    EXPECT_EQ(Record32(ThemeColourRecord), 0x00336699);
    EXPECT_EQ(Record16(OpacityRecord), 60);
    EXPECT_EQ(Record16(BackgroundHiddenRecord), 0);
}

}  // namespace
