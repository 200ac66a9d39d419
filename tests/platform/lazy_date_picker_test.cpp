#include <gtest/gtest.h>

#include <QDateEdit>
#include <vector>

#include "platform/controls.h"
#include "support/case_names.h"
#include "support/shown_later.h"

using namespace platform;

// A picker keeps its day and range itself until it is first shown: every answer it gives then must be
// the one its date edit gives, and the edit made later must go on from the kept values.
namespace {

using qm_cases::PrintTo;
using qm_shown_later::kNeverShown;

struct Step {
    enum Kind { Value, Min, Max } kind;
    QDate date;
};

struct PickerCase {
    const char* name;
    std::vector<Step> steps;
};

Step Set(QDate d) {
    return {Step::Value, d};
}
Step Min(QDate d) {
    return {Step::Min, d};
}
Step Max(QDate d) {
    return {Step::Max, d};
}

void Apply(DatePicker& picker, const Step& step) {
    switch (step.kind) {
        case Step::Value:
            picker.SetValue(step.date);
            break;
        case Step::Min:
            picker.SetMinDate(step.date);
            break;
        case Step::Max:
            picker.SetMaxDate(step.date);
            break;
    }
}

// The day after each step, then the earliest and the latest day the range lets in, and the day the
// picker shows at the end. The window is shown before step `shownBefore`, or never.
std::vector<std::string> Answers(const PickerCase& c, int shownBefore) {
    Form window("Window");
    window.Resize(3000, 1500);
    DatePicker picker("DTPicker1");
    picker.Place(&window, 0, 0, 1335, 255);
    int events = 0;
    picker.Change = [&] { ++events; };
    picker.CloseUp = [&] { ++events; };
    std::vector<Step> steps = c.steps;
    steps.push_back(Set(QDate(100, 1, 1)));
    steps.push_back(Set(QDate(9999, 12, 31)));
    const std::vector<std::string> answers = qm_shown_later::AnswersOfSteps(
        window, steps, shownBefore, [&](const Step& step) { Apply(picker, step); },
        [&] { return picker.Value().toString(Qt::ISODate).toStdString(); });
    EXPECT_EQ(events, 0) << "a day or a range set by code raises no event";
    EXPECT_EQ(picker.findChild<QDateEdit*>() == nullptr, shownBefore == kNeverShown);
    return answers;
}

class PickerKeptValues : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerKeptValues, AnswerAsTheDateEditDoesAndPassToItWhenShown) {
    const PickerCase& c = GetParam();
    // The two days set after the case's own steps count as steps too.
    qm_shown_later::ExpectTheSameAnswersWheneverShown(
        [&](int shownBefore) { return Answers(c, shownBefore); }, int(c.steps.size()) + 2);
}

const QDate kDay(2008, 9, 24);

INSTANTIATE_TEST_SUITE_P(
    Sequences, PickerKeptValues,
    ::testing::Values(
        PickerCase{"today_in_the_default_range", {}}, PickerCase{"a_day_in_range", {Set(kDay)}},
        PickerCase{"an_invalid_day_is_ignored", {Set(kDay), Set(QDate())}},
        PickerCase{"a_day_before_the_range_takes_its_first",
                   {Set(QDate(1700, 1, 1)), Set(QDate(1752, 9, 14))}},
        PickerCase{"a_raised_minimum_brings_the_day_up", {Set(kDay), Min(QDate(2009, 1, 1)), Set(kDay)}},
        PickerCase{"a_lowered_maximum_brings_the_day_down", {Max(QDate(2000, 1, 1)), Set(kDay)}},
        PickerCase{"a_minimum_past_the_maximum_raises_it",
                   {Max(QDate(2010, 1, 1)), Min(QDate(2012, 6, 6)), Set(QDate(2020, 1, 1))}},
        PickerCase{"a_maximum_before_the_minimum_lowers_it",
                   {Min(QDate(2010, 1, 1)), Max(QDate(2005, 5, 5)), Set(QDate(2001, 1, 1))}},
        PickerCase{"one_day_range", {Min(QDate(2010, 3, 3)), Max(QDate(2010, 3, 3)), Set(kDay)}},
        PickerCase{
            "bounds_moved_along_then_back",
            {Set(QDate(2010, 1, 1)), Min(QDate(2010, 1, 1)), Max(QDate(2009, 1, 1)), Min(QDate(2008, 6, 6)),
             Set(QDate(2008, 6, 6)), Max(QDate(2011, 1, 1)), Set(QDate(2011, 1, 1))}},
        PickerCase{"invalid_bounds_are_ignored", {Min(QDate()), Max(QDate()), Set(QDate(1753, 1, 1))}},
        PickerCase{"a_minimum_before_the_year_100_is_ignored",
                   {Min(QDate(99, 12, 31)), Min(QDate(-5, 1, 1)), Set(QDate(1000, 1, 1))}},
        PickerCase{"the_year_100_is_the_earliest_minimum", {Min(QDate(100, 1, 1)), Set(QDate(100, 1, 1))}},
        PickerCase{"a_maximum_past_9999_is_ignored", {Max(QDate(10000, 1, 1)), Set(QDate(9999, 12, 31))}},
        PickerCase{"narrowed_then_widened",
                   {Min(QDate(2010, 1, 1)), Max(QDate(2011, 1, 1)), Set(QDate(2012, 1, 1)),
                    Min(QDate(1800, 1, 1)), Max(QDate(9000, 1, 1)), Set(QDate(1900, 1, 1))}},
        // The calendar window keeps a term's end after its start by moving one bound past the other.
        PickerCase{"a_term_set_end_first",
                   {Set(QDate(2025, 9, 1)), Max(QDate(2025, 12, 28)), Min(QDate(2025, 9, 1)),
                    Set(QDate(2026, 1, 5)), Max(QDate(2025, 8, 31))}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickerKeptRange, TheDefaultRangeRunsFrom1753To9999AndTheDayIsToday) {
    DatePicker picker("DTPicker1");
    EXPECT_EQ(picker.Value(), QDate::currentDate());
    picker.SetValue(QDate(100, 1, 1));
    EXPECT_EQ(picker.Value(), QDate(1753, 1, 1));
    picker.SetValue(QDate(9999, 12, 31));
    EXPECT_EQ(picker.Value(), QDate(9999, 12, 31));
    EXPECT_EQ(picker.findChild<QDateEdit*>(), nullptr);
}

}  // namespace
