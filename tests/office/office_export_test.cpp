/*
 * Checks which office calls the two exports make, and in which order, without an office.
 * RecordingAutomation keeps each call as a line of text that spells out the path of objects
 * leading to it, and the tests compare the whole list or pick lines by their beginning. The word
 * processor export takes one text. The plan template takes a title line followed by one line for
 * each lesson date. The last tables check the text of the date cell and the choice of the date
 * separator directly.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "platform/testing/fakes.h"
#include "reports/office_export.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using platform::testing::RecordingAutomation;

// The path under which the calls on the new workbook's first sheet are recorded.
constexpr const char* kSheet = "Excel.Application.Workbooks.Add.Worksheets(1)";

QString Sheet(const QString& rest) {
    return QString::fromUtf8(kSheet) + rest;
}

// Keeps the order of the calls. A prefix for a row has to run on to the comma: ".Cells(1" would
// also find rows 10 to 19.
std::vector<QString> CallsStartingWith(const RecordingAutomation& automation, const QString& prefix) {
    std::vector<QString> found;
    std::copy_if(automation.calls.begin(), automation.calls.end(), std::back_inserter(found),
                 [&prefix](const QString& call) { return call.startsWith(prefix); });
    return found;
}

TEST(WordProcessorExport, ShowsTheWordProcessorOpensADocumentAndInsertsTheTextInThatOrder) {
    RecordingAutomation automation;
    const QString text = QStringLiteral("Звіт за тиждень\rдругий абзац, виправлений\r");
    // The export hands back the text it was given, here and also when no word processor can be
    // reached.
    EXPECT_EQ(ExportToWordProcessor(automation, text), text);
    EXPECT_EQ(automation.calls, (std::vector<QString>{
                                    "CreateObject(\"Word.Basic\")",
                                    "Word.Basic.AppShow()",
                                    "Word.Basic.FileNew()",
                                    "Word.Basic.Insert(\"" + text + "\")",
                                }));
}

TEST(WordProcessorExport, AnEmptyViewIsExportedAsAnEmptyDocument) {
    RecordingAutomation automation;
    EXPECT_EQ(ExportToWordProcessor(automation, QString()), QString());
    // Insert is still called for an empty text, so the new document is made in the same steps as
    // for any other text.
    EXPECT_EQ(automation.calls.back(), "Word.Basic.Insert(\"\")");
}

TEST(WordProcessorExport, WithoutAWordProcessorNothingElseIsTriedAndTheTextComesBack) {
    RecordingAutomation automation;
    automation.unavailable = {"Word.Basic"};
    EXPECT_EQ(ExportToWordProcessor(automation, "текст"), "текст");
    // The failed attempt is recorded too, so this one line shows that nothing was called after it.
    EXPECT_EQ(automation.calls, std::vector<QString>{"CreateObject(\"Word.Basic\")"});
}

TEST(WordProcessorExport, EachExportOpensANewDocument) {
    RecordingAutomation automation;
    ExportToWordProcessor(automation, "a");
    ExportToWordProcessor(automation, "b");
    // The application object is not kept from one export to the next: each export asks for its
    // own.
    EXPECT_EQ(CallsStartingWith(automation, "CreateObject").size(), 2u);
    EXPECT_EQ(CallsStartingWith(automation, "Word.Basic.FileNew").size(), 2u);
}

// The whole template of a pair with one lesson, call by call: the order is what the office relies on
// (the application is shown before the cells are filled, the comment is hidden before its text is set).
TEST(SpreadsheetExport, BuildsTheTemplateOfOneLessonInTheOrderOfItsSteps) {
    RecordingAutomation automation;
    ExportPlanTemplate(automation, {"7-А  алгебра", " 01.09"}, QLatin1Char('.'));
    const QString s = QString::fromUtf8(kSheet);
    // Stepping from object to object leaves no line of its own; only creating, calling a method
    // and setting a property do. That is why the second line already names the whole path down to
    // the sheet.
    std::vector<QString> expected{
        "CreateObject(\"Excel.Application\")",
        s + ".Application.Visible = true",
        s + ".Columns(1).ColumnWidth = 7",
        s + ".Columns(2).ColumnWidth = 7",
        s + ".Columns(3).ColumnWidth = 75",
        s + ".Columns(4).ColumnWidth = 25",
        s + ".Columns(5).ColumnWidth = 10",
        s + ".Cells(1, 3).Value = \"7-А  алгебра\"",
        s + ".Cells(2, 2).AddComment()",
        s + ".Cells(2, 2).Comment.Visible = false",
        s + ".Cells(2, 2).Comment.Text(\"" + PlanSaveInstructions() + "\")",
        s + ".Cells(1, 2).AddComment()",
        s + ".Cells(1, 2).Comment.Text(\"Для печати установите необходимые параметры страницы\")",
        s + ".Cells(1, 3).Interior.ColorIndex = 15",
        s + ".Cells(1, 3).HorizontalAlignment = 3",
        s + ".Cells(1, 3).Font.Size = 14",
        s + ".Cells(1, 3).Borders.LineStyle = 1",
        s + ".Cells(3, 1).Value = \"урок №\"",
        s + ".Cells(3, 2).Value = \"дата\"",
        s + ".Cells(3, 3).Value = \"тема\"",
        s + ".Cells(3, 4).Value = \"Д.Р.\"",
        s + ".Cells(3, 5).Value = \"прим.\"",
    };
    // The heading cells get their texts first and their look afterwards, column by column, with
    // the border before the alignment.
    for (int c = 1; c <= 5; ++c) {
        expected.push_back(s + QStringLiteral(".Cells(3, %1).Borders.LineStyle = 9").arg(c));
        expected.push_back(s + QStringLiteral(".Cells(3, %1).HorizontalAlignment = 3").arg(c));
    }
    // The first lesson goes to row 4, below the title in row 1 and the headings in row 3. Its date
    // cell is made from " 01.09": the separator, the day, a dot, the month, a dot.
    expected.push_back(s + ".Cells(4, 1).Value = \"№  1\"");
    expected.push_back(s + ".Cells(4, 1).HorizontalAlignment = 3");
    expected.push_back(s + ".Cells(4, 2).Value = \".01.09.\"");
    expected.push_back(s + ".Cells(4, 2).HorizontalAlignment = 3");
    // All five columns get a border, including the three that stay empty for the teacher.
    for (int c = 1; c <= 5; ++c)
        expected.push_back(s + QStringLiteral(".Cells(4, %1).Borders.LineStyle = 1").arg(c));
    // The whole list is compared, so an added, missing or moved call fails the test.
    EXPECT_EQ(automation.calls, expected);
}

// The doubled spaces and the space before a closing quote belong to the expected text and must not
// be tidied.
TEST(SpreadsheetExport, TheSaveInstructionsAreTheSevenTextsJoined) {
    EXPECT_EQ(PlanSaveInstructions(),
              "Для отображения темы урока в окне программы, заполненный план сохраните в папке  'pl' "
              "( в директории программы)  путем замены подходящего по названию /класс/группа - предмет/ "
              "файла. При этом обязательно!!! выбрать тип файла в окне 'Сохранение документа '  -- "
              "'Текстовые файлы (с разделителями табуляции)'");
}

struct LessonRowsCase {
    const char* name;
    int dates;
    std::vector<int> numberedRows;  // rows of the sheet that get a lesson number
};

class SpreadsheetLessonRows : public ::testing::TestWithParam<LessonRowsCase> {};

TEST_P(SpreadsheetLessonRows, OneNumberedRowPerDateFromRowFour) {
    QStringList lines{"5-Б  історія"};
    for (int i = 1; i <= GetParam().dates; ++i)
        lines << QStringLiteral(" %1.10").arg(i, 2, 10, QLatin1Char('0'));
    RecordingAutomation automation;
    ExportPlanTemplate(automation, lines, QLatin1Char('.'));

    std::vector<int> rows;
    // The search goes on to row 39, well past the last expected row, so that a surplus lesson row
    // would be found as well.
    for (int row = 4; row < 40; ++row) {
        const auto values =
            CallsStartingWith(automation, Sheet(QStringLiteral(".Cells(%1, 1).Value").arg(row)));
        if (values.empty()) continue;
        rows.push_back(row);
        // The number is the row less 3: row 4 has lesson 1 and row 15 lesson 12.
        EXPECT_EQ(values.front(),
                  Sheet(QStringLiteral(".Cells(%1, 1).Value = \"№  %2\"").arg(row).arg(row - 3)));
        // Value and alignment of the number, value and alignment of the date, and five borders.
        EXPECT_EQ(CallsStartingWith(automation, Sheet(QStringLiteral(".Cells(%1, ").arg(row))).size(),
                  2u + 2u + 5u);
    }
    EXPECT_EQ(rows, GetParam().numberedRows);
    // The heading row and the title are there whatever the number of lessons.
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(3, ")).size(), 15u);
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(1, 3).Value")).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SpreadsheetLessonRows,
    ::testing::Values(LessonRowsCase{"no_lessons", 0, {}}, LessonRowsCase{"one_lesson", 1, {4}},
                      LessonRowsCase{"twelve_lessons", 12, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two spaces do not shrink for a number of two digits. Lesson 10 stands in row 13, and lines
// with the same date still get a row each.
TEST(SpreadsheetExport, TheRowOfLessonTenReadsTheSignTwoSpacesAndTen) {
    QStringList lines{"9-В  фізика"};
    for (int i = 1; i <= 12; ++i) lines << " 02.03";
    RecordingAutomation automation;
    ExportPlanTemplate(automation, lines, QLatin1Char('.'));
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(13, 1).Value")),
              std::vector<QString>{Sheet(".Cells(13, 1).Value = \"№  10\"")});
}

TEST(SpreadsheetExport, WithoutASpreadsheetApplicationNothingElseIsTried) {
    RecordingAutomation automation;
    automation.unavailable = {"Excel.Application"};
    ExportPlanTemplate(automation, {"7-А  алгебра", " 01.09"}, QLatin1Char('.'));
    EXPECT_EQ(automation.calls, std::vector<QString>{"CreateObject(\"Excel.Application\")"});
}

// February has no 31st, so the cell keeps its alignment but gets no value. The row is not given
// up: the next date goes to row 5 and does not move up.
TEST(SpreadsheetExport, ALineThatNamesNoDayLeavesItsDateCellEmptyAndTheRowGoesOn) {
    RecordingAutomation automation;
    ExportPlanTemplate(automation, {"7-А  алгебра", " 31.02", " 05.09"}, QLatin1Char('.'));
    EXPECT_TRUE(CallsStartingWith(automation, Sheet(".Cells(4, 2).Value")).empty());
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(4, 2).HorizontalAlignment")).size(), 1u);
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(5, 2).Value")),
              std::vector<QString>{Sheet(".Cells(5, 2).Value = \".05.09.\"")});
}

struct DateCase {
    const char* name;
    const char* line;
    char separator;
    // nullopt where the line names no day and no text may be made.
    std::optional<const char*> cell;
};

class PlanDateCell : public ::testing::TestWithParam<DateCase> {};

TEST_P(PlanDateCell, WritesTheSeparatorTheDayADotTheMonthADot) {
    const auto cell = PlanTemplateDate(QString::fromUtf8(GetParam().line), QLatin1Char(GetParam().separator));
    if (GetParam().cell) {
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, QString::fromUtf8(*GetParam().cell));
    } else {
        // The message is built only when the check fails, and then the cell does hold a value, so
        // reading it here is valid.
        EXPECT_FALSE(cell.has_value()) << cell->toStdString();
    }
}

// Only the first character follows the separator; the dots after the day and the month stay, so a
// slash gives "/01.09.". Single digits are padded, " 1.9" to ".01.09.". The line holds no year,
// and 29.02 is accepted as a day, while 31.04 and month 13 are not.
INSTANTIATE_TEST_SUITE_P(Lines, PlanDateCell,
                         ::testing::Values(DateCase{"dot_separator", " 01.09", '.', ".01.09."},
                                           DateCase{"slash_separator", " 01.09", '/', "/01.09."},
                                           DateCase{"dash_separator", " 25.12", '-', "-25.12."},
                                           DateCase{"single_digits_get_their_zero", " 1.9", '.', ".01.09."},
                                           DateCase{"leap_day_is_a_day", " 29.02", '.', ".29.02."},
                                           DateCase{"no_such_day", " 31.04", '.', std::nullopt},
                                           DateCase{"no_such_month", " 01.13", '.', std::nullopt},
                                           DateCase{"empty_line", "", '.', std::nullopt},
                                           DateCase{"not_a_date", " 1a.09", '.', std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above calls PlanTemplateDate directly; this shows that the separator also gets there
// through the whole export.
TEST(SpreadsheetExport, TheDateCellUsesTheSeparatorItIsGiven) {
    RecordingAutomation automation;
    ExportPlanTemplate(automation, {"7-А  алгебра", " 01.09"}, QLatin1Char('/'));
    EXPECT_EQ(CallsStartingWith(automation, Sheet(".Cells(4, 2).Value")),
              std::vector<QString>{Sheet(".Cells(4, 2).Value = \"/01.09.\"")});
}

struct PatternCase {
    const char* name;
    const char* pattern;
    char separator;
};

class DateSeparatorOfPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DateSeparatorOfPattern, IsTheFirstCharacterThatIsNoPatternLetter) {
    EXPECT_EQ(platform::DateSeparatorOfPattern(QString::fromUtf8(GetParam().pattern)),
              QLatin1Char(GetParam().separator));
}

// Text in quotes is passed over, and so is the space after it: "'den' d.M.yy" gives the dot
// between d and M. A pattern without any separator, such as ddMMyy, falls back to a dot.
INSTANTIATE_TEST_SUITE_P(Patterns, DateSeparatorOfPattern,
                         ::testing::Values(PatternCase{"ukrainian", "dd.MM.yy", '.'},
                                           PatternCase{"american", "M/d/yy", '/'},
                                           PatternCase{"iso", "yyyy-MM-dd", '-'},
                                           PatternCase{"quoted_text_skipped", "'den' d.M.yy", '.'},
                                           PatternCase{"none_gives_a_dot", "ddMMyy", '.'}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
