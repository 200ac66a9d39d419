/*
 * Tests the notes window, where the user picks a day, types a note of up to 150 characters and has
 * it saved in a file named after that day. The box opens with the text of the date, which does not
 * count as a note, and picking another date puts the new date text over whatever was typed. Saving
 * happens when a mouse button is released over the picker and when the window unloads. Several
 * tests then load the main window on the day of the note, to check that what was written can be
 * read back. The clock is fixed, so tomorrow and the days off are known.
 */
#include <gtest/gtest.h>

#include "dailytools/form7_texts.h"
#include "notes_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using notes_testing::NotesTest;
using Names = std::vector<std::string>;
namespace texts = form7_texts;

// The day after this one is a school day, while the day after the Friday is a Saturday, so the two
// constants separate the plain case from the day-off case.
const QDate kWednesday(2008, 11, 5);
const QDate kFriday(2008, 11, 7);

// Builds the date text the box is expected to show, such as 06.11.2008 with leading zeros. The
// file names have no such zeros.
QString DateText(const QDate& date) {
    return date.toString("dd.MM.yyyy");
}

// --- Load

TEST_F(NotesTest, TheLoadCreatesTheFolderAndPicksTomorrowWithItsDateText) {
    Form7& notes = OpenNotes(kWednesday);
    EXPECT_TRUE(QFileInfo(CurrentFile(kNoteFolder)).isDir());
    EXPECT_EQ(notes.DTPicker1.Value(), QDate(2008, 11, 6));
    EXPECT_EQ(notes.Text1.Text(), "06.11.2008");
    EXPECT_EQ(notes.Label1.Caption(), QString());
}

// A plain file blocks the folder's name. The load neither deletes it nor stops, and still fills
// the box.
TEST_F(NotesTest, AFileNamedLikeTheFolderIsLeftAndTheLoadGoesOn) {
    WriteProgramFile(kNoteFolder, "not a folder");
    Form7& notes = OpenNotes(kWednesday);
    EXPECT_EQ(ReadProgramFile(kNoteFolder), "not a folder");
    EXPECT_EQ(notes.Text1.Text(), "06.11.2008");
}

// The load picks tomorrow without asking whether it is a day off. That check comes with the first
// key released, which empties the box and tells why, so no note can be typed for a Saturday.
TEST_F(NotesTest, OnAFridayTheWindowOpensOnSaturdayAndAKeyEmptiesTheBox) {
    UseLanguage(0);
    Form7& notes = OpenNotes(kFriday);
    EXPECT_EQ(notes.DTPicker1.Value(), QDate(2008, 11, 8));
    Type(notes, "x");
    EXPECT_EQ(notes.Text1.Text(), QString());
    EXPECT_EQ(notes.Label1.Caption(), texts::DayOffNoteMessage.ukrainian);
    // Any key released counts, one that types nothing too.
    notes.Text1.SetText("typed by code");
    Key(notes, Qt::Key_Shift);
    EXPECT_EQ(notes.Text1.Text(), QString());
}

// --- The user's pick of a date

struct PickCase {
    const char* name;
    QDate picked;
    QDate result;
    const TextPair* message;  // null: the message line is emptied
};

class PickedDate : public NotesTest, public ::testing::WithParamInterface<PickCase> {};

// An earlier message and unsaved typing are put in place first. An allowed date must clear the
// message, and any pick must drop the typed text without saving it, which the empty folder shows
// after the unload.
TEST_P(PickedDate, FollowsTheRulesAndShowsTheResultingDateText) {
    Form7& notes = OpenNotes(kWednesday);
    notes.Label1.SetCaption("an earlier message");
    Type(notes, " typed, not saved");
    Pick(notes, GetParam().picked);
    EXPECT_EQ(notes.DTPicker1.Value(), GetParam().result);
    EXPECT_EQ(notes.Text1.Text(), DateText(GetParam().result));
    EXPECT_EQ(notes.Label1.Caption(), GetParam().message ? GetParam().message->russian : QString());
    program().unload<Form7>();
    EXPECT_EQ(NoteFolder(), Names{});
}

