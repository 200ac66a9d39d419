/*
 * Checks the arithmetic behind the sliders and the part bar without a window. A pointer position
 * is first brought into the slider's range, then tested for being taken, then turned into a lesson
 * count, length, break or start; in the other direction, a stored value becomes a bar's width and
 * colour. The part bar goes both ways as well, from minutes to segments and, after a drag or a new
 * lesson length, from segments to minutes. The cases sit on both sides of each step, where a wrong
 * rounding or comparison shows first.
 */
#include <gtest/gtest.h>

#include "structure/day_structure.h"
#include "structure/lesson_parts.h"
#include "structure/slider_formulas.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using Kind = TaggedValue::Kind;

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

struct TakenCase {
    const char* name;
    int button;
    float x;
    bool taken;
};
class SliderMoves : public ::testing::TestWithParam<TakenCase> {};
TEST_P(SliderMoves, AreTakenWithTheLeftButtonAloneInsideTheRange) {
    EXPECT_EQ(SliderTakesMove(GetParam().button, GetParam().x), GetParam().taken);
}
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SliderMoves,
    ::testing::Values(TakenCase{"at_45", 1, 45, false}, TakenCase{"above_45", 1, 45.5f, true},
                      TakenCase{"at_1600", 1, 1600, true}, TakenCase{"above_1600", 1, 1601, false},
                      TakenCase{"no_button", 0, 800, false}, TakenCase{"right_button", 2, 800, false},
                      TakenCase{"two_buttons", 3, 800, false}),
    kCaseName);

struct PointerXCase {
    const char* name;
    double pointer;
    float x;
};
class SliderPointer : public ::testing::TestWithParam<PointerXCase> {};
// Positions up to 45 become 46, the smallest whole value that a slider takes. 1590 becomes 1600
// because pixels are 15 twips apart: the next one, 1605, is past the range, and 1590 itself would
// stop one start short of the last.
TEST_P(SliderPointer, StandsForTheEndValuesAtTheOuterPixelsAndBeyond) {
    EXPECT_EQ(SliderPointerX(GetParam().pointer), GetParam().x);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, SliderPointer,
                         ::testing::Values(PointerXCase{"left_of_the_box", -300, 46},
                                           PointerXCase{"pixel_3", 45, 46}, PointerXCase{"pixel_4", 60, 60},
                                           PointerXCase{"pixel_105", 1575, 1575},
                                           PointerXCase{"pixel_106", 1590, 1600},
                                           PointerXCase{"right_of_the_box", 5000, 1600}),
                         kCaseName);

struct LessonsCase {
    const char* name;
    float x;
    int lessons;
};
class LessonsFormula : public ::testing::TestWithParam<LessonsCase> {};
// The count is one more than the whole steps of 214: 1497 holds 6 steps and gives 7, while 1498 is
// exactly 7 steps and gives 8.
TEST_P(LessonsFormula, StepsEvery214Twips) {
    EXPECT_EQ(LessonsPerDayAt(GetParam().x), GetParam().lessons);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, LessonsFormula,
                         ::testing::Values(LessonsCase{"x213", 213, 1}, LessonsCase{"x214", 214, 2},
                                           LessonsCase{"x1497", 1497, 7}, LessonsCase{"x1498", 1498, 8},
                                           LessonsCase{"x1600", 1600, 8}),
                         kCaseName);

struct MinutesCase {
    const char* name;
    float x;
    float minutes;
};
class LessonLengthFormula : public ::testing::TestWithParam<MinutesCase> {};
// Five minutes are the lowest value, with five more for each whole 140 twips. 1540 is 11 steps and
// gives 60, and the rest of the range up to 1600 adds no step.
TEST_P(LessonLengthFormula, StepsByFiveMinutesEvery140Twips) {
    EXPECT_EQ(LessonLengthAt(GetParam().x), TaggedValue::Single(GetParam().minutes));
}
INSTANTIATE_TEST_SUITE_P(Boundaries, LessonLengthFormula,
                         ::testing::Values(MinutesCase{"x139", 139, 5}, MinutesCase{"x140", 140, 10},
                                           MinutesCase{"x1000", 1000, 40}, MinutesCase{"x1540", 1540, 60},
                                           MinutesCase{"x1600", 1600, 60}),
                         kCaseName);

