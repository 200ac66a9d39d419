// param.txt and param1.txt: the calendar read as its window loads it, each pick checked as at a close-up,
// the day classified from what the window publishes, saved as the working and the default calendar, and
// read again.
#include "calendar/calendar_checks.h"
#include "calendar/calendar_file.h"
#include "mainwindow/day_classification.h"
#include "model/module1.h"
#include "model/text_lines.h"
#include "support/fuzz_support.h"

namespace {

// The pickers' design date and range.
const QDate kDesignDate(2008, 9, 24);
// Picked clamps to these bounds, so a date outside them in a file becomes the nearest bound.
const QDate kFirstPickable(1601, 1, 1);
const QDate kLastPickable(9999, 12, 31);

// A date the file does not give leaves the picker as it was, which is why the caller has to supply
// the earlier content.
QDate Picked(const std::optional<QDate>& read, const QDate& before) {
    if (!read) return before;
    return std::clamp(*read, kFirstPickable, kLastPickable);
}

// The eight pickers come in one row: 0 and 1 are the school year, 2 to 7 the holiday periods,
// hence the shift by two below. The list of dates and the names are taken over whole, not merged
// with the earlier ones.
CalendarContent ContentOf(const ShownCalendar& shown, const CalendarContent& before) {
    CalendarContent content = before;
    for (int i = 0; i < 2; ++i) content.schoolYear[i] = Picked(shown.pickers[i], before.schoolYear[i]);
    for (int i = 0; i < 6; ++i)
        content.holidayPeriods[i] = Picked(shown.pickers[i + 2], before.holidayPeriods[i]);
    content.holidayDates = shown.holidayDates;
    content.names = shown.names;
    return content;
}

CalendarContent DesignContent() {
    CalendarContent content;
    content.schoolYear.fill(kDesignDate);
    content.holidayPeriods.fill(kDesignDate);
    return content;
}

// Every picker closed once in turn, each correction made at once.
void CheckEveryPick(CalendarContent& c) {
    // The school year is settled first because the holiday checks below measure against it. A
    // correction may fall on another date than the one picked, so it is stored at the index the
    // check returns, where the following checks see it.
    for (int k = 0; k < 2; ++k) {
        if (const auto fix = CheckSchoolYear(k, c.schoolYear)) c.schoolYear[fix->index] = fix->value;
    }
    for (int k = 0; k < 6; ++k) {
        if (const auto fix = CheckHolidayPeriod(k, c.holidayPeriods, c.schoolYear)) {
            fuzz::Check(fix->index >= 0 && fix->index < 6,
                        "a holiday check corrects a date that does not exist");
            c.holidayPeriods[fix->index] = fix->value;
        }
    }
}

// Rebuilds the shared calendar state from the content, then classifies the days at its edges,
// where a wrong comparison would show.
void ClassifyDays(const CalendarContent& c) {
    Module1 m;
    m.SchoolYear = c.schoolYear;
    m.HolidayPeriods = c.holidayPeriods;
    const qsizetype n = c.holidayDates.size();
    // One entry more than there are holidays: the last stays an invalid date with an empty name,
    // and the arrays are never empty. The search below cannot hit it, as invalid days are skipped.
    m.PublicHolidayDates.assign(n + 1, QDate());
    m.PublicHolidayNames.assign(n + 1, QString());
    for (qsizetype k = 0; k < n; ++k) {
        m.PublicHolidayDates[k] = ParseCalendarDate(c.holidayDates[k]).value_or(QDate());
        m.PublicHolidayNames[k] = TextLine(c.names, int(k) + 1);
    }
    // Both ends of the school year, the day before it begins and the six holiday period dates; at
    // most eight public holidays follow, which bounds the work for a long list.
    std::vector<QDate> days{c.schoolYear[0], c.schoolYear[1], c.schoolYear[0].addDays(-1)};
    days.insert(days.end(), c.holidayPeriods.begin(), c.holidayPeriods.end());
    for (qsizetype k = 0; k < n && k < 8; ++k) days.push_back(m.PublicHolidayDates[k]);
    const fuzz::FixedRegional regional;
    for (const QDate& day : days) {
        if (!day.isValid()) continue;
        const DayClassification kind = ClassifyDay(m, day, regional.Weekday(day));
        if (kind.kind == DayKind::PublicHoliday)
            fuzz::Check(m.PublicHolidayDates.end() !=
                            std::find(m.PublicHolidayDates.begin(), m.PublicHolidayDates.end(), day),
                        "a day is a public holiday that the list does not hold");
    }
}

// Holiday dates are compared as the strings shown, so a change of their format alone counts as a
// difference.
bool Same(const CalendarContent& a, const CalendarContent& b) {
    return a.schoolYear == b.schoolYear && a.holidayPeriods == b.holidayPeriods &&
           a.holidayDates == b.holidayDates && a.names == b.names;
}

// Leaves out the picker dates: when only those differ, both halves of the failure message read
// alike.
QString Describe(const CalendarContent& c) {
    return c.holidayDates.join('|') + QStringLiteral(" / ") + c.names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the file name, odd for the default calendar; the remaining bytes become
    // the file's content.
    fuzz::InputReader input(data, size);
    // The working calendar, or the default one when there is no working calendar.
    const bool fromDefault = input.byte() % 2 == 1;
    const QString name = fromDefault ? kDefaultCalendarFile : kWorkingCalendarFile;
    const QString path = fuzz::PutFile(name, input.rest());
    const fuzz::FixedRegional regional;
    const fuzz::FixedFolders folders;

    const std::optional<QStringList> kept = ReadCalendarLines(path);
    fuzz::Check(kept.has_value(), "a regular calendar file cannot be read");
    CalendarContent content = ContentOf(ParseCalendarLines(*kept, regional), DesignContent());
    for (const QString& date : content.holidayDates)
        fuzz::Check(ParseCalendarDate(date).has_value(), "a holiday shown in the list reads as no date",
                    date);
    ClassifyDays(content);
    CheckEveryPick(content);
    // Classified a second time because the corrections may have moved the school year and the
    // holiday periods.
    ClassifyDays(content);

    // The text is composed from the corrected content, and the same text goes to both files, so
    // each must read back equal to that content.
    const QString text = ComposeCalendarText(content, regional);
    fuzz::Check(WriteCalendarFile(folders, text), "the working calendar cannot be saved");
    fuzz::Check(WriteDefaultCalendarFile(folders, text), "the default calendar cannot be saved");
    for (const QString& written : {kWorkingCalendarFile, kDefaultCalendarFile}) {
        const std::optional<QStringList> again = ReadCalendarLines(fuzz::ProgramFile(written));
        fuzz::Check(again.has_value(), "a saved calendar cannot be read");
        // Read into pickers that hold other dates, so that a date the file lost shows.
        CalendarContent other = DesignContent();
        other.schoolYear.fill(QDate(1700, 1, 1));
        other.holidayPeriods.fill(QDate(1700, 1, 1));
        const CalendarContent reread = ContentOf(ParseCalendarLines(*again, regional), other);
        fuzz::Check(Same(reread, content), "a saved calendar reads back otherwise",
                    Describe(content) + QStringLiteral(" -> ") + Describe(reread));
    }
    return 0;
}