// A day off goes back to tomorrow, but a past date goes to today. The case from 2007 has a later
// day of the month than today, 6 against 5, so a check that left out the year would let it
// through.
INSTANTIATE_TEST_SUITE_P(Dates, PickedDate,
                         ::testing::Values(PickCase{"sunday_back_to_tomorrow", QDate(2008, 11, 9),
                                                    QDate(2008, 11, 6), &texts::DayOffNoteMessage},
                                           PickCase{"yesterday_to_today", QDate(2008, 11, 4),
                                                    QDate(2008, 11, 5), &InvalidDateMessage},
                                           PickCase{"last_year_to_today", QDate(2007, 11, 6),
                                                    QDate(2008, 11, 5), &InvalidDateMessage},
                                           PickCase{"today", QDate(2008, 11, 5), QDate(2008, 11, 5), nullptr},
                                           PickCase{"a_later_school_day", QDate(2008, 12, 3),
                                                    QDate(2008, 12, 3), nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fallback date is not checked again: Sunday the 16th gives Saturday the 8th. The message
// stays, so the user still learns why the date changed.
TEST_F(NotesTest, ASundayPickedOnAFridayGoesBackToTomorrowThoughThatIsADayOffToo) {
    Form7& notes = OpenNotes(kFriday);
    Pick(notes, QDate(2008, 11, 16));
    EXPECT_EQ(notes.DTPicker1.Value(), QDate(2008, 11, 8));
    EXPECT_EQ(notes.Text1.Text(), "08.11.2008");
    EXPECT_EQ(notes.Label1.Caption(), texts::DayOffNoteMessage.russian);
}

// The language is read when the message is shown, so a switch after the window has loaded counts
// for the next message.
TEST_F(NotesTest, AMessageTakesTheLanguageOfItsMoment) {
    Form7& notes = OpenNotes(kWednesday);
    UseLanguage(0);
    Pick(notes, QDate(2008, 11, 4));
    EXPECT_EQ(notes.Label1.Caption(), InvalidDateMessage.ukrainian);
    UseLanguage(1);
    Pick(notes, QDate(2008, 11, 9));
    EXPECT_EQ(notes.Label1.Caption(), texts::DayOffNoteMessage.russian);
}

TEST_F(NotesTest, AClickInTheBoxEmptiesTheMessageLine) {
    Form7& notes = OpenNotes(kWednesday);
    Pick(notes, QDate(2008, 11, 4));
    ASSERT_NE(notes.Label1.Caption(), QString());
    // This point lies inside the text box.
    platform::testing::ClickAt(notes, 1500, 1000);
    EXPECT_EQ(notes.Label1.Caption(), QString());
}

// The Up key steps the date by one day, from the 6th to the 7th. It goes the same way as a pick
// with the mouse, but no button is released over the picker, so nothing saves the note first.
TEST_F(NotesTest, ChangingTheDateWithTheKeyboardDropsTheNote) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "lost");
    QTest::keyClick(notes.DTPicker1.findChild<QDateEdit*>(), Qt::Key_Up);
    EXPECT_EQ(notes.DTPicker1.Value(), QDate(2008, 11, 7));
    EXPECT_EQ(notes.Text1.Text(), "07.11.2008");
    program().unload<Form7>();
    EXPECT_EQ(NoteFolder(), Names{});
}

// --- The length of a note

struct LengthCase {
    const char* name;
    QString before;
    // Where the cursor stands before the key, since the limit must hold in the middle of a text
    // and not just at its end.
    int cursor;
    Qt::Key key;
    QString after;
    // True when the text was already 150 long as the key came, whatever the key then did.
    bool message;
};

class NoteLength : public NotesTest, public ::testing::WithParamInterface<LengthCase> {};

// The message depends on the length before the key, not after it. Backspace at 150 leaves 149
// characters and is still told, while Enter at 149 is refused without a message, since the text
// had not reached the limit.
TEST_P(NoteLength, IsAtMost150CharactersAndAKeyAt150IsTold) {
    Form7& notes = OpenNotes(kWednesday);
    notes.Text1.SetText(GetParam().before);
    notes.Text1.SetSelStart(GetParam().cursor);
    Key(notes, GetParam().key);
    EXPECT_EQ(notes.Text1.Text(), GetParam().after);
    EXPECT_EQ(notes.Label1.Caption(), GetParam().message ? texts::NoteLengthMessage.russian : QString());
}

// The limit itself, then texts with room for one more character and for one line break.
const QString k150(150, QChar('a'));
const QString k149(149, QChar('a'));
const QString k148(148, QChar('a'));

INSTANTIATE_TEST_SUITE_P(
    Keys, NoteLength,
    ::testing::Values(LengthCase{"further_key_at_the_end", k150, 150, Qt::Key_B, k150, true},
                      LengthCase{"further_key_at_the_start", k150, 0, Qt::Key_B, k150, true},
                      LengthCase{"enter_at_150", k150, 150, Qt::Key_Return, k150, true},
                      LengthCase{"backspace_deletes_as_usual", k150, 150, Qt::Key_Backspace, k149, true},
                      LengthCase{"last_character_fits", k149, 149, Qt::Key_B, k149 + "b", false},
                      // A line break is two characters, CR LF, as the file holds it.
                      LengthCase{"line_break_fits_at_148", k148, 148, Qt::Key_Return, k148 + "\r\n", false},
                      LengthCase{"line_break_does_not_fit_at_149", k149, 149, Qt::Key_Return, k149, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Of 160 keys the last ten are dropped, and the 150 characters kept are stored without a further
// cut.
TEST_F(NotesTest, TheNoteTypedUpTo150CharactersIsSavedWhole) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, QString(160, QChar('n')));
    EXPECT_EQ(notes.Text1.Text(), QString(150, QChar('n')));
    program().unload<Form7>();
    // The name is the day, month and year in a row without leading zeros: 6, 11 and 2008 give
    // 6112008.
    EXPECT_EQ(ReadNote("6112008.txt"), NoteFileBytes(QString(150, QChar('n'))));
}

// --- Saving

TEST_F(NotesTest, AButtonReleasedOverThePickerSavesTheNoteBeforeItsClickShowsTheDateText) {
    // One click on the picker does two things in a fixed order: the release saves the box, then
    // the click puts the date text into it. The other way round, the typed note would be gone
    // before it was saved.
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "Bring the maps");
    ClickPicker(notes);
    EXPECT_EQ(ReadNote("6112008.txt"), QByteArray("\"Bring the maps\"\r\n"));
    EXPECT_EQ(notes.Text1.Text(), "06.11.2008");
    // Unchanged since: the unload saves nothing over it.
    program().unload<Form7>();
    EXPECT_EQ(ReadNote("6112008.txt"), QByteArray("\"Bring the maps\"\r\n"));
}

// Opening the calendar takes the release away from the picker, so the save has to happen on this
// path too. Otherwise the date chosen next would drop the note.
TEST_F(NotesTest, AClickOnThePickersArrowSavesTheNoteTypedBeforeADateIsChosen) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "Before another date");
    // The press opens the calendar, which then takes the release.
    platform::testing::ClickAt(notes, 120 + 1335 - 60, 190);
    ASSERT_TRUE(notes.DTPicker1.IsDroppedDown());
    EXPECT_EQ(ReadNote("6112008.txt"), QByteArray("\"Before another date\"\r\n"));
    EXPECT_EQ(notes.Text1.Text(), "06.11.2008");
    // The calendar is still open here, and nothing else in the test closes it.
    notes.DTPicker1.CloseDropDown();
}

