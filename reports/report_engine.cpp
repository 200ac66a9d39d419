/*
 * Counts the lessons of each class-and-subject pair in the timetable, then spreads them over the
 * working days of a date range. CollectTimetablePairs numbers the pairs, BuildJournal repeats
 * their weekday counts along the calendar, and AnalysisLines and SummaryLines put the figures into
 * text. The count arrays are indexed by pair number j with slot 0 unused, while pair j itself sits
 * at pairs[j - 1]. The journal is plain text lines, and its readers tell dates from headings and
 * separators by the leading space alone, so DateLine must keep writing it.
 */
#include "reports/report_engine.h"

#include <algorithm>
#include <limits>

#include "dailytools/plan_name.h"
#include "reports/report_texts.h"

namespace {

// Counts are 16-bit: a range long enough to pass their end stops at the largest count.
std::int16_t AddCount(std::int16_t count, int more) {
    // The sum is made in int, so it cannot wrap before it is cut: 32766 + 3 is 32769 and becomes
    // 32767.
    return std::int16_t(std::min(int(count) + more, int(std::numeric_limits<std::int16_t>::max())));
}

QString Number(int n) {
    return QString::number(n);
}

// " dd.mm": a space, the two-digit day, a full stop, the two-digit month.
QString DateLine(const QDate& day) {
    const auto digit = [](int n) { return QChar(u'0' + n); };
    const QChar line[] = {QLatin1Char(' '), digit(day.day() / 10),   digit(day.day() % 10),
                          QLatin1Char('.'), digit(day.month() / 10), digit(day.month() % 10)};
    // The length is passed because the array has no terminating zero.
    return QString(line, 6);
}

}  // namespace

// Works in two passes, since the count arrays can be sized only once the number of pairs is known.
// If Monday holds A, A and Tuesday holds B, A, then A is pair 1 with 2 lessons on day 1, 1 on day
// 2 and 3 in the week, B is pair 2 with 1, and weeklyTotal is 4.
std::optional<TimetablePairs> CollectTimetablePairs(const std::array<TimetableCell, CellCount>& cells,
                                                    int lessonsPerDay) {
    // Keeps the lesson index within a day's cells; a count of 0 or less visits no cell and ends in
    // nullopt.
    const int lessons = std::clamp(lessonsPerDay, 0, MaxLessonsPerDay);
    TimetablePairs result;
    std::vector<int> pairOfCell(CellCount, 0);
    for (int d = 1; d <= SchoolDaysPerWeek; ++d) {
        for (int l = 1; l <= lessons; ++l) {
            const TimetableCell& cell = cells[CellIndex(d, l)];
            if (cell.ClassText.isEmpty()) continue;
            const auto found = std::find(result.pairs.begin(), result.pairs.end(), cell);
            // For a new cell, found is the end, so j is size + 1, the number the cell gets when
            // appended. It has to be worked out before push_back, which may invalidate the
            // iterator.
            const int j = int(found - result.pairs.begin()) + 1;
            if (found == result.pairs.end()) result.pairs.push_back(cell);
            pairOfCell[CellIndex(d, l)] = j;
        }
    }
    if (result.pairs.empty()) return std::nullopt;

    const int count = result.Count();
    result.byWeekday.assign(count + 1, WeekdayCounts{});
    result.lessonsPerWeek.assign(count + 1, 0);
    for (int d = 1; d <= SchoolDaysPerWeek; ++d) {
        for (int l = 1; l <= lessons; ++l) {
            const int j = pairOfCell[CellIndex(d, l)];
            // 0 marks a cell without a class text, which the first pass skipped.
            if (j == 0) continue;
            ++result.lessonsPerWeek[j];
            ++result.byWeekday[j][d];
            ++result.weeklyTotal;
        }
    }
    return result;
}

bool CheckDayOff(const QDate& date, const DaysOff& daysOff) {
    const auto& periods = daysOff.holidayPeriods;
    for (int k = 0; k < 6; k += 2) {
        // Both ends belong to the period. Equal dates switch a period off, so a single free day
        // has to stand among the public holidays instead.
        if (periods[k] != periods[k + 1] && periods[k] <= date && date <= periods[k + 1]) return true;
    }
    for (const QDate& holiday : daysOff.publicHolidays) {
        // The first null date ends the list; holidays placed after it are not looked at.
        if (holiday.isNull()) return false;
        if (holiday == date) return true;
    }
    return false;
}

