/*
 * Checks the weekly count of a class and subject pair, from the word for "lessons" to the finished
 * line and the highlighted cells. WeekWithPair writes a known week to r.bzd, a click opens the
 * statistics tab and a second click picks a cell; the labels and fonts of the form then show the
 * result. The file, the language and the lessons per day have to be set before Shown(), and the
 * tab has to be clicked before the cell.
 */
#include "timetable/weekly_count.h"
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable_fixture.h"

namespace {

using qm_cases::PrintTo;

using platform::testing::ClickAt;
using timetable::LessonWord;

struct WordCase {
    const char* name;
    int n;
    const char16_t* russian;
    const char16_t* ukrainian;
};

class LessonWords : public ::testing::TestWithParam<WordCase> {};

// The second argument is 1 for Russian and 0 for Ukrainian, the reverse of the byte that
// SetLanguage stores in cl.bzd.
TEST_P(LessonWords, FollowTheNumber) {
    EXPECT_EQ(LessonWord(GetParam().n, 1), QString::fromUtf16(GetParam().russian));
    EXPECT_EQ(LessonWord(GetParam().n, 0), QString::fromUtf16(GetParam().ukrainian));
}

// Russian has three forms here: one for 1, one for 2 and 4, one for 0, 5, 11 and 21. The last
// shows that the whole number decides, not its final digit. Ukrainian sets only 1 apart.
INSTANTIATE_TEST_SUITE_P(
    Counts, LessonWords,
    ::testing::Values(WordCase{"none", 0, u"уроков", u"уроки"}, WordCase{"one", 1, u"урок", u"урок"},
                      WordCase{"two", 2, u"урока", u"уроки"}, WordCase{"four", 4, u"урока", u"уроки"},
                      WordCase{"five", 5, u"уроков", u"уроки"}, WordCase{"eleven", 11, u"уроков", u"уроки"},
                      WordCase{"twenty_one", 21, u"уроков", u"уроки"}),
    [](const auto& info) { return std::string(info.param.name); });

// n cells of the pair 7-А / мат spread over the week, and three cells of other pairs.
QByteArray WeekWithPair(int n) {
    std::map<int, QByteArray> texts;
    for (int i = 0; i < n; ++i) {
        // Goes across the five days first, then down a row: i = 0, 1, 5 and 10 give cells 0, 8, 1
        // and 2. The eleven pairs of the largest case fill rows 0 and 1 and one cell of row 2,
        // well clear of the cells set below, which would otherwise overwrite a pair and spoil the
        // count.
        const int c = 8 * (i % 5) + i / 5;
        texts[c + 1] = "\x37\x2D\xC0";   // 7-А
        texts[c + 41] = "\xEC\xE0\xF2";  // мат
    }
    // These three cells, 15, 38 and 23, must enter the week's total but not the pair's count,
    // hence the n + 3 expected later. Each differs from the pair in one way: the subject, the case
    // of the class letter (E0 against C0), or a class with no subject at all.
    texts[8 + 7 + 1] = "\x37\x2D\xC0";   // the same class with another subject
    texts[8 + 7 + 41] = "\xE3\xE5\xEE";  // гео
    texts[32 + 6 + 1] = "\x37\x2D\xE0";  // 7-а: another class
    texts[32 + 6 + 41] = "\xEC\xE0\xF2";
    texts[16 + 7 + 1] = "\x31\x31";  // a class without a subject
    return TimetableBytes(texts);
}

struct LineCase {
    const char* name;
    int n;
    bool ukrainian;
    const char16_t* line;
};

class StatisticsLine : public TimetableTest, public ::testing::WithParamInterface<LineCase> {};

// Cell 0 belongs to the pair for any n of at least 1, so the same click serves each case. The loop
// then requires class and subject to turn bold together and exactly n cells to be highlighted.
TEST_P(StatisticsLine, CountsThePairLetterForLetter) {
    SetLanguage(GetParam().ukrainian);
    WriteProgramFile("r.bzd", WeekWithPair(GetParam().n));
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    ClickAt(form, ClassX(0), RowY(0));
    EXPECT_TRUE(form.Label6.Visible());
    EXPECT_EQ(form.Label6.Caption(), QString::fromUtf16(GetParam().line));
    EXPECT_EQ(form.Label7.Caption(), QString::number(GetParam().n));
    EXPECT_EQ(form.Label9.Caption(), QString::number(GetParam().n + 3));
    int highlighted = 0;
    for (int c = 0; c < CellCount; ++c) {
        const bool bold = form.Label3[c].Font().bold;
        EXPECT_EQ(form.Label4[c].Font().bold, bold) << c;
        highlighted += bold;
    }
    EXPECT_EQ(highlighted, GetParam().n);
}

// The spacing is part of the expected text: Ukrainian has two spaces before the total, Russian
// one.
INSTANTIATE_TEST_SUITE_P(
    Counts, StatisticsLine,
    ::testing::Values(
        LineCase{"ru_1", 1, false,
                 u"итого уроков в неделю --- 4           |||||           7-А  мат  -----  1  урок  в неделю"},
        LineCase{
            "ru_2", 2, false,
            u"итого уроков в неделю --- 5           |||||           7-А  мат  -----  2  урока  в неделю"},
        LineCase{
            "ru_4", 4, false,
            u"итого уроков в неделю --- 7           |||||           7-А  мат  -----  4  урока  в неделю"},
        LineCase{
            "ru_5", 5, false,
            u"итого уроков в неделю --- 8           |||||           7-А  мат  -----  5  уроков  в неделю"},
        LineCase{
            "ru_11", 11, false,
            u"итого уроков в неделю --- 14           |||||           7-А  мат  -----  11  уроков  в неделю"},
        LineCase{
            "uk_1", 1, true,
            u"разом уроків на тиждень ---  4           |||||           7-А  мат  -----  1  урок  на тиждень"},
        LineCase{"uk_2", 2, true,
                 u"разом уроків на тиждень ---  5           |||||           7-А  мат  -----  2  уроки  на "
                 u"тиждень"},
        LineCase{"uk_4", 4, true,
                 u"разом уроків на тиждень ---  7           |||||           7-А  мат  -----  4  уроки  на "
                 u"тиждень"},
        LineCase{"uk_5", 5, true,
                 u"разом уроків на тиждень ---  8           |||||           7-А  мат  -----  5  уроки  на "
                 u"тиждень"},
        LineCase{"uk_11", 11, true,
                 u"разом уроків на тиждень ---  14           |||||           7-А  мат  -----  11  уроки  на "
                 u"тиждень"}),
    [](const auto& info) { return std::string(info.param.name); });

using WeeklyCount = TimetableTest;

TEST_F(WeeklyCount, HighlightedCellsAreBoldUnderlinedRedOnTheirBackgroundWithABorder) {
    WriteProgramFile("r.bzd", WeekWithPair(2));
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    ClickAt(form, SubjectX(8), RowY(8));  // the second cell of the pair, by its subject part
    // The click fell on cell 8, so looking at cell 0 proves that the highlight reaches the other
    // cells of the pair.
    const platform::Label& cell = form.Label4[0];
    EXPECT_TRUE(cell.Font().bold);
    EXPECT_TRUE(cell.Font().underline);
    EXPECT_EQ(cell.ForeColor(), platform::RGB(255, 0, 0));
    EXPECT_EQ(cell.BackStyle(), 1);
    EXPECT_EQ(cell.BorderStyle(), 1);
    EXPECT_EQ(cell.BackColor(), platform::SystemColour::WindowBackground);
    EXPECT_FALSE(form.Label3[15].Font().bold);  // same class, other subject
    EXPECT_FALSE(form.Label3[38].Font().bold);  // other case, other class
    EXPECT_EQ(form.Label3[1].ForeColor(), platform::RGB(0, 0, 0));
    // The marker goes to the column of the clicked cell, not to that of the first match.
    EXPECT_EQ(form.Shape3.Left(), form.Label3[8].Left());
    EXPECT_EQ(
        form.Label6.Caption(),
        QStringLiteral(
            "итого уроков в неделю --- 5           |||||           7-А  мат  -----  2  урока  в неделю"));

    ClickAt(form, ClassX(2), RowY(2));  // an empty cell
    EXPECT_FALSE(form.Label6.Visible());
    for (int c = 0; c < CellCount; ++c) EXPECT_FALSE(form.Label3[c].Font().bold) << c;
}

TEST_F(WeeklyCount, AClassWithoutSubjectCountsOnlyItsLikes) {
    WriteProgramFile("r.bzd", WeekWithPair(3));
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    // Cell 23 holds "11" with an empty subject. It matches only itself, so the count is 1 of 6,
    // and the empty subject leaves four spaces in the line, two from each side.
    ClickAt(form, ClassX(23), RowY(23));
    EXPECT_EQ(form.Label6.Caption(),
              QStringLiteral(
                  "итого уроков в неделю --- 6           |||||           11    -----  1  урок  в неделю"));
}

TEST_F(WeeklyCount, RowsBeyondTheLessonsPerDayCountForNothing) {
    // With five lessons only rows 0 to 4 count. The file will hold 14 cells of the pair and three
    // others, yet both numbers must be 11.
    module().DaySettings.LessonsPerDay = 5;
    // The pair fills rows 1 to 3; the other pairs lie on rows 7 and 8, and the pair is left on rows 6
    // and 8 from a longer day too.
    WriteProgramFile("r.bzd", WeekWithPair(11));
    QByteArray bytes = ReadProgramFile("r.bzd");
    // Cell c has its class in record c + 1, which starts at byte c * 30, and its subject 40
    // records later. Cells 5 and 37 are on row 5, cell 7 on row 7. TextRecord pads to 30 bytes, so
    // the replacement keeps the records after it in place.
    for (int c : {5, 7, 37}) {
        bytes.replace(c * 30, 30, TextRecord("\x37\x2D\xC0"));
        bytes.replace((c + 40) * 30, 30, TextRecord("\xEC\xE0\xF2"));
    }
    WriteProgramFile("r.bzd", bytes);
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    ClickAt(form, ClassX(0), RowY(0));
    EXPECT_EQ(form.Label7.Caption(), "11");
    EXPECT_EQ(form.Label9.Caption(), "11");
    EXPECT_TRUE(form.Label6.Caption().contains(QStringLiteral("--- 11 ")));
    for (int c : {5, 7, 37}) EXPECT_FALSE(form.Label3[c].Font().bold) << c;
}

TEST_F(WeeklyCount, TimetableEntryAndReloadsMakeEveryCellPlainButLeaveTheLine) {
    WriteProgramFile("r.bzd", WeekWithPair(2));
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    ClickAt(form, ClassX(0), RowY(0));
    ClickAt(form, 4100, 90);  // the statistics tab again keeps the highlights
    EXPECT_TRUE(form.Label3[0].Font().bold);
    // A reload drops the highlights but keeps the line visible, so the two can disagree until the
    // next click on a cell.
    form.RefreshTimetableWindow();
    EXPECT_FALSE(form.Label3[0].Font().bold);
    EXPECT_TRUE(form.Label6.Visible());
    // The reload has cleared the highlights, so they are made again; otherwise the checks after
    // the next tab click would pass without that click doing anything.
    ClickAt(form, 4100, 90);
    ClickAt(form, ClassX(0), RowY(0));
    // Another tab clears more than a reload does: the line is hidden too, and the cell's
    // background is transparent again (0, against 1 while highlighted).
    ClickAt(form, 2180, 90);
    EXPECT_FALSE(form.Label3[0].Font().bold);
    EXPECT_FALSE(form.Label6.Visible());
    EXPECT_EQ(form.Label3[0].BackStyle(), 0);
}

}  // namespace
