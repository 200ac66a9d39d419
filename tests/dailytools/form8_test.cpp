/*
 * Checks the help window, Form8: what it loads, what starts a drag, how it closes and how the main
 * window's buttons place and toggle it. The help file and the language flag are prepared before
 * form<Form8>() is first called, because that call loads the window and the load reads the file.
 * Later calls return the same loaded window, so a test that wants the file read again unloads the
 * form first. Window moves are observed through the fakes, and the visible state through Text1,
 * which holds the help text, and Label1, which holds the notice.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "appearance_fixture.h"
#include "dailytools/help_text.h"
#include "model/ansi_text.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using daily_tools_testing::AppearanceTest;
namespace points = main_window_points;

// The help window on its own, its files in the program folder or the current directory.
class HelpWindowTest : public QmTest {
protected:
    // With separateFolders true, ProgramFile and CurrentFile name different places; by default a
    // test need not tell them apart.
    explicit HelpWindowTest(bool separateFolders = false) : QmTest(separateFolders) {}
    // The text is stored as ANSI bytes, the encoding the window reads; a test that needs exact
    // bytes calls WriteProgramFile itself.
    void WriteHelp(const QString& name, const QString& text) { WriteProgramFile(name, ToAnsi(text)); }
};

// The flag and the two file switches are the set-up; textShown, text and notice are what the load
// must leave behind.
struct LoadCase {
    const char* name;
    std::int16_t languageFlag;
    bool russianFile, ukrainianFile;
    bool textShown;
    const char* text;
    QString notice;
};

// GoogleTest finds this overload through the namespace of LoadCase; without it a failing case
// would be printed as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpLoad : public HelpWindowTest, public ::testing::WithParamInterface<LoadCase> {};

// Both files differ in content, so a load that picked the wrong language shows up in the text and
// not only in the caption.
TEST_P(HelpLoad, ReadsTheFileOfTheLanguageAndSetsTheNotice) {
    const LoadCase& c = GetParam();
    if (c.russianFile) WriteHelp("help_r.txt", QString::fromUtf8("Справка\r\nвторая строка"));
    if (c.ukrainianFile) WriteHelp("help_u.txt", QString::fromUtf8("Довідка\r\nдругий рядок"));
    UseLanguage(c.languageFlag);
    Form8& help = program().form<Form8>();
    EXPECT_EQ(help.Text1.Visible(), c.textShown);
    EXPECT_EQ(help.Text1.Text(), QString::fromUtf8(c.text));
    // The load sets the caption in advance but leaves the label hidden, even when there is no help
    // text to show.
    EXPECT_FALSE(help.Label1.Visible());
    EXPECT_EQ(help.Label1.Caption(), c.notice);
}

// Flag 1 selects help_r.txt and flag 0 help_u.txt, and neither falls back on the other. The
// languages differ when their file is missing: flag 1 still sets the Russian notice, while flag 0
// leaves DesignNotice in the label.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpLoad,
    ::testing::Values(
        LoadCase{"russian", 1, true, true, true, "Справка\r\nвторая строка",
                 help_text::TimeChangeNotice.russian},
        LoadCase{"russian_without_its_file", 1, false, true, false, "", help_text::TimeChangeNotice.russian},
        LoadCase{"ukrainian", 0, true, true, true, "Довідка\r\nдругий рядок",
                 help_text::TimeChangeNotice.ukrainian},
        LoadCase{"ukrainian_without_its_file", 0, true, false, false, "", help_text::DesignNotice}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator is a bare "\r", unlike the CR LF of the help files, so an editor or helper that
// normalises line ends would break this comparison.
TEST(HelpTexts, TheNoticeLinesAreJoinedByALoneCarriageReturn) {
    EXPECT_EQ(help_text::TimeChangeNotice.russian,
              QString::fromUtf8("после изменения системного времени\rнеобходимо обновить окно!"));
    EXPECT_EQ(help_text::TimeChangeNotice.ukrainian,
              QString::fromUtf8("після зміни системного часу\rнеобхідно обновити вікно!"));
}

// Visibility depends on the file being found, not on its having content: a missing file hides the
// box, an empty one does not.
TEST_F(HelpWindowTest, AnEmptyHelpFileGivesAnEmptyVisibleTextBox) {
    WriteProgramFile("help_r.txt", {});
    UseLanguage(1);
    Form8& help = program().form<Form8>();
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_EQ(help.Text1.Text(), QString());
}

TEST_F(HelpWindowTest, LinesEndingInLineFeedAloneAreReadAsStoredAndShownAsLines) {
    WriteProgramFile("help_r.txt", ToAnsi(QString::fromUtf8("один\nдва\nтри")));
    // The reader must not turn LF into CR LF; making three rows of it is left to the text box.
    EXPECT_EQ(help_text::ReadHelpFile(ProgramFile("help_r.txt")), QString::fromUtf8("один\nдва\nтри"));
    UseLanguage(1);
    Form8& help = program().form<Form8>();
    platform::testing::ShowForTest(help);
    EXPECT_EQ(help.Text1.DisplayRowCount(), 3);
    // Only the beginning is compared, so the box may hold its line breaks in another form than the
    // file.
    EXPECT_TRUE(help.Text1.Text().startsWith(QString::fromUtf8("один")));
}

TEST_F(HelpWindowTest, AFolderInPlaceOfTheFileLeavesTheBoxEmptyAndTheLoadGoesOn) {
    // A directory with the file's name passes the search but cannot be opened as a file. The
    // caption check below proves that the load went on past the failed read.
    QDir().mkpath(ProgramFile("help_u.txt"));
    UseLanguage(0);
    Form8& help = program().form<Form8>();
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_EQ(help.Text1.Text(), QString());
    EXPECT_EQ(help.Label1.Caption(), help_text::TimeChangeNotice.ukrainian);
}

class HelpWindowSplitFolders : public HelpWindowTest {
protected:
    HelpWindowSplitFolders() : HelpWindowTest(true) {}
};

TEST_F(HelpWindowSplitFolders, TheFileIsLookedForInTheCurrentDirectoryAndReadFromTheProgramFolder) {
    WriteHelp("help_r.txt", QString::fromUtf8("из папки программы"));
    UseLanguage(1);
    // Only in the program folder: not found, so not read.
    EXPECT_FALSE(program().form<Form8>().Text1.Visible());
    // Without the unload the next form<Form8>() would return the window already loaded and never
    // look for the file again.
    program().unload<Form8>();
    // In both: read from the program folder.
    QFile current(CurrentFile("help_r.txt"));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    // The two files hold different words so that the text shown tells which one was read.
    current.write(ToAnsi(QString::fromUtf8("из текущей папки")));
    current.close();
    EXPECT_EQ(program().form<Form8>().Text1.Text(), QString::fromUtf8("из папки программы"));
    program().unload<Form8>();
    // Only in the current directory: found, unreadable where it is opened, so the box stays empty.
    QFile::remove(ProgramFile("help_r.txt"));
    Form8& help = program().form<Form8>();
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_EQ(help.Text1.Text(), QString());
}

// --- Dragging and closing

struct PressCase {
    const char* name;
    bool notice;  // the notice shown, else the text box
    double x, y;  // twips from the window's corner
    // The control expected under the point, checked before the press.
    const char* control;
    Qt::MouseButton button;
    bool drags;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpPress : public HelpWindowTest, public ::testing::WithParamInterface<PressCase> {};

// A drag is recognised by the one window move recorded in the fakes, which must name this very
// form; the other cases must record none.
TEST_P(HelpPress, OnlyTheFaceDragsTheWindowAndOnlyWithTheLeftButton) {
    const PressCase& c = GetParam();
    WriteHelp("help_r.txt", "text");
    UseLanguage(1);
    Form8& help = program().form<Form8>();
    if (c.notice)
        help.ShowTimeChangeNotice();
    else
        help.ShowHelpText();
    platform::testing::ShowForTest(help);
    // If the layout changes, the case stops here as a misplaced point instead of failing later as
    // a wrong drag result.
    ASSERT_EQ(platform::testing::ControlAt(help, c.x, c.y), QString(c.control));
    platform::testing::PressAt(help, c.x, c.y, c.button);
    platform::testing::ReleaseAt(help, c.x, c.y, c.button);
    EXPECT_EQ(fakes.windows.moves.size(), c.drags ? 1u : 0u);
    if (c.drags) {
        EXPECT_EQ(fakes.windows.moves.front(), &help);
    }
}

// The first and third cases press the same point, 200 by 2000, and differ only in the button, so
// the button alone decides between them.
INSTANTIATE_TEST_SUITE_P(
    Points, HelpPress,
    ::testing::Values(PressCase{"face_beside_the_text", false, 200, 2000, "Image111", Qt::LeftButton, true},
                      PressCase{"face_below_the_notice", true, 2500, 3450, "Image111", Qt::LeftButton, true},
                      PressCase{"face_with_the_right_button", false, 200, 2000, "Image111", Qt::RightButton,
                                false},
                      PressCase{"text_box", false, 2500, 2000, "Text1", Qt::LeftButton, false},
                      PressCase{"notice", true, 2500, 1500, "Label1", Qt::LeftButton, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindowTest, TheCloseButtonUnloadsTheWindow) {
    Form8& help = program().show<Form8>();
    platform::testing::ShowForTest(help);
    ASSERT_EQ(platform::testing::ControlAt(help, 4987, 150), QString("Image1"));
    platform::testing::ClickAt(help, 4987, 150);
    // The program is asked, not the help reference, because the form behind it has been unloaded.
    EXPECT_FALSE(program().isLoaded<Form8>());
}

// --- Opened from the main window

TEST_F(AppearanceTest, HelpThenNoticeThenHelpTogglesTheLoadedWindowWithoutReadingTheFileAgain) {
    WriteProgramFile("help_r.txt", ToAnsi(QString::fromUtf8("Справка")));
    Form5& main = StartSchoolDay();
    Click(main, points::HelpButton);
    Form8& help = program().form<Form8>();
    // Counted from the stored OpenLeft, not from where the window stands. A shift added on each
    // click would reach OpenLeft + 4200 on the second one, which the repeated checks below would
    // catch.
    const double shifted = module().OpenLeft + 2100;
    EXPECT_EQ(main.Left(), shifted);
    EXPECT_TRUE(help.Visible());
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_FALSE(help.Label1.Visible());
    // The help window goes to the left of the main one: with the main window at 6000 it would
    // stand at 6000 - 5190 - 70 = 740.
    EXPECT_EQ(help.Left(), shifted - 5190 - 70);
    EXPECT_EQ(help.Top(), main.Top() - 21);
    // With the file gone, the text expected at the end can only come from the window that stayed
    // loaded.
    QFile::remove(ProgramFile("help_r.txt"));

    Click(main, points::NoticeButton);
    // The addresses are compared to show that the notice button reuses the window instead of
    // loading a second one.
    EXPECT_EQ(&program().form<Form8>(), &help);
    EXPECT_FALSE(help.Text1.Visible());
    EXPECT_TRUE(help.Label1.Visible());
    EXPECT_EQ(main.Left(), shifted);

    // Moved away meanwhile: the button places it again.
    help.Move(100, 100);
    Click(main, points::HelpButton);
    EXPECT_EQ(main.Left(), shifted);
    EXPECT_EQ(help.Left(), shifted - 5190 - 70);
    EXPECT_EQ(help.Top(), main.Top() - 21);
    EXPECT_TRUE(help.Text1.Visible());
    EXPECT_FALSE(help.Label1.Visible());
    EXPECT_EQ(help.Text1.Text(), QString::fromUtf8("Справка"));
}

TEST_F(AppearanceTest, AnotherWindowsTextStaysInTheHelpWindowUntilItCloses) {
    WriteProgramFile("help_r.txt", ToAnsi(QString::fromUtf8("Справка")));
    Form5& main = StartSchoolDay();
    // Loading the form before the click lets the test replace its text first; the button must then
    // show the window as it finds it.
    Form8& help = program().form<Form8>();
    help.Text1.SetText(QString::fromUtf8("инструкция отчета"));
    Click(main, points::HelpButton);
    EXPECT_EQ(help.Text1.Text(), QString::fromUtf8("инструкция отчета"));
    // Unloading discards the foreign text, so the next click loads the window afresh and reads the
    // help file.
    program().unload<Form8>();
    Click(main, points::HelpButton);
    EXPECT_EQ(program().form<Form8>().Text1.Text(), QString::fromUtf8("Справка"));
}

}  // namespace
