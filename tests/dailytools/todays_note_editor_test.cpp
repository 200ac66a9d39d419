#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "notes_fixture.h"

namespace {

using notes_testing::NotesTest;

const QDate kFifthNovember(2008, 11, 5);

// The editors of text boxes are built when the boxes are first shown: at the start the note box of the
// main window (hidden without a note for today) and the boxes of the windows loaded hidden build none.
TEST_F(NotesTest, AtTheStartTheHiddenBoxesBuildNoEditor) {
    WriteNote("6112008.txt", NoteFileBytes("tomorrow"));
    Form5& main = LoadOn(kFifthNovember);
    platform::testing::ShowForTest(main);
    ASSERT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Text1.findChild<QPlainTextEdit*>(), nullptr);
    Form9* calendar = program().loaded<Form9>();
    Form1* timetable = program().loaded<Form1>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(timetable, nullptr);
    EXPECT_EQ(calendar->findChild<QPlainTextEdit*>(), nullptr);
    EXPECT_EQ(timetable->findChild<QLineEdit*>(), nullptr);
}

TEST_F(NotesTest, TodaysNoteBuildsTheNoteBoxEditorWithTheNote) {
    WriteNote("5112008.txt", NoteFileBytes("first line\r\nsecond line"));
    Form5& main = LoadOn(kFifthNovember);
    platform::testing::ShowForTest(main);
    ASSERT_TRUE(main.Text1.Visible());
    const auto* editor = main.Text1.findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->toPlainText(), "first line\nsecond line");
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->geometry(), main.Text1.rect());
}

}  // namespace
