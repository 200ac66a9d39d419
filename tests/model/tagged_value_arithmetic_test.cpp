/*
 * Checks the arithmetic, text form, equality and dates of TaggedValue, a value that carries its
 * kind along with it. The kind of a result follows from the kinds of the operands and, for whole
 * numbers, from whether the result fits; the value is then held in that kind. Tables of cases
 * cover the operators and the conversions to number and text. Separate tests cover rounding to
 * Single, equality and the way back from a day number to a date.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <limits>
#include <string>

#include "model/tagged_value.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using Kind = TaggedValue::Kind;

// The result's kind decides how it is written to rr.bzd, so every case checks kind and value.
struct ArithmeticCase {
    const char* name;
    // A function rather than a finished value, so the sum is worked out inside the test and not
    // while the cases are being listed.
    std::function<TaggedValue()> compute;
    TaggedValue expected;
};

void PrintTo(const ArithmeticCase& c, std::ostream* out) {
    *out << c.name;
}

// The table's tests are registered as Operations/TypingRules, so the plain TEST further down can
// use the same suite name without a clash.
class TypingRules : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(TypingRules, GiveThisKindAndValue) {
    // Equality compares the kind too, so Integer 5 where Double 5 is expected fails.
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// The captureless lambdas below can use this because it is at namespace scope.
const TaggedValue kNine = TaggedValue::Integer(9);

// Operators work from left to right, and each step fixes a kind: 60 * 9 is Integer 540, adding the
// text "00" makes it Double 540, and adding 45 gives Double 585. Whole results widen when they do
// not fit: 32000 + 768 passes 32767 and becomes Long, and 100000 * 100000 passes 32 bits and
// becomes Double. An int literal takes the smallest kind that holds it, so 40000 is Long. The
// integer part goes down and not towards zero: -1.5 gives -2, and 5535 / 40 = 138.375 gives 138.
INSTANTIATE_TEST_SUITE_P(
    Operations, TypingRules,
    ::testing::Values(
        // A text operand makes the result Double.
        ArithmeticCase{"integer_plus_text_is_double",
                       [] { return TaggedValue::Integer(540) + TaggedValue::Text("00"); },
                       TaggedValue::Double(540)},
        ArithmeticCase{"integer_minus_text_is_double",
                       [] { return TaggedValue::Integer(60) - TaggedValue::Text("05"); },
                       TaggedValue::Double(55)},
        ArithmeticCase{"text_plus_text_adds_numbers",
                       [] { return TaggedValue::Text("10") + TaggedValue::Text("25"); },
                       TaggedValue::Double(35)},
        ArithmeticCase{"text_spelling_no_number_counts_zero",
                       [] { return TaggedValue::Text("абв") + TaggedValue::Integer(5); },
                       TaggedValue::Double(5)},
        ArithmeticCase{"start_of_classes_in_minutes",
                       [] { return 60 * kNine + TaggedValue::Text("00") + TaggedValue::Double(45); },
                       TaggedValue::Double(585)},
        // Single wins over Integer; a quotient is at least Single.
        ArithmeticCase{"single_plus_integer_is_single",
                       [] { return TaggedValue::Single(15) + TaggedValue::Integer(540); },
                       TaggedValue::Single(555)},
        ArithmeticCase{"integer_over_integer_is_single",
                       [] { return TaggedValue::Integer(5535) / TaggedValue::Integer(45); },
                       TaggedValue::Single(123)},
        ArithmeticCase{"integer_over_int_literal_is_single", [] { return kNine / 2; },
                       TaggedValue::Single(4.5f)},
        ArithmeticCase{"single_over_two_literals_stays_single",
                       [] { return TaggedValue::Single(700) / 28 / 5; }, TaggedValue::Single(5)},
        ArithmeticCase{"integer_over_double_is_double", [] { return 5535 / TaggedValue::Double(45); },
                       TaggedValue::Double(123)},
        ArithmeticCase{"single_times_double_literal_is_double", [] { return TaggedValue::Single(2) * 2.5; },
                       TaggedValue::Double(5)},
        // Integers stay Integer until they do not fit.
        ArithmeticCase{"int_literal_times_integer_stays_integer", [] { return 60 * kNine; },
                       TaggedValue::Integer(540)},
        ArithmeticCase{"integer_sum_at_the_top_stays_integer",
                       [] { return TaggedValue::Integer(32000) + 767; }, TaggedValue::Integer(32767)},
        ArithmeticCase{"integer_sum_past_the_top_widens_to_long",
                       [] { return TaggedValue::Integer(32000) + 768; }, TaggedValue::Long(32768)},
        ArithmeticCase{"integer_product_widens_to_long",
                       [] { return TaggedValue::Integer(300) * TaggedValue::Integer(200); },
                       TaggedValue::Long(60000)},
        ArithmeticCase{"int_literal_beyond_16_bits_is_long", [] { return 40000 + TaggedValue::Integer(1); },
                       TaggedValue::Long(40001)},
        ArithmeticCase{"long_product_past_32_bits_widens_to_double",
                       [] { return TaggedValue::Long(100000) * TaggedValue::Long(100000); },
                       TaggedValue::Double(1e10)},
        ArithmeticCase{"long_plus_single_is_double",
                       [] { return TaggedValue::Long(1) + TaggedValue::Single(2); }, TaggedValue::Double(3)},
        ArithmeticCase{"empty_counts_as_integer_zero",
                       [] { return TaggedValue::Empty() + TaggedValue::Integer(5); },
                       TaggedValue::Integer(5)},
        ArithmeticCase{"true_counts_as_integer_minus_one",
                       [] { return TaggedValue::Boolean(true) + TaggedValue::Integer(1); },
                       TaggedValue::Integer(0)},
        ArithmeticCase{"quotient_by_zero_gives_infinity",
                       [] { return TaggedValue::Integer(1) / TaggedValue::Integer(0); },
                       TaggedValue::Single(std::numeric_limits<float>::infinity())},
        // The integer part is the floor and keeps the kind.
        ArithmeticCase{"integer_part_of_double_quotient_is_double",
                       [] { return IntegerPart(5535 / TaggedValue::Double(45)); }, TaggedValue::Double(123)},
        ArithmeticCase{"integer_part_of_single_quotient_is_single",
                       [] { return IntegerPart(TaggedValue::Single(5535) / 40); }, TaggedValue::Single(138)},
        ArithmeticCase{"integer_part_floors_below_zero",
                       [] { return IntegerPart(TaggedValue::Single(-1.5f)); }, TaggedValue::Single(-2)},
        ArithmeticCase{"integer_part_of_text_is_double",
                       [] { return IntegerPart(TaggedValue::Text("25.7")); }, TaggedValue::Double(25)},
        ArithmeticCase{"integer_part_of_integer_is_itself", [] { return IntegerPart(kNine); }, kNine},
        ArithmeticCase{"integer_part_of_empty_is_integer_zero",
                       [] { return IntegerPart(TaggedValue::Empty()); }, TaggedValue::Integer(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingRules, SingleQuotientIsRoundedToSinglePrecision) {
    // 1107 / 28 is not exact: the Single result is the float nearest to it, not the double.
    const TaggedValue quotient = TaggedValue::Single(1107) / 28;
    // Stops here on a wrong kind, since the comparisons below mean something only for a Single.
    ASSERT_EQ(quotient.kind(), Kind::Single);
    // An exact comparison is right here: every float converts to double without loss, so both
    // sides are the same rounded value.
    EXPECT_EQ(quotient.number(), static_cast<double>(static_cast<float>(1107.0 / 28.0)));
    // Guards the example itself: with a quotient that a float holds exactly, the check above could
    // not tell Single from Double.
    EXPECT_NE(quotient.number(), 1107.0 / 28.0);
}

struct ShownCase {
    const char* name;
    TaggedValue value;
    // Compared exactly, so fractions must be written in the value's own precision, as 1.0f / 3.0f
    // is for the Single third.
    double number;
    // UTF-8, like the toStdString() it is compared with.
    const char* text;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberAndText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(NumberAndText, AreTheseValues) {
    EXPECT_EQ(GetParam().value.number(), GetParam().number);
    // Compared as std::string: two char pointers would be compared by address.
    EXPECT_EQ(GetParam().value.text().toStdString(), GetParam().text);
}

// Text keeps its spelling while its number is read from it; a text that spells no number, or one
// too large such as 1e999, counts as 0. A Single shows seven significant digits and a Double
// fifteen, so 16777216 shows as 16777220 though its number is unchanged, and 0.1 + 0.2 shows as
// 0.3. Dates count days from 30.12.1899, with the time as a fraction: .75 is 18:00. Below zero the
// fraction still counts forward within the day, so -1.25 is 6:00 on the 29th.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NumberAndText,
    ::testing::Values(
        ShownCase{"text_00", TaggedValue::Text("00"), 0, "00"},
        ShownCase{"text_05", TaggedValue::Text("05"), 5, "05"},
        ShownCase{"text_25", TaggedValue::Text("25"), 25, "25"},
        ShownCase{"text_with_spaces", TaggedValue::Text(" 7 "), 7, " 7 "},
        ShownCase{"text_with_decimal_comma", TaggedValue::Text("2,5"), 2.5, "2,5"},
        ShownCase{"text_spelling_no_number", TaggedValue::Text("7-А"), 0, "7-А"},
        ShownCase{"text_empty", TaggedValue::Text(""), 0, ""},
        ShownCase{"text_too_large_for_a_number", TaggedValue::Text("1e999"), 0, "1e999"},
        ShownCase{"empty", TaggedValue::Empty(), 0, ""},
        ShownCase{"integer", TaggedValue::Integer(9), 9, "9"},
        ShownCase{"integer_negative", TaggedValue::Integer(-5), -5, "-5"},
        ShownCase{"long", TaggedValue::Long(40000), 40000, "40000"},
        ShownCase{"double_whole", TaggedValue::Double(45.0), 45, "45"},
        ShownCase{"single_whole", TaggedValue::Single(27.0f), 27, "27"},
        ShownCase{"single_large_whole", TaggedValue::Single(1e10f), 1e10, "10000000000"},
        ShownCase{"single_all_seven_digits", TaggedValue::Single(9999999.0f), 9999999, "9999999"},
        ShownCase{"single_past_seven_digits", TaggedValue::Single(16777216.0f), 16777216, "16777220"},
        ShownCase{"double_all_fifteen_digits", TaggedValue::Double(999999999999999.0), 999999999999999.0,
                  "999999999999999"},
        ShownCase{"double_negative_whole", TaggedValue::Double(-12.0), -12, "-12"},
        ShownCase{"double_fraction", TaggedValue::Double(27.5), 27.5, "27.5"},
        ShownCase{"single_third", TaggedValue::Single(1.0f / 3.0f), 1.0f / 3.0f, "0.3333333"},
        ShownCase{"double_sum_of_tenths", TaggedValue::Double(0.1 + 0.2), 0.1 + 0.2, "0.3"},
        ShownCase{"double_negative_zero", TaggedValue::Double(-0.0), 0, "0"},
        ShownCase{"date", TaggedValue::Date(QDate(2024, 9, 1)), 45536, "01.09.2024"},
        ShownCase{"date_with_time", TaggedValue::Date(45536.75), 45536.75, "01.09.2024 18:00:00"},
        ShownCase{"date_before_1900_time_is_not_negative", TaggedValue::Date(-1.25), -1.25,
                  "29.12.1899 6:00:00"},
        ShownCase{"boolean_true", TaggedValue::Boolean(true), -1, "True"},
        ShownCase{"boolean_false", TaggedValue::Boolean(false), 0, "False"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaggedEquality, ComparesKindAsWellAsValue) {
    EXPECT_EQ(TaggedValue::Integer(5), TaggedValue::Integer(5));
    EXPECT_NE(TaggedValue::Integer(5), TaggedValue::Single(5));
    EXPECT_NE(TaggedValue::Text("5"), TaggedValue::Integer(5));
    // Both show as an empty text and count as 0, so the kind alone separates them.
    EXPECT_NE(TaggedValue::Text(""), TaggedValue::Empty());
    // Texts compare by their characters and not by the number 5 that both spell.
    EXPECT_NE(TaggedValue::Text("05"), TaggedValue::Text("5"));
}

TEST(TaggedDate, GivesBackTheDayItWasMadeOf) {
    EXPECT_EQ(TaggedValue::Date(QDate(2024, 9, 1)).date(), QDate(2024, 9, 1));
    // The fraction is the time of day (.75 is 18:00) and does not round the date up to the next
    // day.
    EXPECT_EQ(TaggedValue::Date(45536.75).date(), QDate(2024, 9, 1));
    // Day 0 is a real date, not a mark for a missing one.
    EXPECT_EQ(TaggedValue::Date(0).date(), QDate(1899, 12, 30));
    // A number far beyond any calendar gives an invalid QDate, so a caller with an unchecked
    // number has to test isValid().
    EXPECT_FALSE(TaggedValue::Double(1e300).date().isValid());
}

}  // namespace
