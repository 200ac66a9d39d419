/*
 * Checks how the times of the lessons are computed from the start of the day, the lesson length
 * and the breaks. The settings and the breaks must be in their records first; ComputeBellTimes
 * then fills the start and end of each lesson, where element k belongs to lesson k. The tests look
 * at the time as text and also at the kind of the value held, because a number, a text and an
 * integer zero are told apart.
 */
#include <gtest/gtest.h>

#include "structure/bell_times.h"
#include "structure/day_structure.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using Kind = TaggedValue::Kind;

struct LessonCase {
    const char* name;
    int lesson;
    const char* start;
    const char* end;
};

// Each case gets fresh records, filled with the first run's values and computed once.
class FirstRunBellTimes : public ::testing::TestWithParam<LessonCase> {
protected:
    void SetUp() override {
        // The defaults have to come first: the computation reads the start, the length and the
        // breaks from these records.
        ApplyFirstRunDefaults(day, bells);
        ComputeBellTimes(bells, day, day.LessonsPerDay);
    }
    DaySettingsRecord day;
    BellScheduleRecord bells;
};

TEST_P(FirstRunBellTimes, ShowsTheLessonFromItsStartToItsEnd) {
    const int k = GetParam().lesson;
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[k], bells.LessonStartMinute[k]), GetParam().start);
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[k], bells.LessonEndMinute[k]), GetParam().end);
    // The integer hour and the text minute of the settings make every computed number a double.
    EXPECT_EQ(bells.LessonStartHour[k].kind(), Kind::Double);
    // Only the hours are checked for their kind, since a minute of 0 or 5 is held as a text.
    EXPECT_EQ(bells.LessonEndHour[k].kind(), Kind::Double);
}

// A lesson of 45 minutes and a break of 5 move each start by 50 minutes: lesson 8 starts 7 * 50 =
// 350 minutes after 9:00, at 14:50.
INSTANTIATE_TEST_SUITE_P(
    EightLessons, FirstRunBellTimes,
    ::testing::Values(LessonCase{"first", 1, "9:00", "9:45"}, LessonCase{"second", 2, "9:50", "10:35"},
                      LessonCase{"third", 3, "10:40", "11:25"}, LessonCase{"fourth", 4, "11:30", "12:15"},
                      LessonCase{"fifth", 5, "12:20", "13:05"}, LessonCase{"sixth", 6, "13:10", "13:55"},
                      LessonCase{"seventh", 7, "14:00", "14:45"}, LessonCase{"eighth", 8, "14:50", "15:35"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BellTimes, MinutesZeroAndFiveAreHeldAsTwoDigitTextsAndOthersAsNumbers) {
    DaySettingsRecord day;
    BellScheduleRecord bells;
    ApplyFirstRunDefaults(day, bells);
    ComputeBellTimes(bells, day, 8);
    EXPECT_EQ(bells.LessonStartMinute[1], TaggedValue::Text("00"));
    // Lesson 5 starts at 12:20 and ends 45 minutes later, at 13:05.
    EXPECT_EQ(bells.LessonEndMinute[5], TaggedValue::Text("05"));
    EXPECT_EQ(bells.LessonEndMinute[1], TaggedValue::Double(45));
    // With eight lessons nothing resets the break after the last one.
    EXPECT_EQ(bells.BreakAfter[8].kind(), Kind::Empty);
}

TEST(BellTimes, StartAt815WithFortyMinuteLessonsAndATenMinuteBreak) {
    DaySettingsRecord day{TaggedValue::Single(8), TaggedValue::Single(15), TaggedValue::Single(40), 8};
    BellScheduleRecord bells;
    for (int i = 1; i <= 7; ++i) bells.BreakAfter[i] = TaggedValue::Text("5");
    // Only the first break differs: 8:15 and 40 minutes give 8:55, and 10 more give 9:05.
    bells.BreakAfter[1] = TaggedValue::Single(10);
    ComputeBellTimes(bells, day, 8);
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[1], bells.LessonStartMinute[1]), "8:15");
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[1], bells.LessonEndMinute[1]), "8:55");
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[2], bells.LessonStartMinute[2]), "9:05");
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[2], bells.LessonEndMinute[2]), "9:45");
    EXPECT_EQ(bells.LessonStartMinute[2], TaggedValue::Text("05"));
    // The start, the length and the first break are all singles, so the hour stays a single; the
    // text breaks take part only from lesson 3 on.
    EXPECT_EQ(bells.LessonStartHour[2], TaggedValue::Single(9));
}

