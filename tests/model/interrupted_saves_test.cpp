/*
 * Checks which leftovers of a cut-off save RemoveInterruptedSaves deletes from the program folder
 * and its zamitka and pl subfolders. A leftover is recognised by its name: one of the program's
 * own file names, a dot and exactly six letters. The files themselves, other endings, other
 * programs' files, folders and links must stay. Put creates the entries, and the tests then look
 * at what is left on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "model/interrupted_saves.h"
#include "platform/testing/fakes.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// Returns void because the ASSERT macros need it; a failed one leaves only this function, and the
// calling test goes on. The file is closed when it goes out of scope.
void Put(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct EntryCase {
    const char* name;
    const char* entry;
    bool removed;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class InterruptedSaveAtStart : public ::testing::TestWithParam<EntryCase> {
protected:
    // GoogleTest builds a new fixture for each case, so no entry of one case is seen by another.
    platform::testing::TempFolders folders_;
};

TEST_P(InterruptedSaveAtStart, GoesOnlyWhenItIsTheTemporaryFileOfOneOfOurFiles) {
    // Opening a file does not create its folder, so the note and plan cases need both subfolders
    // first.
    QDir(folders_.ProgramFolder()).mkpath("zamitka");
    QDir(folders_.ProgramFolder()).mkpath("pl");
    const QString path = folders_.ProgramFile(GetParam().entry);
    Put(path);
    RemoveInterruptedSaves(folders_);
    EXPECT_EQ(!QFile::exists(path), GetParam().removed);
}

// rr.bzd.damaged stays although it ends in letters, as "damaged" has seven; with six more letters
// behind it, it counts as a leftover of the damaged copy. In pl the name before the suffix must be
// a text file, so plan.xls.AbCdEf stays.
INSTANTIATE_TEST_SUITE_P(Entries, InterruptedSaveAtStart,
                         ::testing::Values(EntryCase{"structure", "rr.bzd.KqzXwB", true},
                                           EntryCase{"timetable", "r.bzd.abcdef", true},
                                           EntryCase{"settings", "cl.bzd.ZZZZZZ", true},
                                           EntryCase{"calendar", "param.txt.QwErTy", true},
                                           EntryCase{"default_calendar", "param1.txt.aBcDeF", true},
                                           EntryCase{"damaged_copy", "rr.bzd.damaged.hGfDsA", true},
                                           EntryCase{"note", "zamitka/26122026.txt.AbCdEf", true},
                                           EntryCase{"plan", "pl/7-A  math.txt.XyZaBc", true},
                                           EntryCase{"our_file_itself", "rr.bzd", false},
                                           EntryCase{"damaged_copy_itself", "rr.bzd.damaged", false},
                                           EntryCase{"five_letters", "rr.bzd.Abcde", false},
                                           EntryCase{"seven_letters", "rr.bzd.Abcdefg", false},
                                           EntryCase{"digits", "rr.bzd.Abc123", false},
                                           EntryCase{"another_programs_file", "notes.doc.AbCdEf", false},
                                           EntryCase{"not_a_text_in_the_plans", "pl/plan.xls.AbCdEf", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterruptedSave, OfQtsOwnSaveIsRecognisedAndAFolderOrALinkOfThatNameStays) {
    platform::testing::TempFolders folders;
    // A save cut off before its rename: Qt's temporary file as it stands on a file system without
    // unnamed temporary files, or after the link that gives it a name.
    QSaveFile save(folders.ProgramFile("rr.bzd"));
    // Without the fallback, open fails if no temporary file can be made, rather than writing into
    // rr.bzd itself.
    save.setDirectWriteFallback(false);
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    const QString named = folders.ProgramFile("rr.bzd.PqRsTu");
    Put(named);
    EXPECT_TRUE(IsInterruptedSaveOf("rr.bzd.PqRsTu", "rr.bzd"));
    QDir(folders.ProgramFolder()).mkdir("r.bzd.AbCdEf");
    QFile::link(folders.ProgramFile("rr.bzd.PqRsTu"), folders.ProgramFile("cl.bzd.AbCdEf"));
    // The file, the folder and the link all have matching names, but just the plain file is
    // removed and counted.
    EXPECT_EQ(RemoveInterruptedSaves(folders), 1);
    EXPECT_FALSE(QFile::exists(named));
    EXPECT_TRUE(QDir(folders.ProgramFile("r.bzd.AbCdEf")).exists());
    // The link's target is gone by now. isSymLink looks at the link itself, where exists() would
    // follow it and report false.
    EXPECT_TRUE(QFileInfo(folders.ProgramFile("cl.bzd.AbCdEf")).isSymLink());
    save.cancelWriting();
}

}  // namespace