// A pair with two Monday lessons gets " 02.09", " 02.09", " 09.09", " 09.09" for two working
// Mondays, and a count of 4.
Journal BuildJournal(const TimetablePairs& pairs, const QDate& start, const QDate& end,
                     const DaysOff& daysOff) {
    // The working weekdays of the range, walked once and then read for every pair.
    struct WorkingDay {
        int weekday;  // Monday 1 .. Friday 5, whatever the first day of the week of the settings
        QString line;
    };
    std::vector<WorkingDay> days;
    // An invalid start, or one after the end, leaves days empty; each pair then still gets its
    // plan name and separator, with a count of 0.
    for (QDate day = start; day.isValid() && day <= end; day = day.addDays(1)) {
        if (CheckDayOff(day, daysOff)) continue;
        const int weekday = day.dayOfWeek();
        // dayOfWeek runs from Monday 1 to Sunday 7, so this drops the weekend and keeps the index
        // into byWeekday in range.
        if (weekday > SchoolDaysPerWeek) continue;
        days.push_back({weekday, DateLine(day)});
    }

    Journal journal;
    const int count = pairs.Count();
    journal.lessonsGiven.assign(count + 1, 0);
    for (int j = 1; j <= count; ++j) {
        const TimetableCell& pair = pairs.pairs[j - 1];
        journal.lines.append(PlanName(pair.ClassText, pair.SubjectText));
        for (const WorkingDay& day : days) {
            const int n = pairs.byWeekday[j][day.weekday];
            if (n == 0) continue;
            // The cap applies to the count alone: a date line is still appended for each lesson.
            journal.lessonsGiven[j] = AddCount(journal.lessonsGiven[j], n);
            for (int i = 0; i < n; ++i) journal.lines.append(day.line);
        }
        journal.lines.append(kJournalSeparator);
        journal.givenTotal += journal.lessonsGiven[j];
    }
    return journal;
}

// Each pair takes four lines: its name with the weekly count, the five weekday counts, a dashed
// rule and an empty line.
QStringList AnalysisLines(const TimetablePairs& pairs, const QString& rangeEnd, std::int16_t languageFlag) {
    using namespace report_texts;
    QStringList lines;
    lines.append(QString(96, QLatin1Char('-')) + rangeEnd);
    for (int j = 1; j <= pairs.Count(); ++j) {
        const TimetableCell& pair = pairs.pairs[j - 1];
        const WeekdayCounts& w = pairs.byWeekday[j];
        lines.append(QStringLiteral("  ") + pair.ClassText + QStringLiteral("  ") + pair.SubjectText +
                     QStringLiteral("     ") + LessonsPerWeek.pick(languageFlag) +
                     Number(pairs.lessonsPerWeek[j]));
        lines.append(QString(47, QLatin1Char(' ')) + QString::fromUtf8("Пн -- ") + Number(w[1]) +
                     QString::fromUtf8("  Вт --  ") + Number(w[2]) + QString::fromUtf8("  Ср --  ") +
                     Number(w[3]) + QString::fromUtf8("  Чт -- ") + Number(w[4]) +
                     QString::fromUtf8("  Пт --  ") + Number(w[5]));
        lines.append(QStringLiteral("- - - - - - - - -"));
        lines.append(QString());
    }
    lines.append(WeeklyTotal.pick(languageFlag) + Number(pairs.weeklyTotal));
    lines.append(QString());
    lines.append(QString(62, QLatin1Char('-')));
    return lines;
}

// The journal must have been built from these same pairs, because lessonsGiven is read by their
// numbers.
QStringList SummaryLines(const TimetablePairs& pairs, const Journal& journal, const QString& rangeStart,
                         const QString& rangeEnd, std::int16_t languageFlag) {
    using namespace report_texts;
    QStringList lines;
    lines.append(QString::fromUtf8("    з    ") + rangeStart + QString::fromUtf8("    по    ") + rangeEnd);
    lines.append(LessonsGivenHeading.pick(languageFlag));
    lines.append(QString(62, QLatin1Char('-')));
    lines.append(QString());
    for (int j = 1; j <= pairs.Count(); ++j) {
        const TimetableCell& pair = pairs.pairs[j - 1];
        lines.append(QString(6, QLatin1Char(' ')) + pair.ClassText + QStringLiteral("  ") + pair.SubjectText +
                     QStringLiteral("  ============ ") + Number(journal.lessonsGiven[j]));
    }
    lines.append(QString());
    lines.append(GivenTotal.pick(languageFlag) + Number(journal.givenTotal));
    lines.append(QStringLiteral(" =========================="));
    return lines;
}

void AppendViewLine(QString& text, const QString& line) {
    // The break goes in front, so a view text that was empty begins with one and has none at its
    // end.
    text += QLatin1Char('\r');
    text += line;
}

void AppendJournalViewLine(QString& text, const QString& line) {
    if (IsJournalDateLine(line)) {
        // The line keeps its own leading space, so two spaces follow the comma. A heading and two
        // dates read "\rname\r,  02.09,  09.09".
        text += QStringLiteral(", ");
        text += line;
    } else {
        text += QLatin1Char('\r');
        text += line;
        text += QLatin1Char('\r');
    }
}

// If the name heads several blocks, they are gathered one after another; if it heads none, both
// fields stay empty.
PairJournal FindPairJournal(const QStringList& journal, const QString& planName) {
    PairJournal found;
    // The scan starts at the empty line before the first one, as every scan of a list does.
    for (qsizetype k = -1; k < journal.size(); ++k) {
        // An empty planName already matches at k = -1, so the result then starts with an empty
        // heading.
        if ((k < 0 ? QString() : journal[k]) != planName) continue;
        found.lines.append(planName);
        found.viewText += QLatin1Char('\r') + planName + QLatin1Char('\r');
        while (k + 1 < journal.size() && IsJournalDateLine(journal[k + 1])) {
            // Advancing k here lets the outer scan go on after the last date taken. The separator
            // ends the run and is not copied.
            found.lines.append(journal[++k]);
            found.viewText += QStringLiteral(", ") + journal[k];
        }
    }
    return found;
}
