/*
 * Puts note files into the notes folder, loads the main window on a chosen day and checks what the
 * load did with them. A file name is read as day, month and year run together without leading
 * zeros, so 5112008 is 5 November 2008. The load removes notes whose day has passed, shows today's
 * note in Text1 with the window at OpenLeft and then deletes its file, and leaves later notes
 * alone. The files must be written before LoadOn, because the load itself reads and deletes them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "notes_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using notes_testing::NotesTest;
using Names = std::vector<std::string>;

const QDate kFifthNovember(2008, 11, 5);

// The names cover a passed day, today and three later days, 212009 being 2 January 2009. The
// expected names stand in text order, not date order: 212009 comes first although its day is the
// last.
TEST_F(NotesTest, OnFifthNovemberTheLoadPurgesYesterdayShowsTodayAndKeepsTheRest) {
    for (const char* name : {"4112008.txt", "5112008.txt", "6112008.txt", "3122008.txt", "212009.txt"}) {
        WriteNote(name, NoteFileBytes(QString("note of ") + name));
    }
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_EQ(NoteFolder(), (Names{"212009.txt", "3122008.txt", "6112008.txt"}));
    EXPECT_TRUE(main.Text1.Visible());
    EXPECT_EQ(main.Text1.Text(), "note of 5112008.txt");
    EXPECT_EQ(main.Left(), module().OpenLeft);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(NotesTest, WithoutANoteForTodayTheBoxStaysHiddenAndTheWindowDocked) {
    WriteNote("6112008.txt", NoteFileBytes("tomorrow"));
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
    EXPECT_EQ(NoteFolder(), Names{"6112008.txt"});
}

// The load has already deleted the file, so the refresh finds nothing; it must hide the box and
// also empty the text left from the first showing.
TEST_F(NotesTest, ANoteIsShownOnceThenTheRefreshFindsNone) {
    WriteNote("5112008.txt", NoteFileBytes("once"));
    Form5& main = LoadOn(kFifthNovember);
    ASSERT_TRUE(main.Text1.Visible());
    main.RefreshMainWindow();
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Text1.Text(), QString());
}

// The load must cope with the missing folder and must not create it either.
TEST_F(NotesTest, WithoutANotesFolderTheLoadGoesOn) {
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_FALSE(QFileInfo::exists(CurrentFile(kNoteFolder)));
}

// --- The name that stands for two dates

struct BothWaysCase {
    const char* name;
    QDate today;
    bool shown;
    // Whether the file is still in the folder after the load.
    bool kept;
};

class NameOfTwoDates : public NotesTest, public ::testing::WithParamInterface<BothWaysCase> {};

// 1112008 reads as 11 January or as 1 November 2008. On 12 January one date has passed but the
// other is ahead, so the file stays, unseen; on 2 November both have passed and it is purged
// unseen. Being shown on 11 January deletes it, although 1 November is still to come.
TEST_P(NameOfTwoDates, IsShownOnEitherDateAndPurgedAfterBoth) {
    WriteNote("1112008.txt", NoteFileBytes("both ways"));
    Form5& main = LoadOn(GetParam().today);
    EXPECT_EQ(main.Text1.Visible(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(main.Text1.Text(), "both ways");
    }
    EXPECT_EQ(NoteExists("1112008.txt"), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Days, NameOfTwoDates,
                         ::testing::Values(BothWaysCase{"eleventh_january", QDate(2008, 1, 11), true, false},
                                           BothWaysCase{"twelfth_january", QDate(2008, 1, 12), false, true},
                                           BothWaysCase{"first_november", QDate(2008, 11, 1), true, false},
                                           BothWaysCase{"second_november", QDate(2008, 11, 2), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// 3022008 is long enough, but 30 February does not exist and a month written 02 is not accepted.
// 123 is too short to hold a year.
TEST_F(NotesTest, FilesWhoseNamesStandForNoDateAreNeverDeleted) {
    for (const char* name : {"readme.txt", "3022008.txt", "123.txt", "notes.TXT"}) WriteNote(name, "x");
    // The extension matches in capitals too, so this passed note is the one file missing from the
    // expected folder.
    WriteNote("4112008.TXT", NoteFileBytes("passed, in capitals"));
    LoadOn(QDate(2030, 6, 3));
    EXPECT_EQ(NoteFolder(), (Names{"123.txt", "3022008.txt", "notes.TXT", "readme.txt"}));
}

// Both names carry yesterday's date, so either entry would be purged if the listing returned it.
TEST_F(NotesTest, TheListingSkipsFoldersAndHiddenFiles) {
    QDir().mkpath(NotePath("4112008.txt"));
    WriteNote(".4112008.txt", NoteFileBytes("hidden"));
    LoadOn(kFifthNovember);
    EXPECT_TRUE(QFileInfo(NotePath("4112008.txt")).isDir());
    EXPECT_TRUE(NoteExists(".4112008.txt"));
}

// --- Notes of every shape reach the note box

struct ShownCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

class TodaysNoteFile : public NotesTest, public ::testing::WithParamInterface<ShownCase> {};

// An empty text still counts as a note: the box appears and the window opens, which is why
// visibility is checked apart from the text.
TEST_P(TodaysNoteFile, IsShownThenDeleted) {
    WriteNote("5112008.txt", GetParam().bytes);
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_TRUE(main.Text1.Visible());
    EXPECT_EQ(main.Text1.Text(), GetParam().shown);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    EXPECT_FALSE(NoteExists("5112008.txt"));
}

// The text starts after a leading double quote, if there is one, and stops at the next, so the
// inner quote case keeps "bring " with its space. The length 7 in the binary case is needed
// because the literal holds a zero byte, at which QByteArray would otherwise stop after 3 bytes.
// The huge case has 4194304 bytes, of which 4096 characters are shown.
INSTANTIATE_TEST_SUITE_P(
    Files, TodaysNoteFile,
    ::testing::Values(
        ShownCase{"empty_note", QByteArray("\"\"\r\n"), QString()},
        ShownCase{"two_lines", QByteArray("\"\xEF\xE5\xF0\xF8\xE0\r\n\xE4\xF0\xF3\xE3\xE0\"\r\n"),
                  QString::fromUtf8("перша\r\nдруга")},
        ShownCase{"up_to_an_inner_double_quote", QByteArray("\"bring \"the\" book\"\r\n"), QString("bring ")},
        ShownCase{"empty_file", QByteArray(), QString()},
        ShownCase{"no_leading_double_quote", QByteArray("typed elsewhere\r\n"), QString("typed elsewhere")},
        ShownCase{"binary", QByteArray("\"ok\x00\xFF\xFE\x01", 7), QString("ok")},
        ShownCase{"huge", QByteArray(1 << 22, 'z'), QString(4096, QChar('z'))}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
// would hang the load.
TEST_F(NotesTest, APipeInPlaceOfTodaysNoteNeitherBlocksNorIsShown) {
    QDir().mkpath(CurrentFile(kNoteFolder));
    ASSERT_EQ(mkfifo(NotePath("5112008.txt").toLocal8Bit().constData(), 0600), 0);
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

// The notes folder of the current directory holds today's note, the program folder has none to read.
class NotesInTwoFolders : public NotesTest {
protected:
    NotesInTwoFolders() : NotesTest(true) {}
};

// The listing finds the file in the current directory, but the read goes to the program folder and
// fails. Today's note is not deleted unless it was read, and the failure brings no message.
TEST_F(NotesInTwoFolders, ANoteThatCannotBeReadIsKeptAndTheLoadGoesOn) {
    WriteNote("5112008.txt", NoteFileBytes("unread"));
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_EQ(main.Left(), module().DockedLeft);
    EXPECT_TRUE(NoteExists("5112008.txt"));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The two copies hold different texts, so the box tells which one was read.
TEST_F(NotesInTwoFolders, TheNoteIsReadFromTheProgramFolderAndDeletedInTheCurrentDirectory) {
    WriteNote("5112008.txt", NoteFileBytes("current"));
    QDir().mkpath(ProgramFile(kNoteFolder));
    WriteProgramFile(QString(kNoteFolder) + "/5112008.txt", NoteFileBytes("program"));
    Form5& main = LoadOn(kFifthNovember);
    EXPECT_EQ(main.Text1.Text(), "program");
    EXPECT_FALSE(NoteExists("5112008.txt"));
    EXPECT_TRUE(QFileInfo::exists(ProgramFile(QString(kNoteFolder) + "/5112008.txt")));
}

TEST_F(NotesTest, ANoteThatCannotBeDeletedIsShownAndTheLoadGoesOn) {
    WriteNote("5112008.txt", NoteFileBytes("stuck"));
    WriteNote("4112008.txt", NoteFileBytes("stuck too"));
    // Without write permission the folder can still be listed and its files read, but no entry can
    // be removed.
    QFile::setPermissions(CurrentFile(kNoteFolder), QFile::ReadOwner | QFile::ExeOwner);
    Form5& main = LoadOn(kFifthNovember);
    // Write permission returns right after the load, so that the folder can be emptied again
    // whatever the checks find.
    QFile::setPermissions(CurrentFile(kNoteFolder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(main.Text1.Text(), "stuck");
    EXPECT_EQ(main.Left(), module().OpenLeft);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