class BreakFormula : public ::testing::TestWithParam<MinutesCase> {};
// The rule is that of the lesson length with wider steps: 1540 is 7 steps of 220, so 40 minutes,
// and 1600 does not complete an eighth.
TEST_P(BreakFormula, StepsByFiveMinutesEvery220Twips) {
    EXPECT_EQ(BreakAt(GetParam().x), TaggedValue::Single(GetParam().minutes));
}
INSTANTIATE_TEST_SUITE_P(Boundaries, BreakFormula,
                         ::testing::Values(MinutesCase{"x219", 219, 5}, MinutesCase{"x220", 220, 10},
                                           MinutesCase{"x1540", 1540, 40}, MinutesCase{"x1600", 1600, 40}),
                         kCaseName);

// Hour and minute are tagged values because the minute changes its kind: on the full hour it is
// the text "00", which keeps both zeros when shown, and otherwise it is a number.
struct StartCase {
    const char* name;
    float x;
    TaggedValue hour;
    TaggedValue minute;
};
class StartFormula : public ::testing::TestWithParam<StartCase> {};
TEST_P(StartFormula, StepsAQuarterOfAnHourEvery50Twips) {
    const StartOfClasses start = StartAt(GetParam().x);
    EXPECT_EQ(start.hour, GetParam().hour);
    EXPECT_EQ(start.minute, GetParam().minute);
}
INSTANTIATE_TEST_SUITE_P(
    Boundaries, StartFormula,
    ::testing::Values(StartCase{"x46", 46, TaggedValue::Single(6), TaggedValue::Single(45)},
                      StartCase{"x50", 50, TaggedValue::Single(7), TaggedValue::Text("00")},
                      StartCase{"x100", 100, TaggedValue::Single(7), TaggedValue::Single(15)},
                      StartCase{"x1599", 1599, TaggedValue::Single(14), TaggedValue::Single(30)},
                      StartCase{"x1600", 1600, TaggedValue::Single(14), TaggedValue::Single(45)}),
    kCaseName);

// The formula takes no minutes, so 8:00 and 8:45 draw the same bar: ((8 - 7) * 4 + 1) * 50 + 77 =
// 327. The kind of the number must make no difference.
TEST(SliderBars, TheLoadedStartBarShowsOnlyTheHour) {
    EXPECT_EQ(SliderBarFor(StartBarValue(TaggedValue::Single(8))).width, 327);
    EXPECT_EQ(SliderBarFor(StartBarValue(TaggedValue::Integer(8))).width, 327);
}

// Sixty minutes are 55 above the lowest length, at 28 twips each 1540, plus the fixed 77. The
// lowest break has no length above 77 and is pure green, and it may be given as text.
TEST(SliderBars, LengthAndColourFollowTheValue) {
    const SliderBarLook longest = SliderBarFor(LessonLengthBarValue(TaggedValue::Single(60)));
    EXPECT_EQ(longest.width, 1540 + 77);
    EXPECT_EQ(longest.colour, platform::RGB(245, 10, 0));
    EXPECT_EQ(SliderBarFor(LessonsBarValue(8)).width, 1498 + 77);
    EXPECT_EQ(SliderBarFor(BreakBarValue(TaggedValue::Text("5"))).colour, platform::RGB(0, 255, 0));
}

// Hour 6 lies below the scale's origin and would give -73 by the formula, so the result is limited
// to a positive width and to the green of the lowest value.
TEST(SliderBars, AStartBeforeSevenDrawsAShortGreenBarInsideTheBox) {
    const SliderBarLook look = SliderBarFor(StartBarValue(TaggedValue::Single(6)));
    EXPECT_GT(look.width, 0);
    EXPECT_LE(look.width, 1645);
    EXPECT_EQ(look.colour, platform::RGB(0, 255, 0));
}

// The starting bar for the drag and minutes tests, built from the first-run defaults as a load
// would do it: 10, 25 and 10 minutes at 123 twips each.
PartBar FirstRunBar() {
    DaySettingsRecord day;
    BellScheduleRecord bells;
    ApplyFirstRunDefaults(day, bells);
    return PartBarFromMinutes(bells, MinuteScaleFor(day.LessonLength));
}

TEST(PartBar, TheFirstRunSplitsTheWholeBar) {
    const PartBar bar = FirstRunBar();
    EXPECT_EQ(bar.width, (std::array<float, 3>{1230, 3075, 1230}));
    EXPECT_EQ(bar.left, (std::array<float, 3>{0, 1230, 4305}));
}

