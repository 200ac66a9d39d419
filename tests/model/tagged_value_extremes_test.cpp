/*
 * Feeds decode with numbers at or beyond the limits of their types and checks that each later use
 * has a defined result. Stored builds the bytes by hand, Read decodes them afresh in each test,
 * and the tests then show the value, ask it for a day and a whole number, calculate with it and
 * encode it again. A last test fixes where WholeNumberOf stops giving a number.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>
#include <cfloat>
#include <cmath>
#include <limits>

#include "model/tagged_value.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using Kind = TaggedValue::Kind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A number as a record holds it: the tag, then the payload's bytes.
QByteArray Stored(Kind kind, double value) {
    // Ten bytes are the tag and a double; a Single needs only the first six, so the rest is cut
    // off below.
    QByteArray bytes(10, '\0');
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(kind), bytes.data());
    if (kind == Kind::Single) {
        // The value must fit a float or be infinite or NaN, since narrowing a finite double beyond
        // that range is undefined. The table therefore gives DBL_MAX only to Double and Date.
        qToLittleEndian<float>(static_cast<float>(value), bytes.data() + 2);
        bytes.truncate(6);
    } else {
        qToLittleEndian<double>(value, bytes.data() + 2);
    }
    return bytes;
}

// Numbers that no writer of Qm stores but a damaged or hand-made file may hold. Every use of them
// must stay defined (the sanitizer build traps on a conversion out of range).
struct ExtremeCase {
    const char* name;
    Kind kind;
    double value;
    const char* text;
};

class ExtremeNumber : public ::testing::TestWithParam<ExtremeCase> {
protected:
    TaggedValue Read() const {
        const QByteArray bytes = Stored(GetParam().kind, GetParam().value);
        return TaggedValue::decode(bytes.constData(), bytes.size());
    }
};

TEST_P(ExtremeNumber, ShowsItsValue) {
    EXPECT_EQ(Read().text().toStdString(), GetParam().text);
}

TEST_P(ExtremeNumber, NamesNoDayAndNoWholeNumber) {
    const TaggedValue value = Read();
    EXPECT_FALSE(value.date().isValid());
    // The row with 2147483648 is here for this check: it is an ordinary double, but one above the
    // largest 32-bit integer.
    EXPECT_EQ(WholeNumberOf(value), std::nullopt);
}

TEST_P(ExtremeNumber, TakesPartInArithmeticWithoutLeavingTheDoubles) {
    const TaggedValue value = Read();
    // The operands are small integers, yet no result may come back as Integer or Long, since these
    // values have no place in those kinds.
    for (const TaggedValue& result :
         {value + TaggedValue::Integer(1), value - TaggedValue::Long(1), value * TaggedValue::Integer(60),
          TaggedValue::Integer(5535) / value, IntegerPart(value), IntegerPart(value / 5) * 5 + 5}) {
        EXPECT_TRUE(result.kind() == Kind::Double || result.kind() == Kind::Single ||
                    result.kind() == Kind::Date)
            << result;
        // The results are dropped on purpose: the calls only have to run without a trap in the
        // sanitizer build.
        result.text();
        result.encode();
    }
}

TEST_P(ExtremeNumber, IsWrittenBackAsTheSameBytes) {
    // Bytes are compared and not values, because a NaN is not equal to itself.
    EXPECT_EQ(Read().encode().toHex(' '), Stored(GetParam().kind, GetParam().value).toHex(' '));
}

// Doubles and dates show 15 significant digits. A Single shows 7, so FLT_MAX reads 3402823
// followed by zeroes, written out without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Stored, ExtremeNumber,
    ::testing::Values(ExtremeCase{"largest_double", Kind::Double, DBL_MAX, "1.79769313486232e+308"},
                      ExtremeCase{"lowest_double", Kind::Double, -DBL_MAX, "-1.79769313486232e+308"},
                      ExtremeCase{"double_infinity", Kind::Double, kInfinity, "inf"},
                      ExtremeCase{"double_minus_infinity", Kind::Double, -kInfinity, "-inf"},
                      ExtremeCase{"double_nan", Kind::Double, std::nan(""), "nan"},
                      ExtremeCase{"largest_date", Kind::Date, DBL_MAX, "1.79769313486232e+308"},
                      ExtremeCase{"date_nan", Kind::Date, std::nan(""), "nan"},
                      ExtremeCase{"largest_single", Kind::Single, FLT_MAX,
                                  "340282300000000000000000000000000000000"},
                      ExtremeCase{"single_infinity", Kind::Single, kInfinity, "inf"},
                      ExtremeCase{"single_nan", Kind::Single, std::nan(""), "nan"},
                      ExtremeCase{"double_beyond_32_bits", Kind::Double, 2147483648.0, "2147483648"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction is cut towards zero before the range is checked: 2147483647.5 still gives
// 2147483647, and -2147483648.9 gives the lowest 32-bit integer. That one is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int. The text 1e300 is a number but
// lies out of range, so it gives nullopt.
TEST(WholeNumber, IsTheValueWithoutItsFractionWithinThirtyTwoBits) {
    EXPECT_EQ(WholeNumberOf(TaggedValue::Double(-7.9)), -7);
    EXPECT_EQ(WholeNumberOf(TaggedValue::Text("41")), 41);
    EXPECT_EQ(WholeNumberOf(TaggedValue::Double(2147483647.5)), 2147483647);
    EXPECT_EQ(WholeNumberOf(TaggedValue::Double(-2147483648.9)), -2147483647 - 1);
    EXPECT_EQ(WholeNumberOf(TaggedValue::Text("1e300")), std::nullopt);
}

}  // namespace