// Both occasions for saving are passed, and neither may store the date text as if it were a note.
TEST_F(NotesTest, AWindowLeftWithItsDateTextSavesNothing) {
    Form7& notes = OpenNotes(kWednesday);
    ClickPicker(notes);
    program().unload<Form7>();
    EXPECT_EQ(NoteFolder(), Names{});
}

// An empty note is not the same as no note. The file is written with a pair of quotes and nothing
// between them, and on its day the main window finds it and opens with an empty box.
TEST_F(NotesTest, AnEmptiedBoxStoresAnEmptyNoteThatOpensTheMainWindowOnItsDay) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Key(notes, Qt::Key_Delete);
    program().unload<Form7>();
    EXPECT_EQ(ReadNote("6112008.txt"), QByteArray("\"\"\r\n"));
    Form5& main = LoadOn(QDate(2008, 11, 6));
    EXPECT_TRUE(main.Text1.Visible());
    EXPECT_EQ(main.Text1.Text(), QString());
    EXPECT_EQ(main.Left(), module().OpenLeft);
}

struct RoundTripCase {
    const char* name;
    // Split at each line feed, since Enter has to be sent as a key of its own.
    QString typed;  // "\n" for Enter
    QString shown;
};

class SavedNote : public NotesTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Goes the whole way from the keys through the file to the main window, so a change to the format
// on one side alone fails here.
TEST_P(SavedNote, IsShownInTheMainWindowOnItsDay) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    const QStringList lines = GetParam().typed.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Enter goes between two lines and not after the last, so the note gains no line break at
        // its end.
        if (i > 0) Key(notes, Qt::Key_Return);
        Type(notes, lines[i]);
    }
    program().unload<Form7>();
    Form5& main = LoadOn(QDate(2008, 11, 6));
    EXPECT_EQ(main.Text1.Text(), GetParam().shown);
}

