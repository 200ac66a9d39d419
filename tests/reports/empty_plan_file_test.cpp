/*
 * Checks the empty plan files that a report build makes in the folder pl, one for each pair of
 * class and subject. Most tests set timetable cells, run a build through the report window and
 * then look at the files on disk, the messages shown and the summary list. Others call
 * EmptyPlanFiles::Create directly to read its result.
 */
#include <QDir>
#include <QFileInfo>

#include "report_fixture.h"
#include "reports/empty_plan_file.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Four bytes: two quotes and a CR LF, an empty quoted string on its own line.
const QByteArray kEmptyPlan("\"\"\r\n", 4);

TEST_F(ReportTest, EveryPairGetsAnEmptyPlanFileOnce) {
    SetSampleTimetable();
    Form3& window = Built();
    // UTF-8 names in the file system.
    EXPECT_EQ(ReadProgramFile(U("pl/5А  матем.txt")), kEmptyPlan);
    EXPECT_EQ(ReadProgramFile(U("pl/5А  фіз.txt")), kEmptyPlan);
    EXPECT_EQ(ReadProgramFile(U("pl/6Б  матем.txt")), kEmptyPlan);
    // The count rules out files beyond the three pairs checked above, whatever their names.
    EXPECT_EQ(QDir(ProgramFile("pl")).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(ProgramFile(U("pl/7В  хім.txt"))));

    // A filled plan is never shortened or rewritten by a later build.
    WriteProgramFile(U("pl/5А  фіз.txt"), "plan\r\n");
    // The time is read after the test's own write, so a later build that wrote to the file would
    // be noticed even if the content came out equal.
    const QDateTime written = QFileInfo(ProgramFile(U("pl/5А  фіз.txt"))).lastModified();
    // Choosing the kind only schedules the build; firing the timer runs it.
    Choose(window.Combo2, ReportKind::GeneralReport);
    window.Timer1.Fire();
    EXPECT_EQ(ReadProgramFile(U("pl/5А  фіз.txt")), "plan\r\n");
    EXPECT_EQ(QFileInfo(ProgramFile(U("pl/5А  фіз.txt"))).lastModified(), written);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

struct NameCase {
    const char* name;
    const char* classText;
    EmptyPlanFile made;
};
class PlanNames : public ReportTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlanNames, NamesThatNameNoFileGetNoneAndTheirSummaryLineStays) {
    SetCell(1, 1, U(GetParam().classText), U("матем"));
    Form3& window = Built();
    const QString planName = U(GetParam().classText) + U("  матем");
    // The build has already met this name once. Calling Create again shows the result, which the
    // build does not report, and the empty folder below covers both calls.
    EXPECT_EQ(EmptyPlanFiles(fakes.folders).Create(planName), GetParam().made);
    EXPECT_TRUE(QDir(ProgramFile("pl")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Items(window.List4).contains("      " + planName + "  ============ 2"));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, PlanNames,
                         ::testing::Values(NameCase{"slash", "5/А", EmptyPlanFile::NamesNoFile},
                                           NameCase{"backslash", "5\\А", EmptyPlanFile::NamesNoFile},
                                           NameCase{"colon", "5:А", EmptyPlanFile::NamesNoFile},
                                           NameCase{"asterisk", "5*", EmptyPlanFile::NamesNoFile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyPlanFileName, ParentFolderPartStaysInThePlanFolder) {
    // ".." followed by two spaces is an ordinary file name inside pl.
    platform::testing::TempFolders folders;
    // The folder must exist first, because Create does not make it.
    QDir(folders.ProgramFolder()).mkpath("pl");
    EXPECT_EQ(EmptyPlanFiles(folders).Create(U("..  матем")), EmptyPlanFile::Created);
    EXPECT_TRUE(QFileInfo::exists(folders.ProgramFile(U("pl/..  матем.txt"))));
}

class SeparateFolders : public ReportTest {
protected:
    // The argument makes the program folder and the current directory two different places, so a
    // test can tell which one a file is in.
    SeparateFolders() : ReportTest(true) {}
};

TEST_F(SeparateFolders, APlanInTheCurrentDirectoryOrAtTheTargetIsLeftAlone) {
    SetSampleTimetable();
    QFile current(CurrentFile(U("pl/5А  матем.txt")));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    current.write("filled");
    // Closing writes the buffered text out before the build looks at the file.
    current.close();
    WriteProgramFile(U("pl/5А  фіз.txt"), "filled too");
    Built();
    // Found in the current directory: nothing is made at the target.
    EXPECT_FALSE(QFileInfo::exists(ProgramFile(U("pl/5А  матем.txt"))));
    EXPECT_EQ(ReadCurrentFile(U("pl/5А  матем.txt")), "filled");
    EXPECT_EQ(ReadProgramFile(U("pl/5А  фіз.txt")), "filled too");
    // Files are made under the program folder, never in the current directory.
    EXPECT_EQ(ReadProgramFile(U("pl/6Б  матем.txt")), kEmptyPlan);
    EXPECT_FALSE(QFileInfo::exists(CurrentFile(U("pl/6Б  матем.txt"))));
}

TEST_F(ReportTest, AFolderInThePlansPlaceIsNotReplaced) {
    SetCell(1, 1, U("5А"), U("матем"));
    // mkpath makes a folder that bears the full name of the plan file, so the name is taken though
    // no file exists.
    QDir(ProgramFile("pl")).mkpath(U("5А  матем.txt"));
    Built();
    EXPECT_TRUE(QFileInfo(ProgramFile(U("pl/5А  матем.txt"))).isDir());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ReportTest, APlanFileThatCannotBeMadeIsToldOnceAndTheBuildCompletes) {
    SetSampleTimetable();
    // Without pl none of the three plan files can be made, yet one message is expected, and it
    // names the file of the first pair.
    QDir(ProgramFile("pl")).removeRecursively();
    Form3& window = Built();
    EXPECT_TRUE(window.RichTextBox1.Visible());
    EXPECT_EQ(program().state<Form3State>().PairCount, 3);
    // Ten lines are the full summary of the sample timetable, so the failure did not cut the build
    // short.
    EXPECT_EQ(window.List4.ListCount(), 10);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(U("pl/5А  матем.txt")));
}

}  // namespace
