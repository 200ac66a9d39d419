/*
 * Replays scripted edits against a ListBox and a ComboBox, and compares the states recorded in
 * runs that differ only in when the window is shown. ApplyToList and ApplyToCombo turn each Step
 * into calls on the control, State reads the control back as one string, and Answers sets up the
 * window and collects those strings for one run. ListAnswers and ComboAnswers make a fresh control
 * for each run, so nothing carries over from one showing point to the next. The tables hold steps
 * and no expected states, so a new case needs just a name and a script.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <tuple>
#include <vector>

#include "platform/controls.h"
#include "support/case_names.h"
#include "support/shown_later.h"

using namespace platform;

// List and combo boxes keep their items and current item themselves until they are first shown: every
// answer they give then must be the one their Qt widget gives, and the widget made later must go on
// from the kept values.
namespace {

using qm_cases::PrintTo;
using qm_shown_later::kNeverShown;

// One edit as plain data, so that a script can be replayed for each showing point. Which fields
// count depends on kind: Remove and Select use index, Add and SetText use texts[0], AddMany uses
// the whole of texts, and SetLine uses index and texts[0].
struct Step {
    enum Kind { Add, AddMany, Remove, Clear, Select, SetLine, SetText } kind;
    int index = 0;
    QStringList texts;
};

Step Add(const QString& text) {
    return {Step::Add, 0, {text}};
}
Step AddMany(const QStringList& texts) {
    return {Step::AddMany, 0, texts};
}
Step Remove(int index) {
    return {Step::Remove, index, {}};
}
Step ClearAll() {
    return {Step::Clear, 0, {}};
}
Step Select(int index) {
    return {Step::Select, index, {}};
}
Step SetLine(int index, const QString& text) {
    return {Step::SetLine, index, {text}};
}
Step SetText(const QString& text) {
    return {Step::SetText, 0, {text}};
}

// The name becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits and underscores.
struct ListCase {
    const char* name;
    std::vector<Step> steps;
};

// Everything the control answers: its count, current item, text, every line, and the lines just
// outside the list.
template <class C>
QString State(const C& control) {
    QStringList lines;
    for (int i = 0; i < control.ListCount(); ++i) lines << control.List(i);
    // The texts go in through one arg call with several strings, which fills its places in a
    // single pass. Chained calls would take a "%5" inside an item's text for a place still to be
    // filled. With two lines, the outside reads are List(-1) and List(2).
    return QString("count %1, index %2, text '%3', lines [%4], outside '%5' '%6'")
        .arg(control.ListCount())
        .arg(control.ListIndex())
        .arg(control.Text(), lines.join("|"), control.List(-1), control.List(control.ListCount()));
}

// The state after each step, and at the end. The window is shown before step `shownBefore`, or never.
template <class C, class Apply>
std::vector<std::string> Answers(C& control, const std::vector<Step>& steps, int shownBefore, Apply apply) {
    Form window("Window");
    window.Resize(4000, 3000);
    // The window's first focus goes to a field before the control: a list taking it would make its first
    // line current, as the user's own choice.
    QLineEdit first(&window);
    control.Place(&window, 120, 120, 2400, 1500);
    int events = 0;
    // Set before the steps run, so the count covers the showing of the window as well as the
    // edits.
    control.Click = [&] { ++events; };
    const std::vector<std::string> answers = qm_shown_later::AnswersOfSteps(
        window, steps, shownBefore, [&](const Step& step) { apply(control, step); },
        [&] { return State(control).toStdString(); });
    EXPECT_EQ(events, 0) << "a change made by code raises no event";
    // A Qt parent deletes its children, and this control is a local variable of the caller. It has
    // to leave the window before the window is destroyed at the end of this function, or it would
    // be destroyed twice.
    control.setParent(nullptr);
    return answers;
}

// --- List boxes

void ApplyToList(ListBox& list, const Step& step) {
    switch (step.kind) {
        case Step::Add:
            list.AddItem(step.texts[0]);
            break;
        case Step::AddMany:
            // The whole batch goes in as one call, unlike in ApplyToCombo, so AddMany({}) tries
            // AddItems with nothing to add.
            list.AddItems(step.texts);
            break;
        case Step::Remove:
            list.RemoveItem(step.index);
            break;
        case Step::Clear:
            list.Clear();
            break;
        case Step::Select:
            list.SetListIndex(step.index);
            break;
        case Step::SetLine:
            list.SetList(step.index, step.texts[0]);
            break;
        // No list script holds a SetText step; the case is here so that the switch names every
        // kind.
        case Step::SetText:
            break;
    }
}

std::vector<std::string> ListAnswers(const ListCase& c, int shownBefore) {
    ListBox list("List1");
    const std::vector<std::string> answers = Answers(list, c.steps, shownBefore, ApplyToList);
    // The inner QListWidget must exist after a run that showed the window and must be missing
    // after one that never did. Edits and reads alone may therefore not create it.
    EXPECT_EQ(list.findChild<QListWidget*>() == nullptr, shownBefore == kNeverShown);
    return answers;
}

class ListKeptValues : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListKeptValues, AnswerAsTheListViewDoesAndPassToItWhenShown) {
    const ListCase& c = GetParam();
    // The lambda runs the whole script anew for one showing point. The number of steps goes along
    // because shownBefore is counted in steps.
    qm_shown_later::ExpectTheSameAnswersWheneverShown(
        [&](int shownBefore) { return ListAnswers(c, shownBefore); }, int(c.steps.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ListKeptValues,
    ::testing::Values(
        ListCase{"added_lines_leave_none_current", {Add("a"), Add("b")}},
        ListCase{"a_line_added_keeps_the_current", {Add("a"), Add("b"), Select(1), Add("c")}},
        ListCase{"a_line_beyond_the_list_leaves_none_current",
                 {Add("a"), Add("b"), Select(1), Select(5), Select(1), Select(-1), Select(1), Select(-7)}},
        ListCase{"a_line_taken_above_moves_the_current_up", {AddMany({"a", "b", "c"}), Select(2), Remove(0)}},
        ListCase{"the_current_line_taken_in_the_middle", {AddMany({"a", "b", "c"}), Select(1), Remove(1)}},
        ListCase{"the_current_first_line_taken", {AddMany({"a", "b", "c"}), Select(0), Remove(0), Remove(0)}},
        ListCase{"the_current_last_line_taken", {AddMany({"a", "b", "c"}), Select(2), Remove(2)}},
        ListCase{"the_only_line_taken", {Add("a"), Select(0), Remove(0), Add("b")}},
        ListCase{"a_line_taken_below_keeps_the_current", {AddMany({"a", "b", "c"}), Select(0), Remove(2)}},
        ListCase{"a_line_taken_with_none_current", {AddMany({"a", "b"}), Remove(0)}},
        ListCase{"lines_beyond_the_list_are_not_taken",
                 {AddMany({"a", "b"}), Select(1), Remove(2), Remove(-1), Remove(7)}},
        ListCase{"clear_leaves_none_current", {AddMany({"a", "b"}), Select(1), ClearAll(), Add("c")}},
        ListCase{"a_line_rewritten",
                 {AddMany({"a", "b"}), Select(1), SetLine(1, "B"), SetLine(2, "x"), SetLine(-1, "y")}},
        ListCase{"lines_added_in_one_step",
                 {AddMany({"a", "b", "c"}), Select(2), AddMany({}), AddMany({"d"}), Add("e")}},
        ListCase{"equal_and_empty_lines", {Add("a"), Add("a"), Add(""), Select(2), Remove(0), Select(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Combo boxes, in both styles

void ApplyToCombo(ComboBox& combo, const Step& step) {
    switch (step.kind) {
        case Step::Add:
            combo.AddItem(step.texts[0]);
            break;
        case Step::AddMany:
            // Items are added one at a time, so a batch in a combo script is the same as that many
            // Add steps.
            for (const QString& text : step.texts) combo.AddItem(text);
            break;
        case Step::Remove:
            combo.RemoveItem(step.index);
            break;
        case Step::Clear:
            combo.Clear();
            break;
        case Step::Select:
            combo.SetListIndex(step.index);
            break;
        case Step::SetText:
            combo.SetText(step.texts[0]);
            break;
        // No combo script holds a SetLine step.
        case Step::SetLine:
            break;
    }
}

struct ComboStyleCase {
    const char* name;
    int style;
};

std::vector<std::string> ComboAnswers(const ComboStyleCase& style, const ListCase& c, int shownBefore) {
    ComboBox combo("Combo1", style.style);
    int changes = 0;
    // Answers counts Click only, so Change is counted here: edits made by code must raise neither.
    combo.Change = [&] { ++changes; };
    const std::vector<std::string> answers = Answers(combo, c.steps, shownBefore, ApplyToCombo);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo.findChild<QComboBox*>() == nullptr, shownBefore == kNeverShown);
    return answers;
}

class ComboKeptValues : public ::testing::TestWithParam<std::tuple<ComboStyleCase, ListCase>> {};

TEST_P(ComboKeptValues, AnswerAsTheComboBoxDoesAndPassToItWhenShown) {
    // GetParam returns a reference to the stored tuple, so both names stay valid while the lambda
    // runs.
    const auto& [style, c] = GetParam();
    qm_shown_later::ExpectTheSameAnswersWheneverShown(
        [&](int shownBefore) { return ComboAnswers(style, c, shownBefore); }, int(c.steps.size()));
}

// Combine pairs the 2 styles with the 17 scripts, which makes 34 tests. Several scripts put
// SetText("typed") between choosing an item and removing one, so that the removal is also tried
// after the text has been set by itself. In equal_items two items read "a", and setting that text
// before and after one is removed shows which index becomes current.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ComboKeptValues,
    ::testing::Combine(
        ::testing::Values(ComboStyleCase{"drop_down_combo", ComboStyle::DropDownCombo},
                          ComboStyleCase{"drop_down_list", ComboStyle::DropDownList}),
        ::testing::Values(
            ListCase{"the_first_items", {Add("a"), Add("b")}},
            ListCase{"a_text_then_items", {SetText("typed"), Add("a"), Add("b")}},
            ListCase{"items_chosen_by_number",
                     {AddMany({"a", "b", "c"}), Select(1), Select(3), Select(1), Select(-1), Select(2)}},
            ListCase{"texts_in_and_out_of_the_list",
                     {AddMany({"a", "b"}), SetText("b"), SetText("z"), SetText("a"), SetText("")}},
            ListCase{"a_text_differing_in_case", {Add("Abc"), SetText("abc"), SetText("Abc")}},
            ListCase{"an_empty_item", {AddMany({"a", "", "b"}), Select(2), SetText("")}},
            ListCase{"an_item_taken_above_the_current",
                     {AddMany({"a", "b", "c"}), Select(2), SetText("typed"), Remove(0)}},
            ListCase{"the_current_item_taken",
                     {AddMany({"a", "b", "c"}), Select(1), SetText("typed"), Remove(1)}},
            ListCase{"the_current_last_item_taken", {AddMany({"a", "b", "c"}), Select(2), Remove(2)}},
            ListCase{"the_only_item_taken", {Add("a"), Select(0), Remove(0), Add("b")}},
            ListCase{"an_item_taken_below_the_current",
                     {AddMany({"a", "b", "c"}), Select(0), SetText("typed"), Remove(2)}},
            ListCase{"an_item_taken_with_none_current", {AddMany({"a", "b"}), Select(-1), Remove(0)}},
            ListCase{"items_beyond_the_list_are_not_taken", {Add("a"), Select(0), Remove(1), Remove(-1)}},
            ListCase{"clear_then_add",
                     {AddMany({"a", "b"}), Select(1), SetText("t"), ClearAll(), Add("c"), SetText("t")}},
            ListCase{"the_current_item_chosen_again", {Add("a"), Select(0), SetText("typed"), Select(0)}},
            ListCase{"equal_items", {AddMany({"a", "a"}), SetText("a"), Remove(0), SetText("a")}},
            ListCase{"every_item_taken_then_one_added",
                     {AddMany({"a", "b"}), Select(0), Remove(0), Remove(0), Add("c"), Add("d")}})),
    [](const auto& info) {
        // The script's name alone would occur twice, once for each style, and test names must
        // differ. The first pair gives drop_down_combo_the_first_items.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