// Enter comes back as CR LF. Double quotes also enclose the note in its file, so a quote typed
// inside ends the text when it is read, and what the main window shows stops just before it.
INSTANTIATE_TEST_SUITE_P(
    Notes, SavedNote,
    ::testing::Values(RoundTripCase{"two_lines", "Room 12\nat 3 pm", "Room 12\r\nat 3 pm"},
                      RoundTripCase{"up_to_its_double_quote", "Read \"Kobzar\" aloud", "Read "}),
    [](const auto& info) { return std::string(info.param.name); });

// Without separators or leading zeros, two dates can give the same name: 11, 1, 2008 and 1, 11,
// 2008 both make 1112008. The later save replaces the earlier note, and the main window on 11
// January shows the text written for November.
TEST_F(NotesTest, ANoteForFirstNovemberReplacesTheOneForEleventhJanuary) {
    Form7& notes = OpenNotes(QDate(2008, 1, 7));
    // Setting the date and the text from code and calling the save directly leaves the pointer out
    // of it.
    notes.DTPicker1.SetValue(QDate(2008, 1, 11));
    notes.Text1.SetText("for January");
    notes.SaveNote();
    notes.DTPicker1.SetValue(QDate(2008, 11, 1));
    notes.Text1.SetText("for November");
    notes.SaveNote();
    EXPECT_EQ(NoteFolder(), Names{"1112008.txt"});
    EXPECT_EQ(ReadNote("1112008.txt"), NoteFileBytes("for November"));
    program().unload<Form7>();
    Form5& main = LoadOn(QDate(2008, 1, 11));
    EXPECT_EQ(main.Text1.Text(), "for November");
}

// --- A note that cannot be saved

// The notes folder exists in the current directory only: the program folder has none to write into.
class UnsavableNote : public NotesTest {
protected:
    UnsavableNote() : NotesTest(true) {}
};

// The first failed save is reported, and later attempts with the same text stay silent, so the
// user is not stopped by the same message at every release and again at the unload. The typed text
// stays in the box.
TEST_F(UnsavableNote, IsReportedOnceInTheCurrentLanguageAndTheWindowGoesOn) {
    UseLanguage(0);
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "lost");
    // Middle-button releases save without the click that would put the date text back.
    platform::testing::ClickAt(notes, 300, 190, Qt::MiddleButton);
    platform::testing::ClickAt(notes, 300, 190, Qt::MiddleButton);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.startsWith(QString::fromUtf8("Не вдалося зберегти файл")));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("6112008.txt"));
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    EXPECT_EQ(notes.Text1.Text(), "lost");
    // The same loss at the unload is not told again.
    program().unload<Form7>();
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

// A note changed since the last report is a new loss. The text grows after the first failure, so
// the save at the unload fails with other contents and shows a second message.
TEST_F(UnsavableNote, AnotherNoteLostIsToldAgain) {
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "first");
    platform::testing::ClickAt(notes, 300, 190, Qt::MiddleButton);
    Type(notes, " and more");
    program().unload<Form7>();
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

// The path of the note is taken by a folder before the window opens. Saving must leave that folder
// alone and count as a failure like any other, with one message.
TEST_F(NotesTest, AFolderInPlaceOfTheNoteFileIsNotReplacedAndTheLossIsTold) {
    QDir().mkpath(NotePath("6112008.txt"));
    Form7& notes = OpenNotes(kWednesday);
    Editor(notes).selectAll();
    Type(notes, "note");
    program().unload<Form7>();
    EXPECT_TRUE(QFileInfo(NotePath("6112008.txt")).isDir());
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

}  // namespace
