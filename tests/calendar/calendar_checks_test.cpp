/*
 * Checks the rules that mend a picked calendar date and the removal of one typed line, mostly by
 * tables of cases run through a shared test body. The date checks return at most one correction,
 * an index with its new value, and nothing when the dates are in order. The six holiday dates
 * stand in pairs: autumn 0 and 1, winter 2 and 3, spring 4 and 5. The holiday table starts from a
 * calendar in order and changes at most one date.
 */
#include <gtest/gtest.h>

#include "calendar/calendar_checks.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// D(1, 11) is 11 January 2026. August 2025 is out of its reach, so days just before the year are
// written as full QDate values.
QDate D(int month, int day) {
    // September to December of 2025, January to August of 2026 (the school year 2025/26).
    return QDate(month >= 9 ? 2025 : 2026, month, day);
}

const std::array<QDate, 2> kYear = {D(9, 1), D(5, 31)};
// A calendar in order: autumn 27.10-02.11, winter 29.12-11.01, spring 23.03-29.03.
const std::array<QDate, 6> kInOrder = {D(10, 27), D(11, 2), D(12, 29), D(1, 11), D(3, 23), D(3, 29)};

// A picked of -1 changes nothing, and -2 puts value in place of the first day of the year instead
// of a holiday date.
struct HolidayPickCase {
    const char* name;
    int k;           // the picker closed
    int picked;      // the index whose value is replaced before the check
    QDate value;     // the picked value
    int corrected;   // the index corrected, -1 for none
    QDate expected;  // its corrected value
};

class HolidayPick : public ::testing::TestWithParam<HolidayPickCase> {};

TEST_P(HolidayPick, OneCorrectionAtMost) {
    const HolidayPickCase& c = GetParam();
    std::array<QDate, 6> v = kInOrder;
    std::array<QDate, 2> year = kYear;
    if (c.picked >= 0) v[c.picked] = c.value;
    if (c.picked == -2) year[0] = c.value;  // the school year starts later than the autumn holidays
    // k is passed apart from the changed date, since the closed picker and the wrong date may
    // differ.
    const std::optional<PickCorrection> correction = CheckHolidayPeriod(c.k, v, year);
    if (c.corrected < 0) {
        EXPECT_FALSE(correction);
    } else {
        // Stops here when nothing came back, as the next lines read through the optional.
        ASSERT_TRUE(correction);
        EXPECT_EQ(correction->index, c.corrected);
        EXPECT_EQ(correction->value, c.expected);
    }
}