struct ZoneCase {
    const char* name;
    float x;
    PartBarZone zone;
};
class PartBarZones : public ::testing::TestWithParam<ZoneCase> {};
// The two zones mirror each other on the 5535 twips of the bar: the first runs from above 145 to
// 1900, the second from above 3635 to 5390, and 5535 - 145 = 5390. The middle between them and
// both outer ends take no drag.
TEST_P(PartBarZones, LieNearTheInnerBoundaries) {
    EXPECT_EQ(PartBarZoneAt(GetParam().x), GetParam().zone);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, PartBarZones,
                         ::testing::Values(ZoneCase{"x145", 145, PartBarZone::Elsewhere},
                                           ZoneCase{"x146", 146, PartBarZone::FirstBoundary},
                                           ZoneCase{"x1900", 1900, PartBarZone::FirstBoundary},
                                           ZoneCase{"x1901", 1901, PartBarZone::Elsewhere},
                                           ZoneCase{"x3635", 3635, PartBarZone::Elsewhere},
                                           ZoneCase{"x3636", 3636, PartBarZone::SecondBoundary},
                                           ZoneCase{"x5390", 5390, PartBarZone::SecondBoundary},
                                           ZoneCase{"x5391", 5391, PartBarZone::Elsewhere}),
                         kCaseName);

// Part III stays where it is. Part II becomes 3350 wide and ends at 4350, 45 past the place where
// part III begins.
TEST(PartBar, DraggingTheFirstBoundaryTo1000WidensPartTwoToTheEnd) {
    PartBar bar = FirstRunBar();
    DragPartBar(bar, PartBarZone::FirstBoundary, 1000);
    EXPECT_EQ(bar.width[0], 1000);
    EXPECT_EQ(bar.left[1], 1000);
    EXPECT_EQ(bar.width[1], 5535 - 1000 - 1230 + 45);
    EXPECT_EQ(bar.left[2], 4305);
    EXPECT_EQ(bar.width[2], 1230);
}

// Part II now ends at the pointer, 2770 wide from its unchanged left edge, and part III takes the
// rest of the bar plus 45, which is 1580.
TEST(PartBar, DraggingTheSecondBoundaryMovesPartThree) {
    PartBar bar = FirstRunBar();
    DragPartBar(bar, PartBarZone::SecondBoundary, 4000);
    EXPECT_EQ(bar.width[1], 4000 - 1230);
    EXPECT_EQ(bar.left[2], 4000);
    EXPECT_EQ(bar.width[2], 5535 - 4000 + 45);
}

TEST(LessonParts, AFortyMinuteLessonKeepsTheWidthsAndGivesEightTwentyFourAndEight) {
    BellScheduleRecord bells;
    const TaggedValue length = TaggedValue::Single(40);
    const TaggedValue scale = MinuteScaleFor(length);
    EXPECT_EQ(scale, TaggedValue::Single(138));
    // The segments passed in are still those of a 45-minute lesson. The new scale alone turns them
    // into minutes: 1230 / 138 is 8.9, cut to 8 for both outer parts, and the middle gets the
    // remaining 24.
    UpdateLessonParts(bells, length, FirstRunBar(), scale);
    EXPECT_EQ(bells.PartMinutes[1], TaggedValue::Single(8));
    EXPECT_EQ(bells.PartMinutes[2], TaggedValue::Single(8));
    EXPECT_EQ(bells.PartMinutes[3], TaggedValue::Single(24));
    // The next load builds the segments anew from the whole minutes.
    const PartBar rebuilt = PartBarFromMinutes(bells, scale);
    EXPECT_EQ(rebuilt.width, (std::array<float, 3>{1104, 3312, 1104}));
}

// The kind of the lesson length carries through the calculation: a double gives a double scale and
// double minutes, where the 40-minute test above gives singles.
TEST(LessonParts, TheFirstRunScaleIsADoubleAndTheMinutesBecomeNumbers) {
    BellScheduleRecord bells;
    const TaggedValue scale = MinuteScaleFor(TaggedValue::Double(45));
    EXPECT_EQ(scale, TaggedValue::Double(123));
    UpdateLessonParts(bells, TaggedValue::Double(45), FirstRunBar(), scale);
    EXPECT_EQ(bells.PartMinutes[1], TaggedValue::Double(10));
    EXPECT_EQ(bells.PartMinutes[3], TaggedValue::Double(25));
}

}  // namespace
