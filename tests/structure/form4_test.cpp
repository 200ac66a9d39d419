/*
 * Tests the structure window as a whole: the sliders' handlers are called with made-up mouse
 * events, and the labels, bars and stored settings are compared with values worked out by hand. A
 * move changes the shared settings of the module, from which the bell times, part minutes and
 * visible rows follow. Some shown values are refreshed by the move itself and others at the next
 * load or activation, and several tests pin down which. Those tests unload the window and load it
 * again, or show another window in between.
 */
#include <gtest/gtest.h>

#include "mainwindow/form5.h"
#include "record_bytes.h"
#include "structure/form4.h"
#include "support/case_names.h"
#include "support/qm_test.h"
#include "timetable/form1.h"
#include "timetable/grid_layout.h"

namespace {

using qm_cases::PrintTo;

using platform::MouseEvent;
namespace rb = record_bytes;

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

MouseEvent Left(double x) {
    return MouseEvent{.button = platform::LeftButton, .x = x, .y = 80};
}
MouseEvent NoButton(double x) {
    return MouseEvent{.button = 0, .x = x, .y = 80};
}

// The window is loaded by the first call of form(), so whatever a test needs in the file or the
// language must be set before that call. After an unload and CollectUnloaded, the next call loads
// it anew.
class StructureWindow : public QmTest {
protected:
    Form4& form() { return program().form<Form4>(); }
    int ShownRows() {
        int shown = 0;
        // isVisibleTo asks whether the label would show if the window did, so the count also works
        // while the window is loaded but not on screen.
        for (int k = 0; k <= 7; ++k) shown += form().Label15[k].isVisibleTo(&form()) ? 1 : 0;
        return shown;
    }
    std::array<double, 3> Widths() {
        return {form().Shape4[0].Width(), form().Shape4[1].Width(), form().Shape4[2].Width()};
    }
};

TEST_F(StructureWindow, AFirstRunShowsEightLessonsAndTheWholePartBar) {
    Form4& f = form();
    EXPECT_EQ(f.Label15[0].Caption(), "9:00");
    // Eight lessons of 45 minutes and seven breaks of 5 make 395 minutes, which after 9:00 is
    // 15:35.
    EXPECT_EQ(f.Label16[7].Caption(), "15:35");
    EXPECT_EQ(ShownRows(), 8);
    // The bar is 5535 twips for 45 minutes, 123 twips a minute. Parts of 10, 25 and 10 minutes
    // give 1230, 3075 and 1230, which fill the bar exactly.
    EXPECT_EQ(Widths(), (std::array<double, 3>{1230, 3075, 1230}));
    EXPECT_EQ(f.Shape4[1].Left(), 1230);
    EXPECT_EQ(f.Shape4[2].Left(), 4305);
    EXPECT_EQ(f.Label13.Caption(), "9:00");
    EXPECT_EQ(f.Label9[0].Caption(), "10");
    EXPECT_EQ(f.Label9[1].Caption(), "25");
    EXPECT_EQ(f.Frame1.Height(), 3425);
    EXPECT_EQ(program().state<Form4State>().MinuteScale, TaggedValue::Double(123));
    // The timetable is loaded to grey out its unused rows.
    EXPECT_TRUE(program().isLoaded<Form1>());
    EXPECT_EQ(f.Caption(), QString::fromUtf8("Структура"));
}

TEST_F(StructureWindow, TheLoadedSlidersShowTheSettings) {
    Form4& f = form();
    // A loaded bar is 77 twips plus the steps above the slider's lowest value: 7 steps of 214 for
    // 8 lessons, 40 minutes above 5 at 28 twips each for the length, and none for a break of 5.
    EXPECT_EQ(f.Shape1.Width(), 7 * 214 + 77);
    EXPECT_EQ(f.Shape2.Width(), 40 * 28 + 77);
    EXPECT_EQ(f.Shape5.Width(), 527);  // 9:00: ((9 - 7) * 4 + 1) * 50 + 77
    EXPECT_EQ(f.Shape3[6].Width(), 77);
    EXPECT_EQ(f.Shape1.BackColor(), platform::RGB(238, 17, 0));
}

TEST_F(StructureWindow, AStoredStartBeforeSevenLoadsWithItsBarInsideTheBox) {
    // Eight zero-filled records precede the day settings in the ninth. That record holds the start
    // hour and minute, the lesson length and a bare 16-bit lesson count without a kind tag, and it
    // ends after these 20 bytes.
    WriteProgramFile("rr.bzd", QByteArray(8 * 450, '\0') +
                                   rb::Join({rb::Single(6), rb::Single(45), rb::Single(45), rb::Le16(8)}));
    Form4& f = form();
    EXPECT_EQ(f.Label13.Caption(), "6:45");
    EXPECT_EQ(f.Label15[0].Caption(), "6:45");
    // By the formula for 9:00, hour 6 would give ((6 - 7) * 4 + 1) * 50 + 77 = -73, so the bar
    // must be kept from going negative.
    EXPECT_GT(f.Shape5.Width(), 0);
    EXPECT_LE(f.Shape5.Left() + f.Shape5.Width(), f.Picture5.Width());
}

struct LessonsCase {
    const char* name;
    double x;
    int lessons;
};
class LessonsSlider : public StructureWindow, public ::testing::WithParamInterface<LessonsCase> {};
TEST_P(LessonsSlider, SetsTheLessonsShowsTheirRowsAndCutsTheBreakRows) {
    form().Picture1_MouseMove(Left(700));  // 4 lessons first, so that every case changes something
    form().Picture1_MouseMove(Left(GetParam().x));
    const int n = GetParam().lessons;
    EXPECT_EQ(module().DaySettings.LessonsPerDay, n);
    EXPECT_EQ(form().Label1.Caption(), QString::number(n));
    EXPECT_EQ(ShownRows(), n);
    EXPECT_EQ(form().Frame1.Height(), n * 300 + 1025);
    // While dragged, the bar ends at the pointer itself and not at a step: one lesson at 213 twips
    // draws 213, where a fresh load would draw 77.
    EXPECT_EQ(form().Shape1.Width(), GetParam().x);
    // With 8 lessons the last one starts seven lessons and breaks of 50 minutes after 9:00, at
    // 14:50. Rows without a lesson hold "0".
    EXPECT_EQ(form().Label15[7].Caption(), n == 8 ? "14:50" : "0");
    // The timetable covers its rows beyond the new number of lessons.
    EXPECT_EQ(program().form<Form1>().Shape7.Height(), timetable::RowCoverPitch * n);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, LessonsSlider,
                         ::testing::Values(LessonsCase{"x213", 213, 1}, LessonsCase{"x214", 214, 2},
                                           LessonsCase{"x1600", 1600, 8}),
                         kCaseName);

// The range is open at 45 and closed at 1600, so 1601 and 45 are the nearest whole values outside
// it. Button 3 is left and right held together, which must not count as the left button.
TEST_F(StructureWindow, ALessonsMoveOutsideTheRangeOrWithoutTheLeftButtonAloneChangesNothing) {
    Form4& f = form();
    f.Picture1_MouseMove(Left(700));
    const double width = f.Shape1.Width();
    f.Picture1_MouseMove(Left(1601));
    f.Picture1_MouseMove(Left(45));
    f.Picture1_MouseMove(NoButton(200));
    f.Picture1_MouseMove(MouseEvent{.button = 3, .x = 200});
    f.Picture1_MouseMove(MouseEvent{.button = platform::RightButton, .x = 200});
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 4);
    EXPECT_EQ(f.Shape1.Width(), width);
}

