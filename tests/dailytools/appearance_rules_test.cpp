/*
 * Checks the rules behind the appearance window without opening it: which points of the palette
 * pick a colour, how a stored opacity is brought into range, which picture the background button
 * shows, and what the two drawn palettes contain. The picture tests sample single pixels, so they
 * fix the layout of the colours at chosen points.
 */
#include <gtest/gtest.h>

#include "dailytools/appearance.h"
#include "dailytools/appearance_pictures.h"
#include "platform/colour.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using namespace appearance;

struct PickCase {
    const char* name;
    double x, y;
    bool picks;
};

class PaletteBounds : public ::testing::TestWithParam<PickCase> {};

// Both edges are excluded on each axis, so x picks from 1 to 194 and y from 1 to 137; 0, 195 and
// 138 do not.
TEST_P(PaletteBounds, OnlyPointsStrictlyInsideTheBoxPick) {
    EXPECT_EQ(PicksColour(GetParam().x, GetParam().y, PaletteWidth, PaletteHeight), GetParam().picks);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PaletteBounds,
    ::testing::Values(PickCase{"first_column", 0, 60, false}, PickCase{"first_row", 60, 0, false},
                      PickCase{"corner", 0, 0, false}, PickCase{"second_row_and_column", 1, 1, true},
                      PickCase{"last_column_inside", 194, 60, true}, PickCase{"right_edge", 195, 60, false},
                      PickCase{"last_row_inside", 60, 137, true}, PickCase{"bottom_edge", 60, 138, false},
                      PickCase{"left_of_the_box", -3, 60, false}, PickCase{"above_the_box", 60, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpacityCase {
    const char* name;
    std::int16_t stored;
    int value;
};

class StoredOpacity : public ::testing::TestWithParam<OpacityCase> {};

// Values from 1 to 255 pass unchanged and anything else becomes 255. Zero and -40 therefore give
// the highest value, not the nearest one.
TEST_P(StoredOpacity, BecomesAScrollBarValue) {
    EXPECT_EQ(OpacityInRange(GetParam().stored), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredOpacity,
                         ::testing::Values(OpacityCase{"lowest", 1, 1}, OpacityCase{"middle", 128, 128},
                                           OpacityCase{"highest", 255, 255}, OpacityCase{"zero", 0, 255},
                                           OpacityCase{"negative", -40, 255},
                                           OpacityCase{"one_above", 256, 255},
                                           OpacityCase{"far_above", 32000, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundButton, ShowsTheHiddenPictureOnlyForOne) {
    EXPECT_EQ(BackgroundButtonPicture(1), 0);
    EXPECT_EQ(BackgroundButtonPicture(0), 1);
    EXPECT_EQ(BackgroundButtonPicture(2), 1);
    EXPECT_EQ(BackgroundButtonPicture(-1), 1);
}

TEST(Spectrum, HuesFadeToGreyAndTheLastColumnsAreAGreyScale) {
    const QImage spectrum = appearance_pictures::Spectrum();
    // The size is asserted first, because the pixels read below must lie inside the picture.
    ASSERT_EQ(spectrum.size(), QSize(PaletteWidth, PaletteHeight));
    const auto at = [&](int x, int y) { return platform::FromQColor(spectrum.pixelColor(x, y)); };
    EXPECT_EQ(at(0, 0), platform::RGB(255, 0, 0));
    // Hues run red, green, blue in equal thirds of the hue columns, at full strength in the top
    // row.
    EXPECT_EQ(at(SpectrumHueColumns / 3, 0), platform::RGB(0, 255, 0));
    EXPECT_EQ(at(2 * SpectrumHueColumns / 3, 0), platform::RGB(0, 0, 255));
    EXPECT_EQ(at(SpectrumHueColumns / 2, PaletteHeight - 1), platform::RGB(128, 128, 128));
    // The first column after the hues starts the grey scale, white at the top and black at the
    // bottom.
    EXPECT_EQ(at(SpectrumHueColumns, 0), platform::RGB(255, 255, 255));
    EXPECT_EQ(at(PaletteWidth - 1, PaletteHeight - 1), platform::RGB(0, 0, 0));
}

TEST(Honeycomb, HasAWhiteCentreAndIsLargerThanTheBox) {
    const QImage honeycomb = appearance_pictures::Honeycomb();
    EXPECT_EQ(honeycomb.size(), QSize(HoneycombWidth, HoneycombHeight));
    EXPECT_GT(honeycomb.width(), PaletteWidth);
    EXPECT_GT(honeycomb.height(), PaletteHeight);
    EXPECT_EQ(platform::FromQColor(honeycomb.pixelColor(96, 82)), platform::RGB(255, 255, 255));
}

}  // namespace
