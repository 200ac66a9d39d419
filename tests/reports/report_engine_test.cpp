/*
 * Checks the calculations behind the reports, without a window. A week's cells are reduced to
 * distinct pairs of class and subject, the pairs and the days off between two dates become journal
 * lines, and those lines are joined into the text of a view. Pairs are numbered from 1: pair k is
 * element k of lessonsPerWeek, byWeekday and lessonsGiven, whose element 0 stays zero, but element
 * k - 1 of the list of pairs. The journal tests build their pairs by hand, so they do not depend
 * on how a timetable is collected.
 */
#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

struct CellText {
    int day, lesson;
    const char* classText;
    const char* subjectText;
};

// Places each text by its day and lesson, so the order of the list does not matter. Cells not
// named keep their default texts, and a second entry for the same cell replaces the first.
std::array<TimetableCell, CellCount> Cells(std::initializer_list<CellText> texts) {
    std::array<TimetableCell, CellCount> cells;
    for (const CellText& t : texts) cells[CellIndex(t.day, t.lesson)] = {U(t.classText), U(t.subjectText)};
    return cells;
}

QStringList PairNames(const TimetablePairs& pairs) {
    QStringList names;
    for (const TimetableCell& pair : pairs.pairs) names << pair.ClassText + "|" + pair.SubjectText;
    return names;
}

// Pairs are equal only when both texts are equal character for character.
struct PairingCase {
    const char* name;
    // The two cells must lie at different places within the five lessons; otherwise one would
    // overwrite the other or be left out, and the weekly total of 2 would not hold.
    CellText first, second;
    int pairs;
};
class Pairing : public ::testing::TestWithParam<PairingCase> {};

TEST_P(Pairing, CountsDistinctPairs) {
    const auto pairs = CollectTimetablePairs(Cells({GetParam().first, GetParam().second}), 5);
    // Stops here when there is no result, because the next lines dereference it.
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->Count(), GetParam().pairs) << PairNames(*pairs).join(", ").toStdString();
    // The total counts lessons and not pairs: same_texts gives one pair but still two lessons.
    EXPECT_EQ(pairs->weeklyTotal, 2);
}

