/*
 * Follows calendar plans from their files under pl/ into Form10 and back. The day status names the
 * current plan; activating the window loads that file, keeps the lines that begin with the number
 * sign in Text1, and lists those dated today in List1. Closing writes Text1 to the current plan's
 * file, followed by CR LF. Because loading drops other lines, many tests put a title line in the
 * file: if it is still there after the close, nothing was written back. Tests therefore prepare
 * the files and the language before opening the window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "dailytools/plan_window.h"
#include "support/case_names.h"

// Which plan the calendar-plan window shows, what it lists as today's, and what its close writes back.
namespace {

using qm_cases::PrintTo;

// Shared by the three parameterised suites, whose case structs each have a name field. GoogleTest
// accepts only letters, digits and underscores in these names.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
// Serves as day status, as combo entry and, with .txt added, as file name, so the two spaces must
// match in all three.
const QString kPlan = QString::fromUtf8("5-А  істор");
// Sorts after kPlan, so with both files present it has index 1 in the combo; the tests that choose
// by index or with the Down key rely on that.
const QString kOtherPlan = QString::fromUtf8("7-Б  алгеб");

// The status texts, Ukrainian (0) and Russian (1).
QString NoText(int ru) {
    return QString::fromUtf8(ru ? "текст отсутствует" : "текст відсутній");
}
// The trailing space belongs to the caption, also when nothing follows it.
QString FileFound(int ru) {
    return QString::fromUtf8(ru ? "Файл найден. " : "Файл  знайдено. ");
}
// Appended to FileFound, whose text ends in a space, so two spaces separate the sentences.
QString NothingToday(int ru) {
    return QString::fromUtf8(ru ? " На сегодня записи нет" : " На сьогодні запису немає");
}

// One plan file and what the window must show of it. The file's lines and the shown lines are kept
// apart because loading can drop some.
struct ShowCase {
    const char* name;
    std::int16_t languageFlag;
    QStringList fileLines;   // written with CR LF after each
    QStringList shownLines;  // the plan lines in the text box
    QStringList todays;
    int status;  // 0 no text, 2 file found, 3 file found and nothing today
    // 1020 is the collapsed window, 3900 the expanded one.
    double height;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}
class ShowingThePlan : public PlanWindowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowingThePlan, ListsTodaysLinesAndSetsStatusAndHeight) {
    const ShowCase& c = GetParam();
    UseLanguage(c.languageFlag);
    WritePlanLines(kPlan, c.fileLines);
    // Language and file must be in place by now, since opening loads the plan and sets the
    // caption.
    Form10& plans = OpenPlans(kPlan);
    EXPECT_EQ(plans.Combo1.Text(), kPlan);
    // No expected lines means a box that is truly empty, without even a line end.
    EXPECT_EQ(plans.Text1.Text(), c.shownLines.isEmpty() ? QString() : Shown(c.shownLines));
    EXPECT_EQ(Items(plans.List1), c.todays);
    const int ru = c.languageFlag == 1;
    // Values other than 0 and 2 fall through to the text for a plan without lines for today.
    const QString status = c.status == 0   ? NoText(ru)
                           : c.status == 2 ? FileFound(ru)
                                           : FileFound(ru) + NothingToday(ru);
    EXPECT_EQ(plans.Label1.Caption(), status);
    EXPECT_EQ(plans.WindowHeight(), c.height);
    EXPECT_EQ(CurrentPlanName(), kPlan);
    EXPECT_TRUE(plans.Text1.Enabled());
}

// Three lines are dated today, 20.11, with lesson numbers of one, two and three digits, so the
// date starts at a different column in each. The line at index 1 is dated a day later and must be
// left out of List1.
const QStringList kThreeToday{PlanWindowTest::Lesson("5", "20.11"), PlanWindowTest::Lesson("6", "21.11"),
                              PlanWindowTest::Lesson("12", "20.11"), PlanWindowTest::Lesson("105", "20.11")};

// A plan with a line for today opens collapsed; one without opens expanded, so that it can be
// read. A file holding only two quotes counts as no text and stays collapsed. A space before the
// sign drops the line from the box altogether. Number "05" keeps its line in the box but not in
// List1, although it is dated 20.11, and lines that end before a full date are likewise shown but
// not listed.
INSTANTIATE_TEST_SUITE_P(
    Plans, ShowingThePlan,
    ::testing::Values(
        ShowCase{"lessons_5_12_105_today",
                 0,
                 kThreeToday,
                 kThreeToday,
                 {kThreeToday[0], kThreeToday[2], kThreeToday[3]},
                 2,
                 1020},
        ShowCase{"lessons_5_12_105_today_ru",
                 1,
                 kThreeToday,
                 kThreeToday,
                 {kThreeToday[0], kThreeToday[2], kThreeToday[3]},
                 2,
                 1020},
        ShowCase{"none_today",
                 0,
                 {PlanWindowTest::Lesson("1", "13.11"), PlanWindowTest::Lesson("2", "27.11")},
                 {PlanWindowTest::Lesson("1", "13.11"), PlanWindowTest::Lesson("2", "27.11")},
                 {},
                 3,
                 3900},
        ShowCase{"none_today_ru",
                 1,
                 {PlanWindowTest::Lesson("1", "13.11")},
                 {PlanWindowTest::Lesson("1", "13.11")},
                 {},
                 3,
                 3900},
        ShowCase{"empty_plan_of_the_reports", 0, {"\"\""}, {}, {}, 0, 1020},
        ShowCase{"empty_plan_of_the_reports_ru", 1, {"\"\""}, {}, {}, 0, 1020},
        ShowCase{"space_before_the_sign",
                 0,
                 {" " + PlanWindowTest::Lesson("5", "20.11"), PlanWindowTest::Lesson("6", "20.11")},
                 {PlanWindowTest::Lesson("6", "20.11")},
                 {PlanWindowTest::Lesson("6", "20.11")},
                 2,
                 1020},
        ShowCase{"lesson_number_written_05",
                 0,
                 {PlanWindowTest::Lesson("05", "20.11")},
                 {PlanWindowTest::Lesson("05", "20.11")},
                 {},
                 3,
                 3900},
        ShowCase{"lines_too_short_for_the_date",
                 0,
                 {QString::fromUtf8("№"), QString::fromUtf8("№  1"), QString::fromUtf8("№  12\t.20")},
                 {QString::fromUtf8("№"), QString::fromUtf8("№  1"), QString::fromUtf8("№  12\t.20")},
                 {},
                 3,
                 3900}),
    kCaseName);

TEST_F(PlanWindowTest, SpreadsheetTemplateLosesTitleAndHeadingsAtTheFirstClose) {
    QFile data(QStringLiteral(QM_SOURCE_DIR "/tests/data/plan_5a_history_tab_separated.txt"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QByteArray saved = data.readAll();
    // Written as raw bytes, since the file's own line ends and tabs are part of what is compared
    // below.
    WritePlan(kPlan, saved);
    Form10& plans = OpenPlans(kPlan);
    EXPECT_EQ(plans.List1.ListCount(), 2);
    EXPECT_EQ(plans.WindowHeight(), 1020);
    ClosePlans();
    // The title row, the empty comment row and the headings are gone; each lesson row is kept byte for byte.
    QList<QByteArray> lessonRows = saved.split('\n');
    // Skips the first three rows and takes the next twelve, leaving out whatever split finds after
    // them.
    lessonRows = lessonRows.mid(3, 12);
    // Splitting removed the line feed of the twelfth row, so one is put back before the CR LF that
    // the close adds.
    EXPECT_EQ(ReadPlan(kPlan), lessonRows.join('\n') + "\n\r\n");
}

TEST_F(PlanWindowTest, LineTypedWithoutTheSignIsWrittenOnceAndDroppedAtTheNextLoad) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    // The shown text already ends with CR LF, so the note starts a line of its own.
    plans.Text1.SetText(plans.Text1.Text() + U("примітка"));
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan), ToAnsi(Lesson("1", "20.11") + U("\r\nпримітка\r\n")));
    Form10& again = OpenPlans(kPlan);
    // The note reached the file but has no sign, so this load leaves it out and the next close
    // removes it from the file.
    EXPECT_EQ(again.Text1.Text(), Shown({Lesson("1", "20.11")}));
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan), ToAnsi(Shown({Lesson("1", "20.11")}) + "\r\n"));
}

TEST_F(PlanWindowTest, EditsAreWrittenBackAtTheClose) {
    WritePlanLines(kPlan, {Lesson("1", "20.11"), Lesson("2", "27.11")});
    Form10& plans = OpenPlans(kPlan);
    plans.Text1.SetText(Shown({Lesson("1", "20.11", "Нова тема"), Lesson("2", "27.11")}));
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan),
              ToAnsi(Shown({Lesson("1", "20.11", "Нова тема"), Lesson("2", "27.11")}) + "\r\n"));
}

TEST_F(PlanWindowTest, ActivationRereadsThePlanAndDropsEdits) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    plans.Text1.SetText(Shown({Lesson("1", "20.11", "не записано")}));
    // Activation with the same plan name reads the file again, and the unsaved text in the box is
    // replaced.
    ComeBack(kPlan);
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("1", "20.11")}));
    ClosePlans();
    // The dropped edit must not come back through the close.
    EXPECT_EQ(ReadPlan(kPlan), ToAnsi(Shown({Lesson("1", "20.11")}) + "\r\n"));
}

TEST_F(PlanWindowTest, EmptyPlanIsNeitherExpandedNorRewritten) {
    WritePlan(kPlan, "\"\"\r\n");
    Form10& plans = OpenPlans(kPlan);
    // With no text loaded the expand button has no effect: neither height nor caption changes.
    plans.Image1_Click();
    EXPECT_EQ(plans.WindowHeight(), 1020);
    EXPECT_EQ(plans.Label1.Caption(), NoText(0));
    ClosePlans();
    // Writing back the empty box would have replaced the two quotes with a bare line end.
    EXPECT_EQ(ReadPlan(kPlan), QByteArray("\"\"\r\n"));
}

TEST_F(PlanWindowTest, ExpandButtonTogglesTheHeightOfAShownPlan) {
    UseLanguage(1);
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    // Disabled by hand, so the later check proves that expanding enables the box.
    plans.Text1.SetEnabled(false);
    plans.Image1_Click();
    EXPECT_EQ(plans.WindowHeight(), 3900);
    EXPECT_EQ(plans.Label1.Caption(),
              U("при необходимости можете упорядочить/изменить записи тем, д.з.,прим."));
    EXPECT_TRUE(plans.Text1.Enabled());
    plans.Image1_Click();
    EXPECT_EQ(plans.WindowHeight(), 1020);
    // Collapsing does not bring back the status that was shown before the expansion.
    EXPECT_EQ(plans.Label1.Caption(),
              U("при необходимости можете упорядочить/изменить записи тем, д.з.,прим."));
}

// The text box shows only in the expanded window.
TEST_F(PlanWindowTest, CollapsedWindowEndsAboveTheTextBox) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    // Compares Height with the box's Top, so it ties the collapsed size to the form's real layout
    // and not just to the number 1020.
    EXPECT_LE(plans.Height(), plans.Text1.Top());
    plans.Image1_Click();
    // Up to 100 units of the box may lie below the window's lower edge.
    EXPECT_GE(plans.Height(), plans.Text1.Top() + plans.Text1.Height() - 100);
}

// A day status for which no plan file exists.
struct KeepCase {
    const char* name;
    QString dayStatus;
};
void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}
class DayStatusNamingNoPlan : public PlanWindowTest, public ::testing::WithParamInterface<KeepCase> {};

// A break, a free period or a holiday caption names no plan file: the window keeps what it showed, and
// since that plan is no longer current it is not written back.
TEST_P(DayStatusNamingNoPlan, KeepsWhatWasShownAndWritesNothingBack) {
    // The title line is the marker: a write-back from the box would lose it, so equal bytes at the
    // end mean that the file was left alone.
    const QByteArray saved = ToAnsi(U("заголовок\r\n") + Shown({Lesson("1", "20.11")}));
    WritePlan(kPlan, saved);
    Form10& plans = OpenPlans(kPlan);
    ComeBack(GetParam().dayStatus);
    EXPECT_EQ(plans.Combo1.Text(), GetParam().dayStatus);
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("1", "20.11")}));
    EXPECT_EQ(Items(plans.List1), QStringList{Lesson("1", "20.11")});
    EXPECT_EQ(plans.Label1.Caption(), FileFound(0));
    // The current name follows the day status even when nothing is loaded for it. The close goes
    // by this name, which is why the text still on show is not written to its old file.
    EXPECT_EQ(CurrentPlanName(), GetParam().dayStatus);
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan), saved);
}

INSTANTIATE_TEST_SUITE_P(Statuses, DayStatusNamingNoPlan,
                         ::testing::Values(KeepCase{"break", QString()},
                                           KeepCase{"free_period_uk", QString::fromUtf8("вікно")},
                                           KeepCase{"free_period_ru", QString::fromUtf8("oкно")},
                                           KeepCase{"holiday", QString::fromUtf8("осінні канікули")},
                                           // Another letter case names another file here.
                                           KeepCase{"letter_case", QString::fromUtf8("5-а  істор")}),
                         kCaseName);

// Goes beyond the letter_case case above: the close must not create a second file under the new
// spelling either.
TEST_F(PlanWindowTest, NameDifferingOnlyInLetterCaseIsNotWrittenBack) {
    const QByteArray saved = ToAnsi(U("заголовок\r\n") + Shown({Lesson("1", "20.11")}));
    WritePlan(kPlan, saved);
    OpenPlans(kPlan);
    ComeBack(U("5-А  ІСТОР"));
    ClosePlans();
    EXPECT_EQ(ReadPlan(kPlan), saved);
    EXPECT_FALSE(PlanExists(U("5-А  ІСТОР")));
}

// A plan name that must be refused even though a file can be reached through it.
struct BadNameCase {
    const char* name;
    QString planName;
    // The resolved place: "../pl/a" leaves pl/ and comes back to it, so its file is a.txt.
    QString filePath;  // where a file of that name would be, under pl/
};
void PrintTo(const BadNameCase& c, std::ostream* os) {
    *os << c.name;
}
class NameNamingNoFile : public PlanWindowTest, public ::testing::WithParamInterface<BadNameCase> {};

TEST_P(NameNamingNoFile, IsNeverLoadedDeletedOrWritten) {
    const BadNameCase& c = GetParam();
    // A real plan with a line for today, so it would be visible in the box if it were loaded.
    const QByteArray bad = ToAnsi(Shown({Lesson("1", "20.11", "чужий")}));
    // WriteIn takes the folder and the name without its extension: "a/b.txt" becomes folder pl/a
    // and name b.
    WriteIn(QFileInfo(ProgramFile("pl/" + c.filePath)).path(), QFileInfo(c.filePath).completeBaseName(), bad);
    WritePlanLines(kPlan, {Lesson("2", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    // The day status and the combo name the bad plan.
    ComeBack(c.planName);
    // The refused name leaves the plan shown before in the box.
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("2", "20.11")}));
    // The file exists, yet the delete button does not even ask, because the name itself is
    // refused.
    plans.Image5_Click();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(QFile::exists(ProgramFile("pl/" + c.filePath)));
    ClosePlans();
    // The box still holds lesson 2 of the other plan; the close must not write it over this file.
    EXPECT_EQ(ReadProgramFile("pl/" + c.filePath), bad);
}

// The files are really created, so the file system must allow these characters in names, as Linux
// does for all but the slash.
INSTANTIATE_TEST_SUITE_P(Names, NameNamingNoFile,
                         ::testing::Values(BadNameCase{"slash", "a/b", "a/b.txt"},
                                           BadNameCase{"parent_folder", "../pl/a", "a.txt"},
                                           BadNameCase{"asterisk", "a*b", "a*b.txt"},
                                           BadNameCase{"question_mark", "a?b", "a?b.txt"},
                                           BadNameCase{"control_character", "a\tb", "a\tb.txt"}),
                         kCaseName);

TEST_F(PlanWindowTest, LoadListsThePlanFilesAndKeepsTheDesignTextUntilActivated) {
    // Written before kPlan, so the expected list shows sorted order and not order of creation.
    WritePlan(kOtherPlan, "\"\"\r\n");
    WritePlan(kPlan, "\"\"\r\n");
    WritePlan(".hidden", "\"\"\r\n");
    Main();
    // Loads the form without activating it, so the combo is filled but no plan is chosen.
    Form10& plans = program().form<Form10>();
    // The leading dot keeps the third file out of the list. The extra parentheses stop the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Items(plans.Combo1), (QStringList{kPlan, kOtherPlan}));
    EXPECT_EQ(plans.Combo1.Text(), "===============");
    EXPECT_EQ(plans.WindowHeight(), 1020);
}

TEST_F(PlanWindowTest, ChoosingAPlanShowsItAndMakesItCurrentWithoutWritingTheOneBefore) {
    const QByteArray first = ToAnsi(U("заголовок\r\n") + Shown({Lesson("1", "20.11")}));
    WritePlan(kPlan, first);
    WritePlanLines(kOtherPlan, {Lesson("7", "13.11")});
    Form10& plans = OpenPlans(kPlan);
    // An edit that choosing another plan throws away: neither the choice nor the close may write
    // it to kPlan.
    plans.Text1.SetText(Shown({Lesson("1", "20.11", "змінено")}));
    plans.Combo1.SetListIndex(1);
    plans.Combo1_Click();
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("7", "13.11")}));
    EXPECT_EQ(plans.List1.ListCount(), 0);
    // The chosen plan has only a line for 13.11, so it opens expanded.
    EXPECT_EQ(plans.WindowHeight(), 3900);
    EXPECT_EQ(CurrentPlanName(), kOtherPlan);
    ClosePlans();
    // The title line is still there, so the first plan was not rewritten on the way.
    EXPECT_EQ(ReadPlan(kPlan), first);
    EXPECT_EQ(ReadPlan(kOtherPlan), ToAnsi(Shown({Lesson("7", "13.11")}) + "\r\n"));
}

// The arrow key chooses the next plan; its release puts the design text back, and the plan chosen stays
// current, so it is the one written back.
TEST_F(PlanWindowTest, ArrowKeyChoosesAPlanAndItsReleaseResetsTheText) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    WritePlanLines(kOtherPlan, {Lesson("7", "13.11")});
    Form10& plans = OpenPlans(kPlan);
    // The Qt combo box inside the control, needed to send real key events.
    auto* combo = plans.Combo1.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // Starts at the first entry, so one Down lands on kOtherPlan.
    plans.Combo1.SetListIndex(0);
    // keyClick sends press and release: the press chooses and loads the plan, and the release
    // resets the combo's text.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(plans.Combo1.Text(), "===============");
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("7", "13.11")}));
    EXPECT_EQ(CurrentPlanName(), kOtherPlan);
    plans.Text1.SetText(Shown({Lesson("7", "13.11", "змінено")}));
    ClosePlans();
    // The write-back goes by the current plan name, not by the combo, whose text names no file at
    // this point.
    EXPECT_EQ(ReadPlan(kOtherPlan), ToAnsi(Shown({Lesson("7", "13.11", "змінено")}) + "\r\n"));
}

TEST_F(PlanWindowTest, TypingANameLoadsNothing) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    WritePlanLines(kOtherPlan, {Lesson("7", "13.11")});
    Form10& plans = OpenPlans(kPlan);
    auto* combo = plans.Combo1.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClicks(combo, "x");
    // Releasing the key resets the text, so the typed letter is gone and the loaded plan stays
    // current.
    EXPECT_EQ(plans.Combo1.Text(), "===============");
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("1", "20.11")}));
    EXPECT_EQ(CurrentPlanName(), kPlan);
}

TEST_F(PlanWindowTest, DeletingThePlanShownAsksThenEmptiesTheWindow) {
    UseLanguage(1);
    WritePlanLines(kPlan, {Lesson("1", "20.11"), Lesson("2", "27.11")});
    WritePlanLines(kOtherPlan, {Lesson("7", "13.11")});
    Form10& plans = OpenPlans(kPlan);
    // Expanded first, so that the collapse after the deletion can be seen.
    plans.Image1_Click();
    ASSERT_EQ(plans.WindowHeight(), 3900);
    const QString status = plans.Label1.Caption();
    // The answer must be ready before the click, which asks its question and acts on it in the
    // same call.
    fakes.messages.Answer(platform::MsgBox::Yes);
    plans.Image5_Click();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, U("удалить    5-А  істор.txt"));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::YesNo | platform::MsgBox::Exclamation);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    EXPECT_FALSE(PlanExists(kPlan));
    // A shorter row of signs than the design text, put there only by a deletion.
    EXPECT_EQ(plans.Combo1.Text(), "======");
    EXPECT_EQ(Items(plans.Combo1), QStringList{kOtherPlan});
    EXPECT_TRUE(plans.Text1.Text().isEmpty());
    EXPECT_EQ(plans.WindowHeight(), 1020);
    // Left as they were until the next load.
    EXPECT_EQ(Items(plans.List1), QStringList{Lesson("1", "20.11")});
    EXPECT_EQ(plans.Label1.Caption(), status);
    // The deleted plan is still the current one, so the close below could write to its name.
    EXPECT_EQ(CurrentPlanName(), kPlan);
    ClosePlans();
    // The close must not bring the deleted file back.
    EXPECT_FALSE(PlanExists(kPlan));
}

TEST_F(PlanWindowTest, AnsweringNoDeletesNothing) {
    WritePlanLines(kPlan, {Lesson("1", "20.11")});
    Form10& plans = OpenPlans(kPlan);
    fakes.messages.Answer(platform::MsgBox::No);
    plans.Image5_Click();
    // Proves that the question was asked, so the file was kept because of the answer and not
    // because the button did nothing.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, U("видалити    5-А  істор.txt"));
    EXPECT_TRUE(PlanExists(kPlan));
    EXPECT_EQ(plans.Combo1.Text(), kPlan);
    EXPECT_EQ(plans.Text1.Text(), Shown({Lesson("1", "20.11")}));
}

TEST_F(PlanWindowTest, DeleteOfANameWithoutFileAsksNothing) {
    // No file was written: the combo takes the name from the day status all the same, and the
    // delete button must check that the file exists before it asks.
    Form10& plans = OpenPlans(kPlan);
    plans.Image5_Click();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(plans.Label1.Caption(), NoText(0));
}

}  // namespace