// In each corrected case the date takes the value of the other end of its own holiday, even when
// it clashed with a neighbouring one. A winter start of 30 October clashes with the autumn end of
// 2 November, yet becomes 11 January, winter's own end. The case name becomes part of the test
// name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, HolidayPick,
    ::testing::Values(
        HolidayPickCase{"in_order", 2, -1, {}, -1, {}},
        HolidayPickCase{"autumn_from_after_autumn_to", 0, 0, D(11, 5), 0, D(11, 2)},
        HolidayPickCase{"autumn_to_before_autumn_from", 1, 1, D(10, 20), 1, D(10, 27)},
        HolidayPickCase{"autumn_to_after_winter_from", 1, 1, D(12, 30), 1, D(10, 27)},
        HolidayPickCase{"winter_from_after_winter_to", 2, 2, D(1, 15), 2, D(1, 11)},
        // Before the autumn end while the winter end lies after it: the winter end, not the autumn end.
        HolidayPickCase{"winter_from_before_autumn_to", 2, 2, D(10, 30), 2, D(1, 11)},
        HolidayPickCase{"winter_to_after_spring_from", 3, 3, D(3, 25), 3, D(12, 29)},
        HolidayPickCase{"winter_to_before_winter_from", 3, 3, D(12, 20), 3, D(12, 29)},
        HolidayPickCase{"spring_from_after_spring_to", 4, 4, D(4, 2), 4, D(3, 29)},
        HolidayPickCase{"spring_from_before_winter_to", 4, 4, D(1, 5), 4, D(3, 29)},
        HolidayPickCase{"spring_to_before_spring_from", 5, 5, D(3, 20), 5, D(3, 23)},
        HolidayPickCase{"equal_ends_are_no_conflict", 1, 1, D(10, 27), -1, {}},
        HolidayPickCase{"equal_neighbours_are_no_conflict", 2, 2, D(11, 2), -1, {}},
        // No neighbour conflict: the bounds of the school year, whatever picker closed.
        HolidayPickCase{"autumn_from_before_the_year", 2, 0, QDate(2025, 8, 25), 0, D(11, 2)},
        HolidayPickCase{"year_starts_after_autumn_from", 3, -2, D(10, 28), 0, D(11, 2)},
        HolidayPickCase{"spring_to_after_the_year", 0, 5, D(6, 5), 5, D(3, 23)},
        HolidayPickCase{"spring_to_on_the_last_day", 5, 5, D(5, 31), -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HolidayPickOrder, AConflictIsCorrectedBeforeTheBoundsAndOnlyOnce) {
    // Autumn starts before the year and the winter start is out of order: only the conflict is mended.
    std::array<QDate, 6> v = kInOrder;
    v[0] = QDate(2025, 8, 20);
    // 20 January lies past the winter end of 11 January, so index 2 is corrected to that end; the
    // autumn start gets no correction from this call.
    v[2] = D(1, 20);
    const auto correction = CheckHolidayPeriod(2, v, kYear);
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->index, 2);
    EXPECT_EQ(correction->value, D(1, 11));
}

struct YearPickCase {
    const char* name;
    int k;
    QDate first, last;
    int corrected;
    QDate expected;
};

class SchoolYearPick : public ::testing::TestWithParam<YearPickCase> {};

TEST_P(SchoolYearPick, ThePickedDaySnapsToTheOther) {
    const YearPickCase& c = GetParam();
    // k picks the end that gives way: 0 moves the first day to the last, 1 moves the last to the
    // first.
    const auto correction = CheckSchoolYear(c.k, {c.first, c.last});
    if (c.corrected < 0) {
        EXPECT_FALSE(correction);
    } else {
        ASSERT_TRUE(correction);
        EXPECT_EQ(correction->index, c.corrected);
        EXPECT_EQ(correction->value, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SchoolYearPick,
    ::testing::Values(YearPickCase{"first_after_last", 0, D(6, 10), D(5, 31), 0, D(5, 31)},
                      YearPickCase{"last_before_first", 1, D(9, 1), QDate(2025, 8, 20), 1, D(9, 1)},
                      YearPickCase{"one_day_year", 0, D(9, 1), D(9, 1), -1, {}},
                      YearPickCase{"in_order", 1, D(9, 1), D(5, 31), -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// n counts lines from 1.
struct RemoveLineCase {
    const char* name;
    const char* text;
    int n;
    const char* expected;
};

class TypedLineRemoval : public ::testing::TestWithParam<RemoveLineCase> {};

TEST_P(TypedLineRemoval, TheLineGoesWithItsBreak) {
    EXPECT_EQ(RemoveTypedLine(GetParam().text, GetParam().n), QString(GetParam().expected));
}

// A break belongs to the line it ends, so removing the last line B leaves the break after A. A
// text that ends with its second break has no third line, and nothing changes.
INSTANTIATE_TEST_SUITE_P(Lines, TypedLineRemoval,
                         ::testing::Values(RemoveLineCase{"middle", "A\r\nB\r\nC\r\n", 2, "A\r\nC\r\n"},
                                           RemoveLineCase{"first", "A\r\nB", 1, "B"},
                                           RemoveLineCase{"last_without_break", "A\r\nB", 2, "A\r\n"},
                                           RemoveLineCase{"empty_line", "A\r\n\r\nC", 2, "A\r\nC"},
                                           RemoveLineCase{"no_such_line", "A\r\nB\r\n", 3, "A\r\nB\r\n"},
                                           RemoveLineCase{"empty_text", "", 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