// The last case shows that an empty subject still makes a pair as long as the class has text.
INSTANTIATE_TEST_SUITE_P(
    Texts, Pairing,
    ::testing::Values(PairingCase{"same_texts", {1, 1, "5А", "матем"}, {2, 3, "5А", "матем"}, 1},
                      PairingCase{"class_letter_case", {1, 1, "5А", "матем"}, {1, 2, "5а", "матем"}, 2},
                      PairingCase{"class_trailing_space", {1, 1, "5А", "матем"}, {1, 2, "5А ", "матем"}, 2},
                      PairingCase{"other_subject", {1, 1, "5А", "матем"}, {1, 2, "5А", "фіз"}, 2},
                      PairingCase{"subject_case", {1, 1, "5А", "матем"}, {1, 2, "5А", "Матем"}, 2},
                      PairingCase{"empty_subjects", {1, 1, "5А", ""}, {4, 5, "5А", ""}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells are listed out of order on purpose: the numbering has to come from the walk over days
// and lessons, not from the order of entry.
TEST(CollectTimetablePairs, NumbersPairsDayByDayAndCountsTheirWeek) {
    const auto pairs = CollectTimetablePairs(Cells({{3, 1, "6Б", "фіз"},
                                                    {1, 4, "5А", "матем"},
                                                    {1, 2, "6Б", "фіз"},
                                                    {2, 2, "5А", "матем"},
                                                    {2, 3, "5А", "матем"},
                                                    {5, 5, "7В", "хім"}}),
                                             5);
    ASSERT_TRUE(pairs);
    // Monday's lesson 2 is met first, so 6Б|фіз is pair 1; Monday's lesson 4 gives pair 2, and
    // Friday's lesson 5 gives pair 3.
    EXPECT_EQ(PairNames(*pairs), QStringList({U("6Б|фіз"), U("5А|матем"), U("7В|хім")}));
    // 6Б|фіз stands on Monday and Wednesday (2), 5А|матем on Monday and twice on Tuesday (3),
    // 7В|хім once on Friday; together they make the weekly total of 6.
    EXPECT_EQ(pairs->lessonsPerWeek, (std::vector<std::int16_t>{0, 2, 3, 1}));
    // A row is indexed by weekday, 1 for Monday to 5 for Friday, and its element 0 is unused.
    EXPECT_EQ(pairs->byWeekday[1], (WeekdayCounts{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(pairs->byWeekday[2], (WeekdayCounts{0, 1, 2, 0, 0, 0}));
    EXPECT_EQ(pairs->byWeekday[3], (WeekdayCounts{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(pairs->weeklyTotal, 6);
}

TEST(CollectTimetablePairs, TakesOnlyTheLessonsOfTheDay) {
    // Rows 6 to 8 hold text, but the day has five lessons.
    const auto cells =
        Cells({{1, 6, "5А", "матем"}, {2, 7, "6Б", "фіз"}, {5, 8, "7В", "хім"}, {3, 5, "9А", "біол"}});
    // The limit is inclusive: lesson 5 on Wednesday still counts, lesson 6 on Monday does not.
    const auto pairs = CollectTimetablePairs(cells, 5);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(PairNames(*pairs), QStringList({U("9А|біол")}));
    EXPECT_EQ(pairs->weeklyTotal, 1);
    // The same cells with eight lessons a day give all four pairs, so it is the lesson count alone
    // that held three of them back.
    EXPECT_EQ(CollectTimetablePairs(cells, 8)->Count(), 4);
}

// Without a pair the result itself is empty, not a set of zero pairs, so a caller has to test it
// before use.
TEST(CollectTimetablePairs, FindsNothingWithoutAClass) {
    EXPECT_FALSE(CollectTimetablePairs(Cells({}), 5));
    // A subject without a class is no pair, and text beyond the lessons of the day counts for nothing.
    EXPECT_FALSE(CollectTimetablePairs(Cells({{1, 1, "", "матем"}, {2, 6, "5А", "фіз"}}), 5));
}

struct DayOffCase {
    const char* name;
    QDate date;
    bool dayOff;
};
class DayOff : public ::testing::TestWithParam<DayOffCase> {};

// Autumn 27.10 to 02.11; the winter "period" is a single equal pair; spring ends before it begins.
const DaysOff kDaysOff{{QDate(2025, 10, 27), QDate(2025, 11, 2), QDate(2025, 12, 29), QDate(2025, 12, 29),
                        QDate(2026, 3, 29), QDate(2026, 3, 23)},
                       {QDate(2025, 10, 14), QDate(2026, 3, 8), QDate(), QDate(2026, 5, 1)}};

// A holiday period includes both its first and its last day, and a period whose end is not later
// than its start covers no day at all.
TEST_P(DayOff, TellsHolidaysAndPublicHolidays) {
    EXPECT_EQ(CheckDayOff(GetParam().date, kDaysOff), GetParam().dayOff);
}

// The public holidays are read up to the first invalid date, so 1 May, which stands after one, is
// no day off. A Saturday is not reported either: weekends are no matter of this check, and the
// journal leaves them out by itself.
INSTANTIATE_TEST_SUITE_P(Dates, DayOff,
                         ::testing::Values(DayOffCase{"day_before_period", QDate(2025, 10, 26), false},
                                           DayOffCase{"first_day_of_period", QDate(2025, 10, 27), true},
                                           DayOffCase{"last_day_of_period", QDate(2025, 11, 2), true},
                                           DayOffCase{"day_after_period", QDate(2025, 11, 3), false},
                                           DayOffCase{"period_of_equal_days", QDate(2025, 12, 29), false},
                                           DayOffCase{"inside_reversed_period", QDate(2026, 3, 25), false},
                                           DayOffCase{"public_holiday", QDate(2025, 10, 14), true},
                                           DayOffCase{"second_public_holiday", QDate(2026, 3, 8), true},
                                           DayOffCase{"after_the_list_end", QDate(2026, 5, 1), false},
                                           DayOffCase{"a_saturday", QDate(2025, 9, 6), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The empty first row of byWeekday puts the counts of the only pair at index 1. The weekly totals
// are left unset, as the journal is expected to need only the texts and the weekday counts.
TimetablePairs OnePair(WeekdayCounts byWeekday) {
    TimetablePairs pairs;
    pairs.pairs = {{U("7А"), U("матем")}};
    pairs.byWeekday = {WeekdayCounts{}, byWeekday};
    return pairs;
}

TEST(BuildJournal, GivesADateLineForEveryLessonOfTheWorkingDays) {
    // Two lessons on Tuesdays, one on Wednesdays, one on Saturday's column that no date reaches.
    const TimetablePairs pairs = OnePair({0, 0, 2, 1, 0, 0});
    // The period takes out the whole second week, and the public holiday takes out Wednesday of
    // the third.
    const DaysOff daysOff{{QDate(2025, 9, 8), QDate(2025, 9, 12)}, {QDate(2025, 9, 17), QDate()}};
    const Journal journal = BuildJournal(pairs, QDate(2025, 9, 1), QDate(2025, 9, 21), daysOff);
    // Tuesday 2 September gives two lines and Wednesday the 3rd one; after the week off, Tuesday
    // the 16th gives two more and the 17th none, which makes 5. A date is repeated once for each
    // lesson of that day.
    EXPECT_EQ(journal.lines, QStringList({U("7А  матем"), " 02.09", " 02.09", " 03.09", " 16.09", " 16.09",
                                          "-------------- "}));
    EXPECT_EQ(journal.lessonsGiven, (std::vector<std::int16_t>{0, 5}));
    EXPECT_EQ(journal.givenTotal, 5);
}

TEST(BuildJournal, AWeekendGivesHeadersAndSeparatorsOnly) {
    TimetablePairs pairs = OnePair({0, 1, 1, 1, 1, 1});
    pairs.pairs.push_back({U("8Б"), U("фіз")});
    // The list of pairs and byWeekday must grow together, or the second pair would have no row of
    // counts.
    pairs.byWeekday.push_back({0, 3, 0, 0, 0, 0});
    // 6 and 7 September 2025 are a Saturday and a Sunday; they give no lessons although no day off
    // is set, and each pair still gets its header and separator.
    const Journal journal = BuildJournal(pairs, QDate(2025, 9, 6), QDate(2025, 9, 7), {});
    EXPECT_EQ(journal.lines,
              QStringList({U("7А  матем"), "-------------- ", U("8Б  фіз"), "-------------- "}));
    EXPECT_EQ(journal.givenTotal, 0);
    // Equal dates make one day.
    EXPECT_EQ(BuildJournal(pairs, QDate(2025, 9, 8), QDate(2025, 9, 8), {}).lessonsGiven,
              (std::vector<std::int16_t>{0, 1, 3}));
}

// The range holds 5219 working days of eight lessons, that is 41752, which a 16-bit count cannot
// hold. Both the count of the pair and the total stay at 32767 instead of wrapping to a negative
// number.
TEST(BuildJournal, CountsStopAtTheLargest16BitCount) {
    const Journal journal =
        BuildJournal(OnePair({0, 8, 8, 8, 8, 8}), QDate(1900, 1, 1), QDate(1920, 1, 1), {});
    EXPECT_EQ(journal.lessonsGiven[1], 32767);
    EXPECT_EQ(journal.givenTotal, 32767);
}

TEST(ViewLines, ListsAndJournalsJoinAsParagraphs) {
    QString analysis;
    for (const QString& line : {QString(), QString("A"), QString("B")}) AppendViewLine(analysis, line);
    // Each line is put after a carriage return, even the first and the empty one, hence the two
    // returns before A.
    EXPECT_EQ(analysis, "\r\rA\rB");

    QString journal;
    for (const QString& line :
         {QString(), U("7А  матем"), QString(" 01.09"), QString(" 03.09"), QString("-------------- ")}) {
        AppendJournalViewLine(journal, line);
    }
    // A line that begins with a space is joined with a comma and a space; any other line, the
    // empty one included, gets a return before and after it. The empty line and the heading
    // therefore make the three returns at the start.
    EXPECT_EQ(journal, U("\r\r\r7А  матем\r,  01.09,  03.09\r-------------- \r"));
}

// Only the leading space tells a date from a heading, so a class text that begins with a space is
// joined with a comma.
TEST(ViewLines, AHeaderBeginningWithASpaceJoinsLikeADate) {
    QString journal;
    AppendJournalViewLine(journal, U(" 7А  матем"));
    EXPECT_EQ(journal, U(",  7А  матем"));
}

// The heading must match the whole line, with two spaces between class and subject. The lines are
// taken from there up to the separator, which is left out of both the lines and the text; a
// heading that is not found leaves both empty.
TEST(FindPairJournal, TakesTheHeadingAndItsDates) {
    const QStringList journal = {U("5А  матем"), " 01.09", " 03.09",         "-------------- ",
                                 U("5А  фіз"),   " 02.09", "-------------- "};
    const PairJournal maths = FindPairJournal(journal, U("5А  матем"));
    EXPECT_EQ(maths.lines, QStringList({U("5А  матем"), " 01.09", " 03.09"}));
    EXPECT_EQ(maths.viewText, U("\r5А  матем\r,  01.09,  03.09"));
    EXPECT_EQ(FindPairJournal(journal, U("5А  фіз")).lines, QStringList({U("5А  фіз"), " 02.09"}));
    EXPECT_TRUE(FindPairJournal(journal, U("6Б  фіз")).lines.isEmpty());
    EXPECT_TRUE(FindPairJournal(journal, U("6Б  фіз")).viewText.isEmpty());
}

// After 100 the value goes back to 2, so 1 comes up only once, from the initial 0.
TEST(NextProgressValue, CyclesThroughTwoToAHundred) {
    EXPECT_EQ(NextProgressValue(0), 1);
    EXPECT_EQ(NextProgressValue(99), 100);
    EXPECT_EQ(NextProgressValue(100), 2);
}

}  // namespace
