/*
 * Checks how the main window handles the notes window beside it: opening it by the button, placing
 * it again on drags and closing it at the exit. The tests click or press areas of the main window
 * and then ask the program which windows are loaded. A press on most drag areas loads the notes
 * window without showing it, so being loaded and being visible are checked apart. At the exit a
 * typed note must reach its file, while a window nobody used leaves none.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

#include "dailytools/form7.h"
#include "dailytools/note_file.h"
#include "mainwindow/main_window_shell_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowShellTest;
namespace points = main_window_points;
using points::Point;

// The notes window stands left of the main window, its gap between them, at the same height.
void ExpectBesideMainWindow(const Form7& notes, const Form5& main) {
    EXPECT_EQ(notes.Left(), main.Left() - notes.Width() - CompanionGapLeft);
    EXPECT_EQ(notes.Top(), main.Top());
}

TEST_F(MainWindowShellTest, TheNotesButtonOpensTheMainWindowAndShowsTheNotesWindowLeftOfIt) {
    Form5& main = Start();
    ASSERT_EQ(main.Left(), module().DockedLeft);
    Click(main, points::NotesButton);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    Form7* notes = program().loaded<Form7>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    ExpectBesideMainWindow(*notes, main);
    // The same rule in plain numbers, so that a wrong width or gap constant cannot pass unnoticed:
    // the window is 3225 twips wide and the gap is 70.
    EXPECT_EQ(notes->Left(), module().OpenLeft - 3225 - 70);
}

TEST_F(MainWindowShellTest, TheNotesButtonBringsBackAWindowMovedAway) {
    Form5& main = Start();
    Click(main, points::NotesButton);
    Form7& notes = *program().loaded<Form7>();
    notes.Move(100, 100);
    // Docked again, the main window has to open a second time, and the notes window must be placed
    // by its new position, not the docked one.
    main.SetLeft(module().DockedLeft);
    Click(main, points::NotesButton);
    // The button reuses the loaded window, so its contents are not lost.
    EXPECT_EQ(program().loaded<Form7>(), &notes);
    ExpectBesideMainWindow(notes, main);
}

// --- Drags re-place the notes window

struct DragCase {
    const char* name;
    Point area;
    // False for an area whose press must not even load the notes window.
    bool placesNotes;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragArea : public MainWindowShellTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragArea, LoadsTheNotesWindowHiddenAndPlacesItBesideTheMainWindow) {
    Form5& main = Start();
    // Moved off its starting place, so a notes window placed by a fixed position would fail.
    main.Move(5000, 900);
    // Another button than the left one moves nothing but still re-places.
    Press(main, GetParam().area, Qt::RightButton);
    // This lookup returns null for a window that is not loaded and does not load it, so it can
    // tell whether the press did.
    Form7* notes = program().loaded<Form7>();
    if (!GetParam().placesNotes) {
        EXPECT_EQ(notes, nullptr);
        return;
    }
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->isVisible());
    ExpectBesideMainWindow(*notes, main);
    // Its load ran: the folder is made and tomorrow picked.
    EXPECT_TRUE(QFileInfo(CurrentFile(kNoteFolder)).isDir());
    EXPECT_EQ(notes->DTPicker1.Value(), fakes.clock.Today().addDays(1));
    // Loaded, it stays loaded and follows the next drag.
    main.Move(7000, 1500);
    Press(main, GetParam().area, Qt::LeftButton);
    EXPECT_EQ(program().loaded<Form7>(), notes);
    ExpectBesideMainWindow(*notes, main);
}

INSTANTIATE_TEST_SUITE_P(Areas, DragArea,
                         ::testing::Values(DragCase{"left_strip", points::Strip, true},
                                           DragCase{"middle_area", points::MiddleArea, true},
                                           DragCase{"top_band", points::TopBand, true},
                                           DragCase{"lesson_bar", points::LessonBar, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Exit

TEST_F(MainWindowShellTest, TheExitSavesTheNoteTypedInTheNotesWindow) {
    Form5& main = Start();
    Click(main, points::NotesButton);
    Form7& notes = *program().loaded<Form7>();
    // Read now, because the exit unloads the window and its picker.
    const QDate tomorrow = notes.DTPicker1.Value();
    auto* editor = notes.Text1.findChild<QPlainTextEdit*>();
    // The box opens with the date text, which the typing has to replace.
    editor->selectAll();
    QTest::keyClicks(editor, "Test on Friday");
    Click(main, points::ExitButton);
    EXPECT_FALSE(program().isLoaded<Form7>());
    EXPECT_FALSE(program().isLoaded<Form5>());
    QFile file(ProgramFile(NoteFile(tomorrow)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the note in double quotes with CR LF after it.
    EXPECT_EQ(file.readAll(), QByteArray("\"Test on Friday\"\r\n"));
}

TEST_F(MainWindowShellTest, ANotesWindowLoadedByADragAndNeverUsedSavesNothingAtTheExit) {
    Form5& main = Start();
    Press(main, points::MiddleArea, Qt::RightButton);
    ASSERT_TRUE(program().isLoaded<Form7>());
    Click(main, points::ExitButton);
    EXPECT_FALSE(program().isLoaded<Form7>());
    // The folder itself was made by the load, so only its contents tell whether a note was saved.
    EXPECT_TRUE(QDir(CurrentFile(kNoteFolder)).isEmpty());
}

}  // namespace
