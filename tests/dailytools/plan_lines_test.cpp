#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dailytools/plan_folder.h"
#include "dailytools/plan_lines.h"
#include "model/ansi_text.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
const QDate kNovember20(2026, 11, 20);

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// A lesson line as the spreadsheet saves it: the sign, two spaces, the number as written, TAB, the date
// separator, dd.mm, a point, TAB and the topic.
QString Lesson(const char* number, const char* date, const char* topic = "тема") {
    return U("№  ") + number + "\t." + date + ".\t" + U(topic) + "\t\t";
}

struct LineCase {
    const char* name;
    QString line;
    bool planLine;
    double number;
    int datePosition;
    bool today;  // dated 20 November
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}
class PlanLineReading : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlanLineReading, TakesNumberAndDateByPosition) {
    const LineCase& c = GetParam();
    EXPECT_EQ(IsPlanLine(c.line), c.planLine);
    EXPECT_DOUBLE_EQ(PlanLessonNumber(c.line), c.number);
    EXPECT_EQ(PlanDatePosition(c.line), c.datePosition);
    EXPECT_EQ(IsPlanLineOfDay(c.line, kNovember20), c.today);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PlanLineReading,
    ::testing::Values(LineCase{"one_digit", Lesson("5", "20.11"), true, 5, 7, true},
                      LineCase{"nine_last_of_one_digit", Lesson("9", "20.11"), true, 9, 7, true},
                      LineCase{"ten_first_of_two_digits", Lesson("10", "20.11"), true, 10, 8, true},
                      LineCase{"two_digits", Lesson("12", "20.11"), true, 12, 8, true},
                      LineCase{"ninety_nine", Lesson("99", "20.11"), true, 99, 8, true},
                      LineCase{"hundred_first_of_three_digits", Lesson("100", "20.11"), true, 100, 9, true},
                      LineCase{"three_digits", Lesson("105", "20.11"), true, 105, 9, true},
                      LineCase{"another_day", Lesson("12", "21.11"), true, 12, 8, false},
                      LineCase{"day_and_month_swapped", Lesson("12", "11.20"), true, 12, 8, false},
                      // A slash as the date separator of the system that exported the template.
                      LineCase{"slash_before_the_date", U("№  7\t/20.11/\t"), true, 7, 7, true},
                      // The number written 05 reads 5, so the date is looked for one character too early.
                      LineCase{"leading_zero", Lesson("05", "20.11"), true, 5, 7, false},
                      // Characters 4 to 6 give 100: the date is looked for inside the number.
                      LineCase{"four_digits", Lesson("1000", "20.11"), true, 100, 9, false},
                      LineCase{"space_before_the_sign", U(" ") + Lesson("5", "20.11"), false, 5, 7, false},
                      // Blanks skipped, the point continues a number: ".2" reads 0.2.
                      LineCase{"tab_for_number", U("№  \t.20.11."), true, 0.2, 7, false},
                      // "1e2" continues as a number: 100, three characters, like a three-digit number.
                      LineCase{"exponent", U("№  1e2\t.20.11."), true, 100, 9, true},
                      LineCase{"letters_for_number", U("№  x5\t.20.11."), true, 0, 7, false},
                      // Characters 4 to 6 of a line with one space after the sign are " 2" and a TAB.
                      LineCase{"one_space_after_the_sign", U("№ 1 2\t.20.11."), true, 2, 7, false},
                      // Blanks among characters 4 to 6 are skipped: 1, TAB, 2 reads 12.
                      LineCase{"tab_inside_the_number", U("№  1\t2.20.11."), true, 12, 8, true},
                      LineCase{"sign_alone", U("№"), true, 0, 7, false},
                      LineCase{"cut_inside_the_date", U("№  12\t.20.1"), true, 12, 8, false},
                      LineCase{"empty_line", QString(), false, 0, 7, false},
                      LineCase{"two_double_quotes", U("\"\""), false, 0, 7, false}),
    kCaseName);

// A plan file's bytes with every kind of line the reader meets.
QByteArray MixedPlanBytes() {
    QString text;
    text += U("\t\t7-Б  алгеб\t\t\r\n");
    text += U("урок №\tдата\tтема\tД.Р.\tприм.\r\n");
    text += Lesson("5", "20.11", "Дроби") + "\r\n";
    text += U("\r\n");
    text += U(" ") + Lesson("6", "20.11") + "\r\n";
    text += Lesson("12", "20.11", "Рівняння") + "\n";  // a lone LF ends a line as well
    text += Lesson("13", "27.11") + "\r";
    text += Lesson("105", "20.11", "Повторення") + "\r\n";
    text += U("\"\"\r\n");
    text += Lesson("106", "04.12");  // the last line without a break
    return ToAnsi(text);
}

