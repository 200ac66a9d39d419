/*
 * Checks how notes are kept in files: the name made from a date, the dates a name can stand for,
 * the decision whether a note has passed, and the bytes written and read back. Day, month and year
 * are joined without separators, so one name can mean two dates. NoteDates therefore returns a
 * list, and IsPassedNote holds only when the whole list lies before today. NoteFileBytes and
 * NoteText are opposite directions of one format and must be changed together.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <string>
#include <vector>

#include "dailytools/note_file.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// --- The name of a date

struct NumberCase {
    const char* name;
    QDate date;
    const char* number;
};

class NoteNumberOf : public ::testing::TestWithParam<NumberCase> {};

// The folder and extension are spelled out here, so a change of either, which would orphan the
// notes already saved, fails the test.
TEST_P(NoteNumberOf, RunsDayMonthAndYearTogether) {
    EXPECT_EQ(NoteNumber(GetParam().date).toStdString(), GetParam().number);
    EXPECT_EQ(NoteFile(GetParam().date).toStdString(), std::string("zamitka/") + GetParam().number + ".txt");
}

// 1 November and 11 January 2008 both give 1112008 and so share one file. The year always takes
// four digits: 4 March 999 becomes 4, 3 and 0999, which keeps the last four characters readable as
// the year.
INSTANTIATE_TEST_SUITE_P(Dates, NoteNumberOf,
                         ::testing::Values(NumberCase{"one_digit_day_two_digit_month", QDate(2008, 11, 6),
                                                      "6112008"},
                                           NumberCase{"two_digit_day", QDate(2008, 11, 20), "20112008"},
                                           NumberCase{"december", QDate(2008, 12, 5), "5122008"},
                                           NumberCase{"january", QDate(2009, 1, 2), "212009"},
                                           NumberCase{"first_of_november", QDate(2008, 11, 1), "1112008"},
                                           NumberCase{"eleventh_of_january", QDate(2008, 1, 11), "1112008"},
                                           NumberCase{"three_digit_year_padded", QDate(999, 3, 4), "430999"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The dates of a name

struct DatesCase {
    const char* name;
    const char* fileName;
    // The order is free, as both lists are sorted before they are compared; an empty list means
    // the name stands for no date.
    std::vector<QDate> dates;
};

class NoteDatesOf : public ::testing::TestWithParam<DatesCase> {};

TEST_P(NoteDatesOf, AreEverySplitThatExists) {
    std::vector<QDate> dates = NoteDates(QString::fromUtf8(GetParam().fileName));
    std::vector<QDate> expected = GetParam().dates;
    std::sort(dates.begin(), dates.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dates, expected);
}

// The last four digits are the year and the rest is split into day and month. 5122008 splits into
// 5 and 12 or 51 and 2, and only 5 December exists. In 1012008 the month 01 is refused, since
// names are written without a leading zero, which leaves 10 January. Zeros before the whole name
// are dropped, but a sign, a space, a letter or a digit outside 0 to 9 rules the name out.
INSTANTIATE_TEST_SUITE_P(
    Names, NoteDatesOf,
    ::testing::Values(
        DatesCase{"both_ways", "1112008", {QDate(2008, 11, 1), QDate(2008, 1, 11)}},
        DatesCase{"day_51_does_not_exist", "5122008", {QDate(2008, 12, 5)}},
        DatesCase{"month_01_begins_with_zero", "1012008", {QDate(2008, 1, 10)}},
        DatesCase{"neither_02_nor_30_february", "3022008", {}},
        DatesCase{"two_digit_day_and_month", "20112008", {QDate(2008, 11, 20)}},
        DatesCase{"short_january_name", "212009", {QDate(2009, 1, 2)}},
        DatesCase{"leading_zeros_dropped", "001112008", {QDate(2008, 11, 1), QDate(2008, 1, 11)}},
        DatesCase{"leap_day", "2922008", {QDate(2008, 2, 29)}}, DatesCase{"no_leap_day", "2922009", {}},
        DatesCase{"month_13", "1132008", {QDate(2008, 3, 11)}}, DatesCase{"too_few_digits", "123", {}},
        DatesCase{"too_many_digits", "123122008", {}},
        DatesCase{"far_too_many_digits", "111111111111111111111111111111112008", {}},
        DatesCase{"letters", "readme", {}}, DatesCase{"digits_and_letters", "1112008a", {}},
        DatesCase{"signed", "+1112008", {}}, DatesCase{"spaced", " 1112008", {}},
        DatesCase{"other_digits", "\xd9\xa1\xd9\xa1\xd9\xa1\xd9\xa2\xd9\xa0\xd9\xa0\xd9\xa8", {}},
        DatesCase{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through four years, including the leap year 2008, so that no day's own name can fail to
// lead back to it.
TEST(NoteDates, OfEveryDatesNameHoldTheDate) {
    for (QDate d(2007, 1, 1); d <= QDate(2010, 12, 31); d = d.addDays(1)) {
        const std::vector<QDate> dates = NoteDates(NoteNumber(d));
        ASSERT_NE(std::find(dates.begin(), dates.end(), d), dates.end()) << d.toString().toStdString();
        // Three digits before the year can be cut in two places, two or four in only one, so more
        // than two dates would mean a wrong split.
        ASSERT_LE(dates.size(), 2u);
    }
}

// --- The purge decision

struct PurgeCase {
    const char* name;
    const char* fileName;
    QDate today;
    bool passed;
};

class PassedNote : public ::testing::TestWithParam<PurgeCase> {};

// A name with two readings counts as passed only after the later one, so a note for 1 November is
// not given up in January.
TEST_P(PassedNote, WhenEveryDateOfItsNameLiesBeforeToday) {
    EXPECT_EQ(IsPassedNote(QString::fromUtf8(GetParam().fileName), GetParam().today), GetParam().passed);
}

const QDate kFifthNovember(2008, 11, 5);

// Dates are compared, not numbers: 3122008 is less than 5112008, yet 3 December comes after 5
// November. A name without dates needs a decision of its own, because "every date has passed"
// would be true of an empty list and would mark readme as passed.
INSTANTIATE_TEST_SUITE_P(Names, PassedNote,
                         ::testing::Values(
                             // The folder on 5 November 2008.
                             PurgeCase{"yesterday", "4112008", kFifthNovember, true},
                             PurgeCase{"today", "5112008", kFifthNovember, false},
                             PurgeCase{"tomorrow", "6112008", kFifthNovember, false},
                             PurgeCase{"december_3_below_in_number_only", "3122008", kFifthNovember, false},
                             PurgeCase{"next_january", "212009", kFifthNovember, false},
                             // 1 November 2008 or 11 January 2008.
                             PurgeCase{"both_ways_before_the_later_date", "1112008", QDate(2008, 1, 12),
                                       false},
                             PurgeCase{"both_ways_on_the_earlier_date", "1112008", QDate(2008, 1, 11), false},
                             PurgeCase{"both_ways_on_the_later_date", "1112008", QDate(2008, 11, 1), false},
                             PurgeCase{"both_ways_after_both", "1112008", QDate(2008, 11, 2), true},
                             // Names that stand for no date.
                             PurgeCase{"readme", "readme", QDate(2030, 1, 1), false},
                             PurgeCase{"no_such_date", "3022008", QDate(2030, 1, 1), false},
                             PurgeCase{"empty_name", "", QDate(2030, 1, 1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The file's bytes and the text they show

struct BytesCase {
    const char* name;
    QString text;
    // The whole file is expected, including the enclosing quotes and the final CR LF.
    QByteArray bytes;
};

class NoteBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(NoteBytes, AreTheTextBetweenDoubleQuotesThenCrLf) {
    EXPECT_EQ(NoteFileBytes(GetParam().text), GetParam().bytes);
}

// Inner quotes are written as they are, neither doubled nor escaped, so the file alone cannot tell
// them from the closing one. The euro sign has a place in Windows-1251, byte 88, while a character
// without one is replaced by "?" and cannot be recovered on reading.
INSTANTIATE_TEST_SUITE_P(
    Notes, NoteBytes,
    ::testing::Values(
        BytesCase{"empty", QString(), QByteArray("\"\"\r\n")},
        BytesCase{"cyrillic_in_windows_1251", QString::fromUtf8("Збори о 15:00"),
                  QByteArray("\"\xC7\xE1\xEE\xF0\xE8 \xEE 15:00\"\r\n")},
        BytesCase{"two_lines", QString("first\r\nsecond"), QByteArray("\"first\r\nsecond\"\r\n")},
        BytesCase{"double_quote_not_escaped", QString("say \"hi\""), QByteArray("\"say \"hi\"\"\r\n")},
        BytesCase{"a_character_windows_1251_lacks", QString::fromUtf8("\xe2\x82\xac ok \xe4\xb8\xad"),
                  QByteArray("\"\x88 ok ?\"\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class NoteTextOf : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoteTextOf, IsTheFirstFieldAsFarAsItReadsAsText) {
    EXPECT_EQ(NoteText(GetParam().bytes), GetParam().text);
}

// Reading starts after the first double quote and ends at the next, so the saved note say "hi"
// comes back as "say ". Without a closing quote the text runs to the end, and without any quote
// the first line is taken. A control byte ends the text even before the quote is reached, but TAB,
// CR and LF count as text. The lengths 7 and 8 are given explicitly because a QByteArray made from
// a plain literal stops at a zero byte, and the bytes after it would never be tested.
INSTANTIATE_TEST_SUITE_P(
    Files, NoteTextOf,
    ::testing::Values(
        TextCase{"saved_note", QByteArray("\"\xC7\xE1\xEE\xF0\xE8\"\r\n"), QString::fromUtf8("Збори")},
        TextCase{"two_lines", QByteArray("\"first\r\nsecond\"\r\n"), QString("first\r\nsecond")},
        TextCase{"empty_note", QByteArray("\"\"\r\n"), QString()},
        TextCase{"ends_at_an_inner_double_quote", QByteArray("\"say \"hi\"\"\r\n"), QString("say ")},
        TextCase{"empty_file", QByteArray(), QString()},
        TextCase{"no_closing_quote", QByteArray("\"cut short"), QString("cut short")},
        TextCase{"no_double_quote", QByteArray("written by hand\r\n\r\n"), QString("written by hand")},
        TextCase{"text_before_the_first_quote", QByteArray("x \"note\" y"), QString("note")},
        TextCase{"binary_stops_at_its_first_control_byte", QByteArray("\"ab\0cd\"", 7), QString("ab")},
        TextCase{"binary_from_the_start", QByteArray("\x01\x02\"note\"", 8), QString()},
        TextCase{"tab_is_text", QByteArray("\"a\tb\"\r\n"), QString("a\tb")}),
    [](const auto& info) { return std::string(info.param.name); });

// The round trip holds only for text without a double quote whose characters all exist in
// Windows-1251. The samples include an empty note and one that is just a line break, which must
// not be trimmed away or mistaken for the CR LF that ends the file.
TEST(NoteText, ReadsBackEveryTextSavedWithoutADoubleQuote) {
    for (const QString& text : {QString::fromUtf8("Батьківські збори\r\nо 18:00, кабінет 12"), QString(),
                                QString("\r\n"), QString(150, QChar('x'))}) {
        EXPECT_EQ(NoteText(NoteFileBytes(text)), text);
    }
}

}  // namespace
