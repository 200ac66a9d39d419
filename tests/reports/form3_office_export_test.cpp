// The report window's two export buttons, driven as the user drives them, on the recording automation.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "mainwindow/form5.h"
#include "report_fixture.h"
#include "reports/office_export.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// The recorder logs a call with the whole path of the object it was made on, so this prefix has to
// match the chain by which the export reaches its sheet. If that chain changes, the filters below
// find nothing and the list comparisons fail.
constexpr const char* kSheet = "Excel.Application.Workbooks.Add.Worksheets(1)";

class ReportExport : public ReportTest {
protected:
    // Keeps the recorded order. A prefix that ends after the comma, such as ".Cells(8, ", picks
    // row 8 without also taking row 80.
    std::vector<QString> Calls(const QString& prefix) const {
        std::vector<QString> found;
        std::copy_if(fakes.automation.calls.begin(), fakes.automation.calls.end(), std::back_inserter(found),
                     [&prefix](const QString& call) { return call.startsWith(prefix); });
        return found;
    }
    // The values written into one column of the sheet, row by row from row 4 on.
    QStringList LessonColumn(int column) const {
        QStringList values;
        for (const QString& call : fakes.automation.calls) {
            const QString prefix = QString::fromUtf8(kSheet) + ".Cells(";
            // Formatting calls on a cell are skipped, since they hold no ".Value = ".
            if (!call.startsWith(prefix) || !call.contains(").Value = ")) continue;
            // For "….Cells(4, 2).Value = "x"", mid leaves "4, 2).Value = "x"", the part before ')'
            // is "4, 2", and the split gives row 4 and column 2.
            const QStringList place = call.mid(prefix.size()).section(')', 0, 0).split(", ");
            // Everything after the first " = " is kept, with the quotes the recorder puts round a
            // string, so the expected values carry quotes too.
            if (place[0].toInt() >= 4 && place[1].toInt() == column) values << call.section(" = ", 1);
        }
        return values;
    }
    // The built window with the filter on and a pair chosen in it.
    Form3& PairShown(const QString& classText, const QString& subjectText) {
        // The order matters: the build fills the lists from the timetable, the filter mode enables
        // and refills them, and the class choice puts that class's subjects into Combo3. The
        // subject can be chosen only after that.
        SetSampleTimetable();
        Form3& window = Built();
        Choose(window.Combo2, ReportKind::FilterMode);
        Choose(window.Combo1, classText);
        Choose(window.Combo3, subjectText);
        return window;
    }
};

// What the view holds when the button is pressed.
enum class View { Built, Typed, Empty };

struct WordCase {
    const char* name;
    View view;
    bool wordMissing;
};
class WordExport : public ReportExport, public ::testing::WithParamInterface<WordCase> {};