TEST_F(StructureWindow, APointerDraggedOverTheLessonsSliderReachesIt) {
    Form4& f = program().show<Form4>();
    platform::testing::ShowForTest(f);
    // The slider lies over the frame's colour layer and picture: 500 twips into it is 3 lessons.
    const double x = 120 + 2160 + 500;
    const double y = 120 + 720 + 80;
    EXPECT_EQ(platform::testing::ControlAt(f, x, y), "Picture1");
    platform::testing::PressAt(f, x, y);
    EXPECT_EQ(f.Picture1.MousePointer(), platform::Pointer::SizeWE);
    // The press is checked for the pointer shape and the value after this move. The move goes to
    // the same point, so it needs no distance to count.
    platform::testing::MoveTo(f, x, y, Qt::LeftButton);
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 3);
    platform::testing::ReleaseAt(f, x, y);
    EXPECT_EQ(f.Picture1.MousePointer(), platform::Pointer::Custom);
}

struct LengthCase {
    const char* name;
    double x;
    float minutes;
    const char* firstEnd;
};
class LessonLengthSlider : public StructureWindow, public ::testing::WithParamInterface<LengthCase> {};
TEST_P(LessonLengthSlider, SetsTheLengthKeepsTheSegmentsAndRecomputesTheParts) {
    form().Picture2_MouseMove(Left(GetParam().x));
    const TaggedValue length = TaggedValue::Single(GetParam().minutes);
    EXPECT_EQ(module().DaySettings.LessonLength, length);
    EXPECT_EQ(form().Label3.Caption(), length.text());
    EXPECT_EQ(Widths(), (std::array<double, 3>{1230, 3075, 1230}));
    const TaggedValue scale = IntegerPart(5535 / length);
    EXPECT_EQ(program().state<Form4State>().MinuteScale, scale);
    const TaggedValue partI = IntegerPart(TaggedValue::Single(1230) / scale);
    EXPECT_EQ(module().BellSchedule.PartMinutes[1], partI);
    EXPECT_EQ(module().BellSchedule.PartMinutes[3], length - partI - partI);
    EXPECT_EQ(form().Label16[0].Caption(), GetParam().firstEnd);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, LessonLengthSlider,
                         ::testing::Values(LengthCase{"x139", 139, 5, "9:05"},
                                           LengthCase{"x140", 140, 10, "9:10"},
                                           LengthCase{"x1540", 1540, 60, "10:00"}),
                         kCaseName);

