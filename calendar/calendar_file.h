#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace platform {
class Folders;
class Regional;
}  // namespace platform

// The calendar file (param.txt, and param1.txt the default): Windows-1251 text, CR LF line ends, Russian
// headings that start with a space, then the eight dates of the year and the holidays and one line per
// public holiday: its date, three spaces and its name.

// The working calendar and the default calendar, in the program folder.
inline const QString kWorkingCalendarFile = QStringLiteral("param.txt");
inline const QString kDefaultCalendarFile = QStringLiteral("param1.txt");

// What the window holds of a calendar: the eight picked dates, the public-holiday date texts in list
// order and the names box's text, one typed line per date.
struct CalendarContent {
    std::array<QDate, 2> schoolYear;
    std::array<QDate, 6> holidayPeriods;
    QStringList holidayDates;
    QString names;
};

// The whole file text, ending with the extra CR LF that leaves an empty last line.
QString ComposeCalendarText(const CalendarContent& content, const platform::Regional& regional);

// The kept lines of a file's bytes: every line that does not start with a space, empty ones included.
QStringList KeptCalendarLines(const QByteArray& bytes);

// The days a calendar date can be: those of the calendar window's date pickers.
inline const QDate kFirstCalendarDay(1601, 1, 1);
inline const QDate kLastCalendarDay(9999, 12, 31);

// A date in the short date form, dd.mm.yyyy (one-digit day and month are taken too). A day that the
// calendar cannot hold (before 1601, a year 0 or below) is no date, like one that does not exist.
std::optional<QDate> ParseCalendarDate(const QString& text);

// What the kept lines put into the window: a value for each of the eight pickers (none keeps the picker
// as it is), the date texts of the public holidays and the names text, one name per line.
struct ShownCalendar {
    std::array<std::optional<QDate>, 8> pickers;
    QStringList holidayDates;
    QString names;
    // Something of the file could not be taken: one of the eight dates is missing or no date, or a
    // holiday line does not begin with a date. What it stood for keeps its default.
    bool damaged = false;
};
ShownCalendar ParseCalendarLines(const QStringList& kept, const platform::Regional& regional);

// The longest name a file line gives; a longer one is written whole and cut when read.
constexpr int kHolidayNameLength = 75;

// Reads the kept lines of a file; none when it cannot be opened.
std::optional<QStringList> ReadCalendarLines(const QString& path);

// Writes the text in Windows-1251 as a whole new file in place of the old one: a failed write leaves
// the old file as it was. False when the file could not be written.
bool WriteCalendarText(const QString& path, const QString& text);

// The working calendar param.txt and the default calendar param1.txt, in the program folder.
bool WriteCalendarFile(const platform::Folders& folders, const QString& text);
bool WriteDefaultCalendarFile(const platform::Folders& folders, const QString& text);
