#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "platform/testing/drive.h"
#include "platform/text_box.h"

namespace {

using platform::TextBox;

const QString kNoBreakSpace(QChar(0x00A0));

// A multi-line box gives back what was typed or set, line breaks as CR LF, every other character as it
// is: the no-break space among them (the text document's plain text would make it a plain space).
TEST(MultiLineTextBox, KeepsANoBreakSpaceSetOrTyped) {
    TextBox box("Text1", TextBox::Lines::Multi);
    box.SetText("8" + kNoBreakSpace + "March\r\nsecond");
    EXPECT_EQ(box.Text(), "8" + kNoBreakSpace + "March\r\nsecond");

    box.SetText(QString());
    box.SetFocus();  // builds the editor the keys go to
    platform::testing::TypeText(*box.findChild<QPlainTextEdit*>(), "a" + kNoBreakSpace + "b");
    EXPECT_EQ(box.Text(), "a" + kNoBreakSpace + "b");
}

TEST(MultiLineTextBox, ALimitedBoxCountsANoBreakSpaceAsOneCharacter) {
    TextBox box("Text1", TextBox::Lines::Multi);
    box.SetMaxLength(3);
    box.SetFocus();
    platform::testing::TypeText(*box.findChild<QPlainTextEdit*>(), kNoBreakSpace + "abc");
    EXPECT_EQ(box.Text(), kNoBreakSpace + "ab");
}

}  // namespace