// For 40 minutes the scale is 138, the whole part of 138.375, and 1230 / 138 gives 8 whole
// minutes. The next load multiplies back: 8 * 138 = 1104 and 24 * 138 = 3312. These add up to
// 5520, so rounding leaves the bar 15 twips shorter than 5535.
TEST_F(StructureWindow, FortyMinuteLessonsGivePartsOfEightTwentyFourAndEightAndNarrowerSegmentsNextTime) {
    form().Picture2_MouseMove(Left(1000));
    EXPECT_EQ(form().Label9[0].Caption(), "8");
    EXPECT_EQ(form().Label9[1].Caption(), "24");
    EXPECT_EQ(form().Label9[2].Caption(), "8");
    EXPECT_EQ(Widths(), (std::array<double, 3>{1230, 3075, 1230}));
    program().unload<Form4>();
    program().CollectUnloaded();
    EXPECT_EQ(Widths(), (std::array<double, 3>{1104, 3312, 1104}));
    EXPECT_EQ(form().Shape4[2].Left(), 1104 + 3312);
}

// secondStart holds the start of the fourth lesson, the first one that the changed break moves.
struct BreakCase {
    const char* name;
    double x;
    float minutes;
    const char* secondStart;
};
class BreakSlider : public StructureWindow, public ::testing::WithParamInterface<BreakCase> {};
TEST_P(BreakSlider, SetsTheBreakAfterItsLessonAndMovesTheLessonsAfterIt) {
    // Slider 2 counts from zero and belongs to the break after lesson 3. That lesson ends at
    // 11:25, so a break of 5 puts the fourth at 11:30 and one of 40 at 12:05.
    form().Picture3_MouseMove(2, Left(GetParam().x));
    EXPECT_EQ(module().BellSchedule.BreakAfter[3], TaggedValue::Single(GetParam().minutes));
    EXPECT_EQ(form().Label4[2].Caption(), QString::number(GetParam().minutes));
    EXPECT_EQ(form().Label15[3].Caption(), GetParam().secondStart);
    // The slider before it must keep its own break.
    EXPECT_EQ(form().Label4[1].Caption(), "5");
}
INSTANTIATE_TEST_SUITE_P(Boundaries, BreakSlider,
                         ::testing::Values(BreakCase{"x219", 219, 5, "11:30"},
                                           BreakCase{"x220", 220, 10, "11:35"},
                                           BreakCase{"x1540", 1540, 40, "12:05"}),
                         kCaseName);

// Fewer lessons reset the breaks after them at once, but their labels and bars show it only at the next
// load.
TEST_F(StructureWindow, FiveLessonsResetTheLaterBreaksWhichTheirSlidersShowAtTheNextLoad) {
    form().Picture3_MouseMove(5, Left(1100));  // 30 minutes after lesson 6
    form().Picture1_MouseMove(Left(900));      // 5 lessons
    for (int lesson = 6; lesson <= 8; ++lesson)
        EXPECT_EQ(module().BellSchedule.BreakAfter[lesson], TaggedValue::Integer(5)) << lesson;
    // Lesson 5 is the last one kept, so its break is untouched and still the text of the first
    // run, while the reset ones are integers.
    EXPECT_EQ(module().BellSchedule.BreakAfter[5], TaggedValue::Text("5"));
    EXPECT_EQ(form().Label4[5].Caption(), "30");
    EXPECT_EQ(form().Shape3[5].Width(), 1100);
    program().unload<Form4>();
    program().CollectUnloaded();
    EXPECT_EQ(form().Label4[5].Caption(), "5");
    EXPECT_EQ(form().Shape3[5].Width(), 77);
    EXPECT_EQ(form().Frame1.Height(), 5 * 300 + 1025);
}

