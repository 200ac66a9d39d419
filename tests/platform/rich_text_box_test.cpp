/*
 * Exercises RichTextBox through both its own text and the QPlainTextEdit inside it, which must
 * agree except while a Batch is open, and checks the limits of ProgressBar.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "platform/rich_text_box.h"

namespace {

// The view gives its paragraph breaks as "\n", where Text() gives "\r".
QString Shown(const platform::RichTextBox& box) {
    return box.findChild<QPlainTextEdit*>()->toPlainText();
}

TEST(RichTextBox, KeepsParagraphsApartByCrAlone) {
    platform::RichTextBox box("RichTextBox1");
    box.SetText("a\r\nb\nc\rd");
    EXPECT_EQ(box.Text(), "a\rb\rc\rd");
    box.AppendText("\r");
    // The pair "\r\n" arrives split over two appends and must still count as one break, so the box
    // has to take account of the "\r" it ended with.
    box.AppendText("\ne");
    EXPECT_EQ(box.Text(), "a\rb\rc\rd\re");
    EXPECT_EQ(Shown(box), "a\nb\nc\nd\ne");
}

TEST(RichTextBox, ABatchShowsItsAppendsOnceWhenTheLastOneEnds) {
    platform::RichTextBox box("RichTextBox1");
    box.SetText("old");
    {
        platform::RichTextBox::Batch outer(box);
        box.SetText(QString());
        {
            // Batches nest: the end of the inner one must not refresh the view while the outer one
            // is open.
            platform::RichTextBox::Batch inner(box);
            box.AppendText("\rA");
        }
        box.AppendText("\rB");
        // The text is there at once; the view still shows what it showed.
        EXPECT_EQ(box.Text(), "\rA\rB");
        EXPECT_EQ(Shown(box), "old");
    }
    EXPECT_EQ(Shown(box), "\nA\nB");
}

TEST(RichTextBox, WhatTheUserTypesIsPartOfTheText) {
    platform::RichTextBox box("RichTextBox1");
    box.SetText("report");
    auto* edit = box.findChild<QPlainTextEdit*>();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, " edited");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(box.Text(), "report edited\rx");
    box.AppendText(", y");
    EXPECT_EQ(box.Text(), "report edited\rx, y");
    EXPECT_EQ(Shown(box), "report edited\nx, y");
}

TEST(ProgressBar, KeepsItsValueInRange) {
    platform::ProgressBar bar("ProgressBar1");
    // Values are clamped, not refused: 120 becomes 100 and -3 becomes 0.
    bar.SetValue(120);
    EXPECT_EQ(bar.Value(), 100);
    bar.SetValue(-3);
    EXPECT_EQ(bar.Value(), 0);
    bar.SetValue(42);
    EXPECT_EQ(bar.Value(), 42);
}

}  // namespace