// The view's text goes to a new document as it stands, the user's typing included; the view keeps it and
// the main window docks, also without a word processor, and no message is shown.
TEST_P(WordExport, SendsTheViewsTextKeepsItAndDocksTheMainWindow) {
    SetSampleTimetable();
    // The attempt to create the application is still recorded when it is refused, which is what
    // the missing-application check relies on.
    if (GetParam().wordMissing) fakes.automation.unavailable = {"Word.Basic"};
    Form5& main = program().form<Form5>();
    Form3& window = program().show<Form3>();
    platform::testing::ShowForTest(window);
    window.Timer1.Fire();
    // Timer1's tick runs the build. Without text from it, the later comparison of the view before
    // and after the export would prove little.
    ASSERT_TRUE(window.RichTextBox1.Text().contains(U("5А")));
    if (GetParam().view == View::Typed) {
        // The view starts locked, so it is unlocked before any typing.
        window.Label4.Click();
        auto* edit = window.RichTextBox1.findChild<QPlainTextEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Ctrl+End puts the cursor behind the report's last character, and the Return then starts
        // a line of its own, which Text() gives back as "\r".
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
        // The Cyrillic phrase travels as the text of a single key press with key code 0, because
        // the editor inserts the printable text of an event whatever its key code.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, U("дописано вчителем"));
        QCoreApplication::sendEvent(edit, &typed);
    } else if (GetParam().view == View::Empty) {
        window.RichTextBox1.SetText(QString());
    }
    // Taken after the typing or clearing and before the click, so it serves both as the expected
    // Insert argument and as the proof that the view is unchanged.
    const QString text = window.RichTextBox1.Text();
    if (GetParam().view == View::Typed) {
        ASSERT_TRUE(text.endsWith(U("\rдописано вчителем")));
    }
    // Moves the main window away first; otherwise the check of its docked position could pass
    // without the export doing anything. The logs are emptied next so that they hold the click's
    // effects alone.
    main.UndockMainWindow();
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();

    window.Label2.Click();

    if (GetParam().wordMissing) {
        EXPECT_EQ(fakes.automation.calls, std::vector<QString>{"CreateObject(\"Word.Basic\")"});
    } else {
        // The whole log is compared, so an extra call or another order fails. For the empty view
        // the last entry is Word.Basic.Insert(""): an empty text is still sent.
        EXPECT_EQ(fakes.automation.calls, (std::vector<QString>{
                                              "CreateObject(\"Word.Basic\")",
                                              "Word.Basic.AppShow()",
                                              "Word.Basic.FileNew()",
                                              "Word.Basic.Insert(\"" + text + "\")",
                                          }));
    }
    EXPECT_EQ(window.RichTextBox1.Text(), text);
    // Checked outside the branches, because the docking must not depend on whether the word
    // processor could be started.
    EXPECT_EQ(main.Left(), module().DockedLeft);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, WordExport,
                         ::testing::Values(WordCase{"built_view", View::Built, false},
                                           WordCase{"typed_view", View::Typed, false},
                                           WordCase{"empty_view", View::Empty, false},
                                           WordCase{"without_a_word_processor", View::Built, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    char separator;
};
class SpreadsheetExportOfAPair : public ReportExport, public ::testing::WithParamInterface<SeparatorCase> {};

// The pair chosen in the filter: its name as the title, one numbered row per lesson, each date written
// after the system's date separator.
TEST_P(SpreadsheetExportOfAPair, BuildsThePlanOfTheChosenPairWithTheSystemsDateSeparator) {
    fakes.regional.dateSeparator = QLatin1Char(GetParam().separator);
    Form3& window = PairShown(U("5А"), U("матем"));
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();
    window.Label7.Click();

    const QString s = QString::fromUtf8(kSheet);
    EXPECT_EQ(Calls("CreateObject"), std::vector<QString>{"CreateObject(\"Excel.Application\")"});
    EXPECT_EQ(Calls(s + ".Cells(1, 3).Value"),
              std::vector<QString>{s + U(".Cells(1, 3).Value = \"5А  матем\"")});
    // The pair (5А, матем) has five lessons in the sample timetable, numbered from 1.
    EXPECT_EQ(LessonColumn(1),
              QStringList({U("\"№  1\""), U("\"№  2\""), U("\"№  3\""), U("\"№  4\""), U("\"№  5\"")}));
    // Only the leading mark follows the system: with '/' the first date is "/01.09.", while the
    // dot inside the date and the one at its end stay.
    const QString sep(QLatin1Char(GetParam().separator));
    QStringList dates;
    for (const char* day : {"01.09", "02.09", "03.09", "08.09", "09.09"})
        dates << "\"" + sep + QString::fromUtf8(day) + ".\"";
    EXPECT_EQ(LessonColumn(2), dates);
    // Five lessons from row 4 on end in row 8. The prefix matches a call on the cell of whatever
    // kind, so row 9 must not even be formatted.
    EXPECT_TRUE(!Calls(s + ".Cells(8, ").empty());
    EXPECT_TRUE(Calls(s + ".Cells(9, ").empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Separators, SpreadsheetExportOfAPair,
                         ::testing::Values(SeparatorCase{"dot", '.'}, SeparatorCase{"slash", '/'},
                                           SeparatorCase{"dash", '-'}),
                         [](const auto& info) { return std::string(info.param.name); });

// The export takes the pair shown last, whatever the view shows by now and whatever range the latest
// build had.
TEST_F(ReportExport, TheSpreadsheetTakesThePairShownLastAfterOtherKindsAndANewBuild) {
    Form3& window = PairShown(U("5А"), U("фіз"));
    Choose(window.Combo2, ReportKind::AnalysisReport);
    // Set directly on the window, not through the picker. The general report chosen next starts
    // the build that uses it.
    window.RangeEnd = QDate(2025, 9, 5);
    Choose(window.Combo2, ReportKind::GeneralReport);
    window.Timer1.Fire();
    // Makes sure the new build really ran with the shorter range before the export is tried.
    ASSERT_TRUE(window.RichTextBox1.Text().contains(U("по    05.09.2025")));
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();
    window.Label7.Click();
    const QString s = QString::fromUtf8(kSheet);
    EXPECT_EQ(Calls(s + ".Cells(1, 3).Value"),
              std::vector<QString>{s + U(".Cells(1, 3).Value = \"5А  фіз\"")});
    // 08.09 lies after the new end of 05.09, so finding it here shows that the dates come from the
    // kept journal and not from the latest build.
    EXPECT_EQ(LessonColumn(2), QStringList({"\".01.09.\"", "\".08.09.\""}));
}

TEST_F(ReportExport, EachSpreadsheetExportStartsANewApplication) {
    Form3& window = PairShown(U("6Б"), U("матем"));
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();
    window.Label7.Click();
    window.Label7.Click();
    EXPECT_EQ(Calls("CreateObject").size(), 2u);
    // The log is not cleared between the clicks, so the six lessons of (6Б, матем) appear twice,
    // 12 values in all.
    EXPECT_EQ(LessonColumn(1).size(), 2u * 6u);
}

TEST_F(ReportExport, WithoutASpreadsheetApplicationNothingElseIsTriedAndNothingIsShown) {
    fakes.automation.unavailable = {"Excel.Application"};
    Form3& window = PairShown(U("5А"), U("матем"));
    const QString view = window.RichTextBox1.Text();
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();
    window.Label7.Click();
    // The full log is compared, not a filtered part, so any call after the refused creation would
    // fail the test.
    EXPECT_EQ(fakes.automation.calls, std::vector<QString>{"CreateObject(\"Excel.Application\")"});
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(window.RichTextBox1.Text(), view);
}

// How the window came to have no pair journal.
enum class NoPair { NeverFiltered, FilterOnAll, WindowReopened };

struct GuardCase {
    const char* name;
    // 0 selects Ukrainian and 1 Russian, as the pairs of flag and message in the case table show.
    std::int16_t languageFlag;
    NoPair how;
    const char* message;
};
class SpreadsheetGuard : public ReportExport, public ::testing::WithParamInterface<GuardCase> {};

// Until the filter has shown a pair's journal in the open window, the button asks for one in an OK-only
// box titled with the program's name and starts no spreadsheet.
TEST_P(SpreadsheetGuard, AsksForAPairAndStartsNoSpreadsheet) {
    UseLanguage(GetParam().languageFlag);
    SetSampleTimetable();
    // A pointer, because the reopened case has to switch to the window built after the unload.
    Form3* window = &Built();
    if (GetParam().how == NoPair::FilterOnAll) {
        Choose(window->Combo2, ReportKind::FilterMode);
        ASSERT_EQ(window->Combo1.Text(), "all");
    } else if (GetParam().how == NoPair::WindowReopened) {
        Choose(window->Combo2, ReportKind::FilterMode);
        Choose(window->Combo1, U("5А"));
        // The title and five dates: the old window did hold a journal, so the message after
        // reopening shows that it was lost with that window.
        ASSERT_EQ(window->List3.ListCount(), 6);
        program().unload<Form3>();
        window = &Built();
    }
    fakes.automation.calls.clear();
    fakes.messages.shown.clear();
    window->Label7.Click();
    // Stops here when no box was shown, since the next lines read the first entry.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, U(GetParam().message));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::OkOnly);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    EXPECT_TRUE(fakes.automation.calls.empty());
}

constexpr const char* kUkrainianGuard = "ввімкніть фільтр та вкажіть клас/групу - предмет";
constexpr const char* kRussianGuard = "включите фильтр и укажите класс/группу - предмет";

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetGuard,
    ::testing::Values(GuardCase{"ukrainian_never_filtered", 0, NoPair::NeverFiltered, kUkrainianGuard},
                      GuardCase{"russian_never_filtered", 1, NoPair::NeverFiltered, kRussianGuard},
                      GuardCase{"ukrainian_filter_on_all", 0, NoPair::FilterOnAll, kUkrainianGuard},
                      GuardCase{"russian_window_reopened", 1, NoPair::WindowReopened, kRussianGuard}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