TEST_F(StructureWindow, MovingOverABreakSliderWithoutAButtonRecomputesTheBellTimesOnly) {
    Form4& f = form();
    // The break is changed behind the slider's back, so the tests below can tell what a move
    // without a button refreshes: the second lesson moves from 9:50 to 10:00, but the label and
    // bar keep showing 5.
    module().BellSchedule.BreakAfter[1] = TaggedValue::Single(15);
    f.Picture3_MouseMove(0, NoButton(1000));
    EXPECT_EQ(f.Label15[1].Caption(), "10:00");
    EXPECT_EQ(module().BellSchedule.BreakAfter[1], TaggedValue::Single(15));
    EXPECT_EQ(f.Label4[0].Caption(), "5");
    EXPECT_EQ(f.Shape3[0].Width(), 77);
}

struct StartCase {
    const char* name;
    double x;
    const char* start;
};
class StartSlider : public StructureWindow, public ::testing::WithParamInterface<StartCase> {};
// The start is counted in whole steps of 50 twips from 6:45, so 1599 is 31 steps, 14:30, and 1600
// is 32 steps, 14:45.
TEST_P(StartSlider, SetsTheStartOfClassesAndTheFirstLesson) {
    form().Picture5_MouseMove(Left(GetParam().x));
    EXPECT_EQ(form().Label13.Caption(), GetParam().start);
    EXPECT_EQ(form().Label15[0].Caption(), GetParam().start);
}
INSTANTIATE_TEST_SUITE_P(Boundaries, StartSlider,
                         ::testing::Values(StartCase{"x46", 46, "6:45"}, StartCase{"x50", 50, "7:00"},
                                           StartCase{"x100", 100, "7:15"}, StartCase{"x1599", 1599, "14:30"},
                                           StartCase{"x1600", 1600, "14:45"}),
                         kCaseName);

TEST_F(StructureWindow, TheSlidersShowTheSizingArrowWhilePressed) {
    Form4& f = form();
    EXPECT_EQ(f.Picture2.MousePointer(), platform::Pointer::Custom);
    // Pressing the right button changes the pointer too, although a move with it sets no value.
    f.Picture2.MouseDown(MouseEvent{.button = platform::RightButton});
    EXPECT_EQ(f.Picture2.MousePointer(), platform::Pointer::SizeWE);
    f.Picture2.MouseUp(MouseEvent{.button = platform::RightButton});
    EXPECT_EQ(f.Picture2.MousePointer(), platform::Pointer::Custom);
    f.Picture3.MouseDown(4, Left(10));
    EXPECT_EQ(f.Picture3[4].MousePointer(), platform::Pointer::SizeWE);
    // The sliders of the breaks share one handler with an index, and the neighbour's pointer must
    // stay as it was.
    EXPECT_EQ(f.Picture3[3].MousePointer(), platform::Pointer::Custom);
}

TEST_F(StructureWindow, ThePartBarIsNotDraggedAt145AndTheFirstBoundaryIsAt1000) {
    Form4& f = form();
    f.Picture4_MouseMove(Left(145));
    EXPECT_EQ(f.Picture4.MousePointer(), platform::Pointer::Default);
    EXPECT_EQ(Widths(), (std::array<double, 3>{1230, 3075, 1230}));
    f.Picture4_MouseMove(Left(1000));
    EXPECT_EQ(f.Picture4.MousePointer(), platform::Pointer::SizeWE);
    // Part II gets 3350 twips and so reaches 45 beyond the left edge of part III at 4305. Its
    // minutes are not taken from that width: 1000 / 123 gives 8 for part I, part III keeps 10, and
    // 45 - 8 - 10 = 27 is left.
    EXPECT_EQ(Widths(), (std::array<double, 3>{1000, 5535 - 1000 - 1230 + 45, 1230}));
    EXPECT_EQ(f.Shape4[1].Left(), 1000);
    EXPECT_EQ(f.Label9[0].Caption(), "8");
    EXPECT_EQ(f.Label9[1].Caption(), "27");
}

