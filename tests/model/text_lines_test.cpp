/*
 * Checks how text is split into typed lines, by asking TextLine for one line and TypedLines for
 * the whole list over the same table. Both have to agree on what counts as a break.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/text_lines.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct LineCase {
    const char* name;
    const char* text;
    // Counted from 1; zero, negative numbers and numbers past the end are allowed and give an
    // empty line.
    int n;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class TextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLines, GiveThisLine) {
    EXPECT_EQ(TextLine(QString::fromUtf8(GetParam().text), GetParam().n).toStdString(), GetParam().line);
}

TEST_P(TextLines, AreTheSameTakenAllAtOnce) {
    const QStringList lines = TypedLines(QString::fromUtf8(GetParam().text));
    const int n = GetParam().n;
    // TypedLines returns a plain list, so the range is checked here before `n - 1` is used as an
    // index; outside it the empty string stands for what TextLine returns.
    EXPECT_EQ((n >= 1 && n <= lines.size() ? lines[n - 1] : QString()).toStdString(), GetParam().line);
}

// A name wider than its box is still one typed line.
#define LONG_NAME "День незалежності України та інші державні свята, що переносяться"

INSTANTIATE_TEST_SUITE_P(
    Breaks, TextLines,
    ::testing::Values(LineCase{"first_of_two", "Новий рік\r\n" LONG_NAME "\r\n", 1, "Новий рік"},
                      LineCase{"long_line_whole", "Новий рік\r\n" LONG_NAME "\r\n", 2, LONG_NAME},
                      LineCase{"after_final_break", "Новий рік\r\n" LONG_NAME "\r\n", 3, ""},
                      LineCase{"line_zero", "Новий рік\r\n" LONG_NAME "\r\n", 0, ""},
                      LineCase{"line_negative", "Новий рік\r\n", -1, ""},
                      LineCase{"no_break_at_all", "abc", 1, "abc"},
                      LineCase{"beyond_the_only_line", "abc", 2, ""}, LineCase{"empty_text", "", 1, ""},
                      LineCase{"empty_line_between", "a\r\n\r\nc", 2, ""},
                      LineCase{"after_empty_line", "a\r\n\r\nc", 3, "c"}, LineCase{"lone_lf", "a\nb", 2, "b"},
                      LineCase{"lone_cr", "a\rb", 2, "b"}, LineCase{"mixed_breaks", "a\r\nb\nc\rd", 4, "d"},
                      LineCase{"lf_then_cr_is_two_breaks", "a\n\rb", 3, "b"},
                      LineCase{"only_a_break", "\r\n", 1, ""},
                      LineCase{"after_a_leading_break", "\r\nx", 2, "x"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef LONG_NAME

}  // namespace
