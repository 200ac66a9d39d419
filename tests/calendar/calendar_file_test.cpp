/*
 * Follows the calendar between values in memory, text lines and bytes in a file. The writing tests
 * compose text, convert it to Windows-1251 and compare it with bytes built by hand; the reading
 * tests split bytes into lines, drop those starting with a space, and turn lines into dates and
 * names. The last group works with real files in a temporary folder. In both directions holiday
 * dates and names are matched by position, so the two must stay in step.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "calendar/calendar_file.h"
#include "calendar_bytes.h"
#include "model/ansi_text.h"
#include "platform/testing/fakes.h"
#include "support/case_names.h"

using namespace calendar_bytes;

namespace {

using qm_cases::PrintTo;

const platform::testing::FakeRegional kRegional;

CalendarContent Year2025(QStringList dates, QString names) {
    return CalendarContent{kYear2025Span, kYear2025Holidays, std::move(dates), std::move(names)};
}

// Compared as bytes, so the encoding and the line ends are checked together with the words.
QByteArray Composed(const CalendarContent& content) {
    return ToAnsi(ComposeCalendarText(content, kRegional));
}

TEST(CalendarText, HeadingsDatesAndTheEmptyLastLine) {
    EXPECT_EQ(Composed(Year2025({}, "")), File(kYear2025, {}));
}

TEST(CalendarText, EachHolidayIsItsDateThreeSpacesAndItsTypedLine) {
    const QString names = QString::fromUtf8("Різдво\r\nДень незалежності\r\n");
    EXPECT_EQ(Composed(Year2025({"07.01.2026", "24.08.2026"}, names)),
              File(kYear2025, {"07.01.2026   " + kChristmas, "24.08.2026   " + kIndependenceDay}));
}

TEST(CalendarText, ThreeDatesAndTwoNamesLeaveTheThirdLineWithItsSpaces) {
    // The dates set the number of lines: a date without a name still gets its three spaces.
    EXPECT_EQ(Composed(Year2025({"01.10.2025", "07.01.2026", "08.03.2026"}, "A\r\nB")),
              File(kYear2025, {"01.10.2025   A", "07.01.2026   B", "08.03.2026   "}));
}

TEST(CalendarText, NameLinesBeyondTheDatesAreNotWritten) {
    EXPECT_EQ(Composed(Year2025({"01.10.2025", "07.01.2026"}, "A\r\nB\r\nC\r\n")),
              File(kYear2025, {"01.10.2025   A", "07.01.2026   B"}));
}

TEST(CalendarText, ALongNameIsWrittenWhole) {
    // Eighty characters go out whole, although reading cuts a name to 75.
    const QString name(80, 'n');
    EXPECT_EQ(Composed(Year2025({"01.10.2025"}, name)), File(kYear2025, {"01.10.2025   " + name.toLatin1()}));
}

TEST(CalendarText, ACharacterWindows1251CannotHoldIsWrittenAsAQuestionMark) {
    // The numero sign has a byte of its own, B9, while the tick does not. The expected literal is
    // split because a digit straight after the escape would be read as part of it.
    EXPECT_EQ(Composed(Year2025({"01.10.2025"}, QString::fromUtf8("№1 ✓"))),
              File(kYear2025, {"01.10.2025   \xB9"
                               "1 ?"}));
}

TEST(KeptLines, EveryLineNotStartingWithASpaceInOrderWithTheEmptyLast) {
    // The headings start with spaces and drop out. The file ends in two breaks but one empty line
    // is expected, since a break ends its line and starts no further one.
    const QStringList kept = KeptCalendarLines(File(kYear2025, {"07.01.2026   " + kChristmas}));
    QStringList expected;
    for (const QByteArray& d : kYear2025) expected << QString::fromLatin1(d);
    expected << QString::fromUtf8("07.01.2026   Різдво") << "";
    EXPECT_EQ(kept, expected);
}

TEST(KeptLines, LoneLineFeedsAndATextWithoutTheLastBreakSplitToo) {
    // A lone CR breaks a line too: the first of the two ends c, which is dropped for its leading
    // space, and the second ends an empty line, which is kept.
    EXPECT_EQ(KeptCalendarLines("a\nb\r\n c\r\rd"), (QStringList{"a", "b", "", "d"}));
}

struct DateCase {
    const char* name;
    const char* text;
    QDate date;
};

class CalendarDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDates, ShortDateFormOnly) {
    const std::optional<QDate> read = ParseCalendarDate(GetParam().text);
    // A refused text becomes a null date, which the cases write as QDate().
    EXPECT_EQ(read.value_or(QDate()), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Texts, CalendarDates,
                         ::testing::Values(DateCase{"short_date", "01.09.2025", QDate(2025, 9, 1)},
                                           DateCase{"one_digit_parts", "1.9.2025", QDate(2025, 9, 1)},
                                           DateCase{"trailing_space", "01.09.2025 ", QDate(2025, 9, 1)},
                                           DateCase{"no_such_day", "31.02.2025", QDate()},
                                           DateCase{"words", "holidays", QDate()},
                                           DateCase{"empty", "", QDate()},
                                           DateCase{"iso", "2025-09-01", QDate()},
                                           // Only the days the calendar can hold.
                                           DateCase{"year_one", "01.01.0001", QDate()},
                                           DateCase{"before_the_first_day", "31.12.1600", QDate()},
                                           DateCase{"first_day", "01.01.1601", QDate(1601, 1, 1)},
                                           DateCase{"last_day", "31.12.9999", QDate(9999, 12, 31)},
                                           DateCase{"year_zero", "01.01.0000", QDate()},
                                           DateCase{"negative_year", "01.01.-001", QDate()}),
                         [](const auto& info) { return std::string(info.param.name); });

QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* l : lines) list << QString::fromUtf8(l);
    return list;
}

TEST(ShownLines, EightDatesThenHolidaysWithNamesFromTheFourteenthCharacter) {
    // The date takes ten characters and the next three are skipped whatever they hold, so xyz
    // vanishes and the name begins at the fourteenth.
    const ShownCalendar shown = ParseCalendarLines(
        Lines({"01.09.2025", "31.05.2026", "27.10.2025", "02.11.2025", "29.12.2025", "11.01.2026",
               "23.03.2026", "29.03.2026", "07.01.2026xyzРіздво", "24.08.2026   ", ""}),
        kRegional);
    EXPECT_EQ(shown.pickers[0], QDate(2025, 9, 1));
    EXPECT_EQ(shown.pickers[7], QDate(2026, 3, 29));
    EXPECT_EQ(shown.holidayDates, (QStringList{"07.01.2026", "24.08.2026"}));
    // The second holiday has no name yet adds an empty line, which keeps later names level with
    // their dates.
    EXPECT_EQ(shown.names, QString::fromUtf8("Різдво\r\n\r\n"));
}

TEST(ShownLines, ANameIsCutToSeventyFiveCharacters) {
    const QString name = QString(75, 'a') + "bcdef";
    // Eight empty lines fill the places of the year's dates, so the next one is read as a holiday.
    const ShownCalendar shown =
        ParseCalendarLines(Lines({"", "", "", "", "", "", "", ""}) << "01.10.2025   " + name, kRegional);
    EXPECT_EQ(shown.names, QString(75, 'a') + "\r\n");
}

TEST(ShownLines, AHolidayLineWithoutADateGoesWithItsName) {
    // The second holiday has a letter l in place of a digit. Dropping its date alone would leave B
    // beside 08.03.2026, so the name goes too.
    const ShownCalendar shown = ParseCalendarLines(
        Lines({"01.09.2025", "31.05.2026", "27.10.2025", "02.11.2025", "29.12.2025", "11.01.2026",
               "23.03.2026", "29.03.2026", "01.10.2025   A", "3l.12.2025   B", "08.03.2026   C", ""}),
        kRegional);
    EXPECT_EQ(shown.holidayDates, (QStringList{"01.10.2025", "08.03.2026"}));
    EXPECT_EQ(shown.names, "A\r\nC\r\n");
}

TEST(ShownLines, MissingOrUnreadableYearLinesKeepTheirPickers) {
    // The second date is unreadable and the last two are absent; the others keep their places
    // instead of moving up.
    const ShownCalendar shown = ParseCalendarLines(
        Lines({"01.09.2025", "never", "27.10.2025", "02.11.2025", "29.12.2025", "11.01.2026"}), kRegional);
    EXPECT_EQ(shown.pickers[0], QDate(2025, 9, 1));
    EXPECT_FALSE(shown.pickers[1]);
    EXPECT_EQ(shown.pickers[5], QDate(2026, 1, 11));
    EXPECT_FALSE(shown.pickers[6]);
    EXPECT_FALSE(shown.pickers[7]);
    EXPECT_TRUE(shown.holidayDates.isEmpty());
    EXPECT_TRUE(shown.names.isEmpty());
}

TEST(ShownLines, AHolidayDateIsShownInTheShortDateForm) {
    // Five spaces pad the short date to thirteen characters, so that C still stands fourteenth.
    const ShownCalendar shown =
        ParseCalendarLines(Lines({"", "", "", "", "", "", "", "", "8.3.2026     C"}), kRegional);
    EXPECT_EQ(shown.holidayDates, QStringList{"08.03.2026"});
}

// Each test gets a folder of its own, deleted with the fixture.
class CalendarWrite : public ::testing::Test {
protected:
    QString Path(const char* name) const { return QDir(folder.path()).filePath(name); }
    QTemporaryDir folder;
};

TEST_F(CalendarWrite, ReplacesTheFileWholeAndLeavesNoTemporaryFileBehind) {
    {
        // The block closes the file before it is replaced. Its 500 bytes are longer than the new
        // text, so any left over would show in the comparison.
        QFile old(Path("param.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    ASSERT_TRUE(WriteCalendarText(Path("param.txt"), QString::fromUtf8("Різдво\r\n")));
    QFile written(Path("param.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), kChristmas + "\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"param.txt"});
}

TEST_F(CalendarWrite, AFolderThatIsNotThereFails) {
    EXPECT_FALSE(WriteCalendarText(Path("gone/param.txt"), "new"));
}

TEST_F(CalendarWrite, ATargetThatCannotBeReplacedIsLeftAsItWasWithNoTemporaryFile) {
    // A folder in the file's place cannot be replaced by a file, even by root.
    ASSERT_TRUE(QDir(folder.path()).mkpath("param.txt/inside"));
    EXPECT_FALSE(WriteCalendarText(Path("param.txt"), "new"));
    EXPECT_TRUE(QDir(Path("param.txt/inside")).exists());
    // AllEntries lists folders too, so both the surviving target and a stray temporary file would
    // appear.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"param.txt"});
}

TEST_F(CalendarWrite, AMissingFileReadsAsNone) {
    EXPECT_FALSE(ReadCalendarLines(Path("param.txt")));
}

}  // namespace
