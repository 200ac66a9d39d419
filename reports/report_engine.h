#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "timetable/timetable_cell.h"

// The lessons that the timetable gives between two dates, as the report lines of the report window.
// Pure computations; the window writes their lines into its lists and its view.

// Slots of the pair arrays: pair j (1..40) at index j, slot 0 never filled.
constexpr int PairSlots = CellCount + 1;

// Lessons of one pair on timetable days 1 (Monday) to 5 (Friday); index 0 never filled.
using WeekdayCounts = std::array<std::int16_t, SchoolDaysPerWeek + 1>;

// The distinct class-and-subject pairs of the timetable, numbered from 1 in the order their first cell
// is met day by day, with the lessons each has in the week.
struct TimetablePairs {
    std::vector<TimetableCell> pairs;          // pair j at index j - 1
    std::vector<WeekdayCounts> byWeekday;      // rows 0..count
    std::vector<std::int16_t> lessonsPerWeek;  // slots 0..count
    int weeklyTotal = 0;
    int Count() const { return int(pairs.size()); }
};

// The pairs of cells of days 1..5 and lessons 1..lessonsPerDay whose class text is not empty; cells of
// later lessons take no part. Two cells are one pair only when both texts are equal character for
// character. Nothing when no such cell holds a class.
std::optional<TimetablePairs> CollectTimetablePairs(const std::array<TimetableCell, CellCount>& cells,
                                                    int lessonsPerDay);

// The days without lessons of the academic calendar.
struct DaysOff {
    // Autumn, winter and spring holidays as first-and-last pairs; an equal pair is no period.
    std::array<QDate, 6> holidayPeriods;
    // Public holidays in list order, ended by the first null date (or the end of the list).
    std::vector<QDate> publicHolidays;
};

// Whether the date lies in a holiday period or is a public holiday; weekdays play no part.
bool CheckDayOff(const QDate& date, const DaysOff& daysOff);

// The journal of every pair over start..end inclusive: its plan name, a date line (a space and "dd.mm")
// for each of its lessons on the working days, then the separator; and the lessons each pair was given.
struct Journal {
    QStringList lines;
    std::vector<std::int16_t> lessonsGiven;  // slots 0..count
    int givenTotal = 0;
};
Journal BuildJournal(const TimetablePairs& pairs, const QDate& start, const QDate& end,
                     const DaysOff& daysOff);

// The analysis lines: the week's lessons of every pair by weekday. rangeEnd in the short date form.
QStringList AnalysisLines(const TimetablePairs& pairs, const QString& rangeEnd, std::int16_t languageFlag);
// The summary lines: the lessons given of every pair over the range, dates in the short date form.
QStringList SummaryLines(const TimetablePairs& pairs, const Journal& journal, const QString& rangeStart,
                         const QString& rangeEnd, std::int16_t languageFlag);

// The journal separator, and whether a journal line is a date line (the only kind that begins with a
// space).
inline const QString kJournalSeparator = QStringLiteral("-------------- ");
inline bool IsJournalDateLine(const QString& line) {
    return line.startsWith(QLatin1Char(' '));
}

// The view text after one more line of a list: a new paragraph holding the line.
void AppendViewLine(QString& text, const QString& line);
// The view text after one more journal line: a date joins the paragraph as ", " and the line, any other
// line stands on a paragraph of its own.
void AppendJournalViewLine(QString& text, const QString& line);

// The journal of the pair with the given plan name among the journal lines: its heading and its date
// lines, as the pair's journal list holds them, and as the view shows them (the heading on a paragraph
// of its own, each date joined as ", " and the line).
struct PairJournal {
    QStringList lines;
    QString viewText;
};
PairJournal FindPairJournal(const QStringList& journal, const QString& planName);

// The progress bar's next value: past 99 it starts again at 1, then it grows by 1.
inline int NextProgressValue(int value) {
    return (value > 99 ? 1 : value) + 1;
}