TEST(BellTimes, FiveLessonsResetTheLessonsAboveToIntegerZeroWithBreaksOfIntegerFive) {
    DaySettingsRecord day;
    BellScheduleRecord bells;
    ApplyFirstRunDefaults(day, bells);
    // A break of 20 everywhere, also after lessons 6 to 8, makes the reset to 5 visible.
    for (int i = 1; i <= 8; ++i) bells.BreakAfter[i] = TaggedValue::Single(20);
    ComputeBellTimes(bells, day, 5);
    for (int lesson = 6; lesson <= 8; ++lesson) {
        SCOPED_TRACE(lesson);
        EXPECT_EQ(bells.LessonStartHour[lesson], TaggedValue::Integer(0));
        // An unused lesson holds the integer 0 here, unlike a computed minute of zero, which is
        // the text "00".
        EXPECT_EQ(bells.LessonStartMinute[lesson], TaggedValue::Integer(0));
        EXPECT_EQ(bells.LessonEndHour[lesson], TaggedValue::Integer(0));
        EXPECT_EQ(bells.LessonEndMinute[lesson], TaggedValue::Integer(0));
        EXPECT_EQ(bells.BreakAfter[lesson], TaggedValue::Integer(5));
    }
    // The break after the last lesson taught is not reset. Lesson 5 starts 4 * (45 + 20) = 260
    // minutes after 9:00, at 13:20.
    EXPECT_EQ(bells.BreakAfter[5], TaggedValue::Single(20));
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[5], bells.LessonStartMinute[5]), "13:20");
}

// Seven lessons of 60 minutes with breaks of 40 put the last start 700 minutes after 14:45. The
// hours run on past 24, so code that reads them must not expect a time of day below 24:00.
TEST(BellTimes, TheLatestSettingsEndTheEighthLessonPastMidnightUnwrapped) {
    DaySettingsRecord day{TaggedValue::Single(14), TaggedValue::Single(45), TaggedValue::Single(60), 8};
    BellScheduleRecord bells;
    for (int i = 1; i <= 7; ++i) bells.BreakAfter[i] = TaggedValue::Single(40);
    ComputeBellTimes(bells, day, 8);
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[8], bells.LessonStartMinute[8]), "26:25");
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[8], bells.LessonEndMinute[8]), "27:25");
}

// 6:45 and 45 minutes give 7:30, and the text break of 5 is added as a number, which gives 7:35.
TEST(BellTimes, AStartBeforeSevenIsComputedLikeAnyOther) {
    DaySettingsRecord day{TaggedValue::Single(6), TaggedValue::Single(45), TaggedValue::Double(45), 2};
    BellScheduleRecord bells;
    bells.BreakAfter[1] = TaggedValue::Text("5");
    ComputeBellTimes(bells, day, 2);
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[1], bells.LessonStartMinute[1]), "6:45");
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[1], bells.LessonEndMinute[1]), "7:30");
    EXPECT_EQ(BellTimeText(bells.LessonStartHour[2], bells.LessonStartMinute[2]), "7:35");
}

// A count of 12 is cut to 8, the last lesson the schedule has an element for, so the times are
// those of a full day.
TEST(BellTimes, ALessonCountOutsideTheDayIsTakenWithinIt) {
    DaySettingsRecord day;
    BellScheduleRecord bells;
    ApplyFirstRunDefaults(day, bells);
    ComputeBellTimes(bells, day, 12);
    EXPECT_EQ(BellTimeText(bells.LessonEndHour[8], bells.LessonEndMinute[8]), "15:35");
}

}  // namespace