TEST_F(StructureWindow, MovingOverThePartBarWithoutAButtonTurnsThePartTextsIntoNumbers) {
    Form4& f = form();
    EXPECT_EQ(module().BellSchedule.PartMinutes[1], TaggedValue::Text("10"));
    f.Picture4_MouseMove(NoButton(1000));
    EXPECT_EQ(f.Picture4.MousePointer(), platform::Pointer::Custom);
    EXPECT_EQ(Widths(), (std::array<double, 3>{1230, 3075, 1230}));
    // The minutes are worked out again from the unchanged widths, 1230 / 123 = 10, so the amounts
    // stay the same while their kind goes from text to double.
    EXPECT_EQ(module().BellSchedule.PartMinutes[1], TaggedValue::Double(10));
    EXPECT_EQ(module().BellSchedule.PartMinutes[2], TaggedValue::Double(10));
    EXPECT_EQ(module().BellSchedule.PartMinutes[3], TaggedValue::Double(25));
}

TEST_F(StructureWindow, ClosingSavesAndThenReachesTheMainWindow) {
    form();
    // The main window must not be loaded before the close, or the last check could not show that
    // closing reaches it.
    EXPECT_FALSE(program().isLoaded<Form5>());
    program().unload<Form4>();
    // The saved file has nine whole records of 450 bytes, including those for which this test set
    // nothing.
    EXPECT_EQ(ReadProgramFile("rr.bzd").size(), 9 * 450);
    EXPECT_TRUE(program().isLoaded<Form5>());
}

struct CaptionCase {
    const char* name;
    std::int16_t languageFlag;
    const char16_t* lessonsPerDay;
    const char16_t* breakRow;
    const char16_t* partI;
    const char16_t* partII;
    const char16_t* partIII;
};
class ActivationCaptions : public StructureWindow, public ::testing::WithParamInterface<CaptionCase> {};
// The part numerals mix Latin I (\u0049) and Cyrillic І (\u0406); the Russian break row ends its
// word in a Latin a.
TEST_P(ActivationCaptions, ApplyTheLanguageLetterForLetter) {
    UseLanguage(GetParam().languageFlag);
    Form4& f = program().show<Form4>();
    EXPECT_EQ(f.Label2[0].Caption(), QString::fromUtf16(GetParam().lessonsPerDay));
    // Label 3 is the row of the fourth break; the lesson number is put in front of the translated
    // text.
    EXPECT_EQ(f.Label5[3].Caption(), "4" + QString::fromUtf16(GetParam().breakRow));
    EXPECT_EQ(f.Label6.Caption(), QString::fromUtf16(GetParam().partI));
    EXPECT_EQ(f.Label7.Caption(), QString::fromUtf16(GetParam().partII));
    EXPECT_EQ(f.Label8.Caption(), QString::fromUtf16(GetParam().partIII));
}
INSTANTIATE_TEST_SUITE_P(
    Languages, ActivationCaptions,
    ::testing::Values(CaptionCase{"russian", 1, u"уроков в день", u"-го урок\u0061 ---          мин.",
                                  u" \u0406 часть               мин.",
                                  u" \u0049\u0406 часть               мин.",
                                  u" \u0049\u0049\u0406 часть               мин."},
                      CaptionCase{"ukrainian", 0, u"уроків в день", u"-го уроку ---          хв.",
                                  u" \u0406 частина              хв.",
                                  u" \u0406\u0049 частина              хв.",
                                  u" \u0406\u0049\u0049 частина              хв."}),
    kCaseName);

TEST_F(StructureWindow, ALanguageSwitchShowsAtTheNextActivation) {
    UseLanguage(0);
    Form4& f = program().show<Form4>();
    UseLanguage(1);
    EXPECT_EQ(f.Label11.Caption(), QString::fromUtf8("перерва після"));
    // The main window comes to the front in between so that showing the structure window again is
    // a new activation.
    program().show<Form5>();
    program().show<Form4>();
    EXPECT_EQ(f.Label11.Caption(), QString::fromUtf8("перемена после"));
}

TEST_F(StructureWindow, ActivationTakesTheMainWindowsThemeColourAndBackground) {
    Form5& main = program().form<Form5>();
    main.Shape3.SetBackColor(platform::RGB(10, 20, 30));
    // The main window's fourth picture decides for the structure window: hidden there, it hides
    // pictures 0 and 2 here and leaves 1 visible.
    main.Image2[3].SetVisible(false);
    Form4& f = program().show<Form4>();
    EXPECT_EQ(f.Shape7.BackColor(), platform::RGB(10, 20, 30));
    EXPECT_EQ(f.Shape8.BackColor(), platform::RGB(10, 20, 30));
    EXPECT_FALSE(f.Image2[0].isVisibleTo(&f));
    EXPECT_FALSE(f.Image2[2].isVisibleTo(&f));
    EXPECT_TRUE(f.Image2[1].isVisibleTo(&f));
}

}  // namespace
