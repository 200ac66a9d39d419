/*
 * Checks that a text box answers the same with and without its Qt editor. A sequence of setter
 * calls runs in step on three boxes, one never shown, one shown and one on a window hidden again,
 * and a snapshot of what callers can read is compared after each call. A table then pins where a
 * multi-line text is cut, and a fixture with two boxes and a button checks that the editor built
 * at the first show takes over the kept values and serves keys, clicks and Tab. The last test
 * covers calls that build the editor while the window is still hidden.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <variant>
#include <vector>

#include "platform/form.h"
#include "platform/testing/drive.h"
#include "platform/text_box.h"
#include "support/case_names.h"

namespace {

using platform::Form;
using platform::TextBox;
using qm_cases::PrintTo;

// One operation by code on a box.
struct SetText {
    QString text;
};
struct SetMaxLength {
    int length;
};
struct SetSelStart {
    int start;
};
struct SetLocked {
    bool locked;
};
struct SetAlignment {
    int alignment;
};
struct SetScrollBars {
    int bars;
};
struct SetBorderStyle {
    int style;
};
using Step =
    std::variant<SetText, SetMaxLength, SetSelStart, SetLocked, SetAlignment, SetScrollBars, SetBorderStyle>;

void Apply(TextBox& box, const Step& step) {
    // Each line is compiled only for the step type it names, since the other types lack the member
    // it reads. A type added to Step without a line here would still compile and its steps would
    // do nothing.
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, SetText>) box.SetText(s.text);
            if constexpr (std::is_same_v<S, SetMaxLength>) box.SetMaxLength(s.length);
            if constexpr (std::is_same_v<S, SetSelStart>) box.SetSelStart(s.start);
            if constexpr (std::is_same_v<S, SetLocked>) box.SetLocked(s.locked);
            if constexpr (std::is_same_v<S, SetAlignment>) box.SetAlignment(s.alignment);
            if constexpr (std::is_same_v<S, SetScrollBars>) box.SetScrollBars(s.bars);
            if constexpr (std::is_same_v<S, SetBorderStyle>) box.SetBorderStyle(s.style);
        },
        step);
}

// What the windows can read of a box after a step.
struct Answers {
    QString text;
    int selStart = 0;
    int changes = 0;
    QString accessibleName;
    int maxLength = 0;
    bool locked = false;
    // The defaulted comparison takes in every field. A new field is compared at once, but it also
    // has to be filled in BoxOnWindow::Read, which lists the values by position in this order, and
    // written out in PrintTo to show up in a failure.
    bool operator==(const Answers&) const = default;
};
// The text comes by value, so the escaping changes a copy. The cut to 60 characters keeps the
// 40000-character cases readable; PrintTo writes the full length beside it.
std::string Printable(QString text) {
    text.replace('\r', "\\r").replace('\n', "\\n");
    return text.left(60).toStdString();
}
// GoogleTest finds this overload through the type's namespace and uses it in failure messages. The
// accessible name is given by its length only, so two names of equal length but different text
// print alike though they compare unequal.
void PrintTo(const Answers& a, std::ostream* os) {
    *os << "text \"" << Printable(a.text) << "\" (" << a.text.size() << ") selStart " << a.selStart
        << " changes " << a.changes << " name (" << a.accessibleName.size() << ") max " << a.maxLength
        << " locked " << a.locked;
}

struct Sequence {
    const char* name;
    TextBox::Lines lines;
    std::vector<Step> steps;
};

const QString kNoBreakSpace(QChar(0x00A0));
const QString k98(QChar(0xE098));  // the byte 0x98 as read from a file

std::vector<Sequence> Sequences() {
    using L = TextBox::Lines;
    // No expected values stand here: a sequence passes when the three boxes agree after each step.
    // The steps therefore aim at edges, such as a cursor at 2, 10, 6 and -3 in the six characters
    // of "abcdef": inside, past the end, at the end and below zero. The names become part of the
    // test names, so they must be unique and hold only letters, digits and underscores.
    return {
        {"single_cursor_moves_within_the_text",
         L::Single,
         {SetText{"abcdef"}, SetSelStart{2}, SetSelStart{10}, SetSelStart{6}, SetSelStart{-3}}},
        {"single_same_text_again_raises_no_change_and_moves_the_cursor_to_the_end",
         L::Single,
         {SetText{"abc"}, SetSelStart{1}, SetText{"abc"}, SetText{""}, SetText{""}}},
        {"single_limit_cuts_text_set_before_and_after",
         L::Single,
         {SetText{"abcdef"}, SetSelStart{3}, SetMaxLength{10}, SetSelStart{1}, SetMaxLength{4},
          SetText{"uvwxyz"}, SetMaxLength{2}, SetMaxLength{0}, SetText{"abcdef"}}},
        {"single_without_limit_keeps_the_editors_own",
         L::Single,
         {SetText{QString(40000, 'x')}, SetMaxLength{-5}, SetText{QString(33000, 'y')}}},
        {"single_limit_above_the_editors_own",
         L::Single,
         {SetMaxLength{40000}, SetText{QString(40000, 'x')}, SetSelStart{39999}}},
        {"single_keeps_every_character",
         L::Single,
         {SetText{"8" + kNoBreakSpace + "a" + k98 + "\r\nb\tc" + QChar(0) + "d"}, SetSelStart{4}}},
        {"single_limit_cuts_a_surrogate_pair",
         L::Single,
         {SetMaxLength{2}, SetText{QString::fromUtf16(u"a\U0001F600b")}, SetMaxLength{0},
          SetText{QString::fromUtf16(u"a\U0001F600b")}, SetSelStart{2}}},
        {"single_locked_and_aligned_box_takes_text_by_code",
         L::Single,
         {SetLocked{true}, SetAlignment{2}, SetBorderStyle{0}, SetText{"locked"}, SetSelStart{3},
          SetAlignment{1}, SetLocked{false}, SetSelStart{4}}},
        {"multi_cursor_at_the_start_after_a_text_and_within_it",
         L::Multi,
         {SetText{"one\r\ntwo"}, SetSelStart{5}, SetSelStart{50}, SetSelStart{-1}, SetSelStart{3},
          SetText{"x"}}},
        {"multi_same_text_again_raises_change",
         L::Multi,
         {SetText{"abc"}, SetText{"abc"}, SetText{""}, SetText{""}}},
        {"multi_limit_counts_cr_lf_and_cuts_no_break_in_two",
         L::Multi,
         {SetMaxLength{5}, SetText{"ab\r\ncd"}, SetText{"abcd\r\nef"}, SetText{"abcdefgh"}}},
        {"multi_limit_set_later_leaves_the_text",
         L::Multi,
         {SetText{"abcdef"}, SetSelStart{4}, SetMaxLength{3}, SetText{"uvwxyz"}}},
        {"multi_every_break_reads_as_cr_lf",
         L::Multi,
         {SetText{QString::fromUtf16(u"a\nb\rc\r\nd\u2028e\u2029f")}, SetSelStart{7}}},
        {"multi_lone_breaks_count_as_cr_lf_under_a_limit",
         L::Multi,
         {SetMaxLength{3}, SetText{"a\nb"}, SetText{"ab\r"}, SetText{"\n\n"}}},
        {"multi_keeps_a_no_break_space_and_the_byte_98",
         L::Multi,
         {SetText{"8" + kNoBreakSpace + "March\r\n" + k98 + "\r\n"}, SetSelStart{9}}},
        {"multi_settings_leave_text_and_cursor",
         L::Multi,
         {SetText{"long line of text\r\nsecond"}, SetSelStart{6}, SetLocked{true}, SetScrollBars{3},
          SetBorderStyle{0}, SetAlignment{2}, SetMaxLength{100}, SetScrollBars{0}}},
    };
}

enum class Window { NeverShown, Shown, HiddenAfterShow };

// A box on a window; the editor is built by the window's first show.
struct BoxOnWindow {
    BoxOnWindow(TextBox::Lines lines, Window state) : box("Text1", lines) {
        // The box is placed before the window is shown, so that the first show finds it and builds
        // its editor. Change is counted from before the first step, which makes the counts of the
        // three boxes comparable.
        box.Place(&window, 120, 120, 3000, 900);
        box.Change = [this] { ++changes; };
        if (state != Window::NeverShown) platform::testing::ShowForTest(window);
        // Hiding comes after a real show, so this box already has its editor, unlike the one never
        // shown.
        if (state == Window::HiddenAfterShow) window.hide();
    }
    Answers Read() const {
        return {box.Text(), box.SelStart(), changes, box.accessibleName(), box.MaxLength(), box.Locked()};
    }
    // Members are destroyed in reverse order, so the box goes before the window it is placed on.
    // The other way round, the window as a Qt parent would delete a child that is a member here.
    Form window{"Window"};
    TextBox box;
    int changes = 0;
};

class KeptValues : public ::testing::TestWithParam<Sequence> {};

// The same operations on a box never shown, on a shown one and on one of a window hidden again give the
// same answers at every step, and the editor built at the first show takes the kept text, cursor and
// settings.
TEST_P(KeptValues, NeverShownBoxAnswersAsItsEditor) {
    const Sequence& sequence = GetParam();
    BoxOnWindow kept(sequence.lines, Window::NeverShown);
    BoxOnWindow shown(sequence.lines, Window::Shown);
    BoxOnWindow hidden(sequence.lines, Window::HiddenAfterShow);
    // The shown box is the reference for both others. Comparing after each step, not just at the
    // end, names the first step where they part.
    for (size_t k = 0; k < sequence.steps.size(); ++k) {
        Apply(kept.box, sequence.steps[k]);
        Apply(shown.box, sequence.steps[k]);
        Apply(hidden.box, sequence.steps[k]);
        EXPECT_EQ(kept.Read(), shown.Read()) << "after step " << k + 1;
        EXPECT_EQ(hidden.Read(), shown.Read()) << "after step " << k + 1 << ", window hidden again";
    }
    // No child widget at all means that the answers so far came from the kept values. This has to
    // be checked before the show below, which builds the editor.
    EXPECT_EQ(kept.box.findChild<QWidget*>(), nullptr);
    // The snapshot holds the Change count too, so a show that raised Change while filling the
    // editor would fail the next comparison.
    const Answers before = kept.Read();
    platform::testing::ShowForTest(kept.window);
    EXPECT_EQ(kept.Read(), before) << "once shown";
    EXPECT_EQ(kept.Read(), shown.Read()) << "once shown";
}

INSTANTIATE_TEST_SUITE_P(TextBox, KeptValues, ::testing::ValuesIn(Sequences()),
                         [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    int limit;
    QString text;
    QString kept;
};

class MultiLineCut : public ::testing::TestWithParam<CutCase> {};

// A text set by code is cut to the limit, each line break counted as its CR LF, and never inside a break.
TEST_P(MultiLineCut, TextByCodeIsCutAtTheLimit) {
    TextBox box("Text1", TextBox::Lines::Multi);
    // The limit is set first, so that the cut under test is the one made by SetText.
    box.SetMaxLength(GetParam().limit);
    box.SetText(GetParam().text);
    EXPECT_EQ(box.Text(), GetParam().kept);
}

// With limit 5, "ab\r\ncd" keeps a, b, CR, LF and c. In "abcd\r\nef" the fifth place would hold a
// CR without its LF, so the cut falls back to four characters. In "a\nb" under limit 2 the letter
// takes one and the lone break two, which makes three, so just the letter stays. A limit of 0
// means none.
INSTANTIATE_TEST_SUITE_P(TextBox, MultiLineCut,
                         ::testing::Values(CutCase{"within_the_limit", 8, "ab\r\ncd", "ab\r\ncd"},
                                           CutCase{"after_a_break", 5, "ab\r\ncd", "ab\r\nc"},
                                           CutCase{"before_a_break_that_would_pass", 5, "abcd\r\nef", "abcd"},
                                           CutCase{"a_lone_break_counts_as_two", 2, "a\nb", "a"},
                                           CutCase{"no_limit", 0, QString(40000, 'x'), QString(40000, 'x')},
                                           CutCase{"limit_at_the_break_end", 4, "ab\r\ncd", "ab\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window never shown: its boxes have no editor. Shown, each box builds its editor over its own place,
// with the text, limit, lock, cursor and looks kept, and without raising Change.
class FirstShow : public ::testing::Test {
protected:
    FirstShow() {
        window.Resize(6000, 3000);
        line.Place(&window, 120, 120, 2400, 300);
        // The button is put on the window between the two boxes because the Tab test expects the
        // focus to pass in that order: line, button, notes.
        button.setParent(&window);
        button.setGeometry(10, 40, 60, 20);
        notes.Place(&window, 120, 900, 3000, 1200);
        line.Change = [this] { ++changes; };
        notes.Change = [this] { ++changes; };

        // The limit comes before the text, so "abcdefgh" is kept as "abcdef" and the cursor at 2
        // refers to the cut text.
        line.SetMaxLength(6);
        line.SetText("abcdefgh");
        line.SetSelStart(2);
        line.SetLocked(true);
        line.SetAlignment(1);
        line.SetBorderStyle(0);
        line.SetBackColor(platform::RGB(255, 255, 192));
        line.SetForeColor(platform::RGB(255, 0, 0));
        line.SetFontBold(true);

        // The text set next counts ten characters: three, two for CR LF, three, the no-break space
        // and the digit. Limit 13 therefore leaves room for exactly three typed ones.
        notes.SetMaxLength(13);
        notes.SetText("one\r\ntwo" + QString(QChar(0x00A0)) + "2");
        // The cursor counts a line break as one position, though Text() gives it as two
        // characters. Position 5 is thus between the "t" and the "w" of the second line.
        notes.SetSelStart(5);
        notes.SetScrollBars(2);
        notes.SetEnabled(false);
    }
    Form window{"Window"};
    TextBox line{"Text1"};
    QPushButton button{"Next"};
    TextBox notes{"Text2", TextBox::Lines::Multi};
    int changes = 0;
};

TEST_F(FirstShow, TheEditorTakesTheKeptValues) {
    // One Change for each of the two SetText calls; the other setters in the constructor raised
    // none.
    EXPECT_EQ(changes, 2);
    // findChild searches all levels below the window, so this would find an editor inside either
    // box.
    EXPECT_EQ(window.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(), nullptr);
    platform::testing::ShowForTest(window);
    EXPECT_EQ(changes, 2);

    auto* lineEdit = line.findChild<QLineEdit*>();
    ASSERT_NE(lineEdit, nullptr);
    EXPECT_TRUE(lineEdit->isVisible());
    EXPECT_EQ(lineEdit->geometry(), line.rect());
    EXPECT_EQ(lineEdit->text(), "abcdef");
    EXPECT_EQ(lineEdit->maxLength(), 6);
    EXPECT_EQ(lineEdit->cursorPosition(), 2);
    EXPECT_TRUE(lineEdit->isReadOnly());
    EXPECT_EQ(lineEdit->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(lineEdit->hasFrame());
    EXPECT_EQ(lineEdit->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(lineEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(lineEdit->font().bold());

    auto* notesEdit = notes.findChild<QPlainTextEdit*>();
    ASSERT_NE(notesEdit, nullptr);
    EXPECT_TRUE(notesEdit->isVisible());
    EXPECT_EQ(notesEdit->geometry(), notes.rect());
    // The raw text is read because toPlainText would turn the no-break space into a plain one. The
    // document holds the CR LF as a single paragraph separator.
    EXPECT_EQ(notesEdit->document()->toRawText(), "one\u2029two\u00A02");
    EXPECT_EQ(notesEdit->textCursor().position(), 5);
    EXPECT_FALSE(notesEdit->isEnabled());
    EXPECT_EQ(notesEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(notesEdit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(notes.Text(), "one\r\ntwo" + QString(QChar(0x00A0)) + "2");
}

// Once built, the editor is the box: keys, focus and the pointer reach the box's handlers, typing raises
// Change and keeps to the limit, and Tab goes on in the order the controls were placed.
TEST_F(FirstShow, TheBuiltEditorServesTheHandlersAndTheTabOrder) {
    // The fixture leaves the notes disabled, and a disabled widget takes neither focus nor keys.
    notes.SetEnabled(true);
    QString keys;
    int clicks = 0, gotFocus = 0;
    notes.KeyPress = [&](int& key) { keys += QChar(key); };
    notes.GotFocus = [&] { ++gotFocus; };
    notes.Click = [&] { ++clicks; };
    platform::testing::ShowForTest(window);
    notes.SetFocus();
    EXPECT_EQ(gotFocus, 1);
    auto* notesEdit = notes.findChild<QPlainTextEdit*>();
    QTest::keyClicks(notesEdit, "xyzw");
    // KeyPress sees all four keys, also the one that the limit then keeps out of the text.
    EXPECT_EQ(keys, "xyzw");
    EXPECT_EQ(changes, 2 + 3);  // the fourth key would pass the limit
    EXPECT_EQ(notes.Text(), "one\r\ntxyzwo" + QString(QChar(0x00A0)) + "2");
    // The point is in the units of Place: 600, 1200 lies in the notes box, which spans 120 to 3120
    // across and 900 to 2100 down.
    platform::testing::ClickAt(window, 600, 1200);
    EXPECT_EQ(clicks, 1);

    line.SetFocus();
    QWidget* lineEdit = line.findChild<QLineEdit*>();
    // The focus is on the inner editor and not on the box itself, so the Tab key has to be sent
    // there.
    ASSERT_EQ(QApplication::focusWidget(), lineEdit);
    QTest::keyClick(lineEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button);
    QTest::keyClick(&button, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), notesEdit);
}

// Focus and the display rows need the editor: a box of a hidden window builds it for them.
TEST(TextBoxOfAHiddenWindow, FocusAndDisplayRowsBuildTheEditor) {
    Form window("Window");
    TextBox notes("Text1", TextBox::Lines::Multi);
    notes.Place(&window, 0, 0, 3000, 1200);
    notes.SetText("first\r\nsecond\r\nthird");
    // Rows depend on the layout of a real editor, so this question builds it. Each of the three
    // short lines takes one row.
    EXPECT_EQ(notes.DisplayRowCount(), 3);
    auto* edit = notes.findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(edit->toPlainText(), "first\nsecond\nthird");

    TextBox line("Text2");
    line.Place(&window, 0, 1500, 3000, 300);
    line.SetText("abc");
    line.SetFocus();
    ASSERT_NE(line.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(line.findChild<QLineEdit*>()->text(), "abc");
    // Both editors exist by now, so the show has to reveal them with their text unchanged.
    platform::testing::ShowForTest(window);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(line.findChild<QLineEdit*>()->isVisible());
    EXPECT_EQ(line.Text(), "abc");
}

}  // namespace
