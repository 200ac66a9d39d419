/*
 * Checks through one table which values readsAsNumber() accepts, where the kind alone does not
 * decide: infinity and NaN are refused although they are doubles.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/tagged_value.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct NumberCase {
    const char* name;
    TaggedValue value;
    bool readsAsNumber;
};

class ReadsAsNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadsAsNumber, OnlyWhenANumberCanBeTakenFromIt) {
    EXPECT_EQ(GetParam().value.readsAsNumber(), GetParam().readsAsNumber);
}

// Empty reads as a number but an empty text does not, so the two must not be treated alike. Text
// may have spaces around its digits or leading zeroes, as in " 25 " and "00".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadsAsNumber,
    ::testing::Values(
        NumberCase{"empty", TaggedValue::Empty(), true}, NumberCase{"integer", TaggedValue::Integer(5), true},
        NumberCase{"single", TaggedValue::Single(2.5f), true},
        NumberCase{"double_infinity", TaggedValue::Double(std::numeric_limits<double>::infinity()), false},
        NumberCase{"double_nan", TaggedValue::Double(std::numeric_limits<double>::quiet_NaN()), false},
        NumberCase{"text_zeroes", TaggedValue::Text("00"), true},
        NumberCase{"text_padded", TaggedValue::Text(" 25 "), true},
        NumberCase{"text_word", TaggedValue::Text("abc"), false},
        NumberCase{"text_empty", TaggedValue::Text(""), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