TEST(PlanContentReading, KeepsPlanLinesAndListsTodaysInFileOrder) {
    const PlanContent plan = ReadPlanContent(MixedPlanBytes(), kNovember20);
    const QStringList expectedText{Lesson("5", "20.11", "Дроби"), Lesson("12", "20.11", "Рівняння"),
                                   Lesson("13", "27.11"), Lesson("105", "20.11", "Повторення"),
                                   Lesson("106", "04.12")};
    EXPECT_EQ(plan.text, expectedText.join("\r\n") + "\r\n");
    EXPECT_EQ(plan.todays, (QStringList{Lesson("5", "20.11", "Дроби"), Lesson("12", "20.11", "Рівняння"),
                                        Lesson("105", "20.11", "Повторення")}));
}

TEST(PlanContentReading, NumeroSignIsByteB9) {
    const QByteArray bytes = QByteArray("\xB9  3\t.20.11.\t\xD2\xE5\xEC\xE0\r\n");
    const PlanContent plan = ReadPlanContent(bytes, kNovember20);
    EXPECT_EQ(plan.text, U("№  3\t.20.11.\tТема\r\n"));
    EXPECT_EQ(plan.todays.size(), 1);
}

TEST(PlanContentReading, EmptyPlanFileShowsNothing) {
    for (const QByteArray& bytes : {QByteArray("\"\"\r\n"), QByteArray(), QByteArray("\r\n\r\n")}) {
        const PlanContent plan = ReadPlanContent(bytes, kNovember20);
        EXPECT_TRUE(plan.text.isEmpty()) << bytes.toHex().constData();
        EXPECT_TRUE(plan.todays.isEmpty());
    }
}

QByteArray ReadData(const char* name) {
    QFile file(QStringLiteral(QM_SOURCE_DIR "/tests/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plan template saved by a spreadsheet as tab-separated text: title, an empty row with the hidden
// comment, the headings, then twelve lessons, lessons 9 and 10 on 20 November.
TEST(PlanContentReading, SpreadsheetTabSeparatedFileReadLineByLine) {
    const QByteArray bytes = ReadData("plan_5a_history_tab_separated.txt");
    ASSERT_FALSE(bytes.isEmpty());
    const PlanContent plan = ReadPlanContent(bytes, kNovember20);
    const QStringList lines = plan.text.split("\r\n");
    ASSERT_EQ(lines.size(), 12 + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(lines[i].startsWith(U("№  ") + QString::number(i + 1) + "\t.")) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[0], U("№  1\t.02.09.\tВступ. Що вивчає історія\tс. 3-7\t"));
    // The spreadsheet's quoting of a topic with double quotes is kept as it stands.
    EXPECT_EQ(plan.todays,
              (QStringList{U("№  9\t.20.11.\tСтародавній Китай\tс. 47-52\tпрезентація"),
                           U("№  10\t.20.11.\t\"Узагальнення: \"\"Стародавній Схід\"\"\"\t\tтест")}));
}

TEST(PlanWriteBack, TextAndOneMoreLineBreakInWindows1251) {
    const QString text = U("№  5\t.20.11.\tДроби\r\n№  6\t.27.11.\t\r\n");
    EXPECT_EQ(PlanWriteBackBytes(text),
              QByteArray("\xB9  5\t.20.11.\t\xC4\xF0\xEE\xE1\xE8\r\n\xB9  6\t.27.11.\t\r\n\r\n"));
}

TEST(PlanWriteBack, WrittenBytesReadBackAsTheSamePlan) {
    const PlanContent first = ReadPlanContent(MixedPlanBytes(), kNovember20);
    const PlanContent second = ReadPlanContent(PlanWriteBackBytes(first.text), kNovember20);
    EXPECT_EQ(second.text, first.text);
    EXPECT_EQ(second.todays, first.todays);
}

TEST(PlanFolderListing, RegularVisibleTxtFilesOnlyWithoutTheirExtension) {
    QTemporaryDir folder;
    QDir root(folder.path());
    ASSERT_TRUE(root.mkdir("pl"));
    const auto touch = [&](const QString& name) {
        QFile file(root.filePath("pl/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(U("7-Б  алгеб.txt"));
    touch(U("5-А  істор.txt"));
    touch(".hidden.txt");
    touch("notes.doc");
    touch("upper.TXT");
    touch("plain.txt.bak");
    ASSERT_TRUE(root.mkdir("pl/folder.txt"));
    EXPECT_EQ(ListPlanNames(folder.path()), (QStringList{U("5-А  істор"), U("7-Б  алгеб")}));
}

TEST(PlanFolderListing, MissingFolderListsNothing) {
    QTemporaryDir folder;
    EXPECT_TRUE(ListPlanNames(folder.path()).isEmpty());
}

}  // namespace
