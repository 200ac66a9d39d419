#include <gtest/gtest.h>

#include "dailytools/plan_window.h"

// Plan files that cannot be read or written under the program folder while the current directory
// lists them: the window goes on, shows nothing of them, and a failed write-back is told once.
namespace {

const QString kPlan = QString::fromUtf8("5-А  істор");
const QString kOtherPlan = QString::fromUtf8("7-Б  алгеб");

class PlanFilesInTwoFolders : public PlanWindowTest {
protected:
    PlanFilesInTwoFolders() : PlanWindowTest(true) {}
    // A plan file in both folders, as when the program runs from its own folder.
    void WriteBoth(const QString& name, const QStringList& lines) {
        WritePlanLines(name, lines);
        WriteIn(CurrentFile("pl"), name, ToAnsi(Shown(lines)));
    }
};

TEST_F(PlanFilesInTwoFolders, UnreadablePlanShowsNothingSoNothingOfAnotherIsWrittenOverIt) {
    WriteBoth(kPlan, {Lesson("1", "20.11")});
    // Listed in the current directory, a folder in the program folder.
    WriteIn(CurrentFile("pl"), kOtherPlan, ToAnsi(Shown({Lesson("7", "20.11")})));
    ASSERT_TRUE(QDir().mkpath(ProgramFile("pl/" + kOtherPlan + ".txt")));
    Form10& plans = OpenPlans(kPlan);
    ASSERT_EQ(plans.List1.ListCount(), 1);
    ComeBack(kOtherPlan);
    EXPECT_TRUE(plans.Text1.Text().isEmpty());
    EXPECT_EQ(plans.List1.ListCount(), 0);
    EXPECT_EQ(plans.Label1.Caption(), U("текст відсутній"));
    ClosePlans();
    EXPECT_TRUE(QFileInfo(ProgramFile("pl/" + kOtherPlan + ".txt")).isDir());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PlanFilesInTwoFolders, PlanMissingUnderTheProgramFolderShowsNothing) {
    WriteIn(CurrentFile("pl"), kPlan, ToAnsi(Shown({Lesson("1", "20.11")})));
    Form10& plans = OpenPlans(kPlan);
    EXPECT_TRUE(plans.Text1.Text().isEmpty());
    EXPECT_EQ(plans.WindowHeight(), 1020);
}

TEST_F(PlanFilesInTwoFolders, PlanShownBeforeIsNotWrittenUnderTheNameOfAnUnreadableOne) {
    WriteBoth(kPlan, {Lesson("1", "20.11")});
    WriteIn(CurrentFile("pl"), kOtherPlan, ToAnsi(Shown({Lesson("7", "20.11")})));
    OpenPlans(kPlan);
    ComeBack(kOtherPlan);
    ClosePlans();
    EXPECT_FALSE(QFile::exists(ProgramFile("pl/" + kOtherPlan + ".txt")));
    EXPECT_EQ(ReadPlan(kPlan), ToAnsi(Shown({Lesson("1", "20.11")})));
}

TEST_F(PlanFilesInTwoFolders, PlanKnownOnlyUnderTheProgramFolderIsNotShown) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    EXPECT_TRUE(plans.Text1.Text().isEmpty());
    EXPECT_EQ(plans.Combo1.ListCount(), 0);
}

TEST_F(PlanFilesInTwoFolders, FailedWriteBackIsToldOnceInTheLanguageAndLeavesWhatIsThere) {
    UseLanguage(0);
    WriteBoth(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    plans.Text1.SetText(Shown({Lesson("1", "20.11", "змінено")}));
    // The plan file's place under the program folder is taken by a folder before the close.
    ASSERT_TRUE(QFile::remove(ProgramFile("pl/" + kPlan + ".txt")));
    ASSERT_TRUE(QDir().mkpath(ProgramFile("pl/" + kPlan + ".txt")));
    ClosePlans();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(U("Не вдалося зберегти файл")));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(kPlan));
    EXPECT_TRUE(QFileInfo(ProgramFile("pl/" + kPlan + ".txt")).isDir());
    // The copy in the current directory is not touched.
    EXPECT_EQ(QFileInfo(CurrentFile("pl/" + kPlan + ".txt")).size(),
              ToAnsi(Shown({Lesson("1", "20.11")})).size());
}

TEST_F(PlanFilesInTwoFolders, WriteBackGoesUnderTheProgramFolder) {
    WriteBoth(kPlan, {U("заголовок"), Lesson("1", "20.11")});
    OpenPlans(kPlan);
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan), ToAnsi(Shown({Lesson("1", "20.11")}) + "\r\n"));
    EXPECT_EQ(QFileInfo(CurrentFile("pl/" + kPlan + ".txt")).size(),
              ToAnsi(Shown({U("заголовок"), Lesson("1", "20.11")})).size());
}

}  // namespace
