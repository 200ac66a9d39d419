/*
 * Sorts a date into one kind of day by testing the calendar's rules in a fixed order and returning
 * at the first match. A public holiday inside a holiday period therefore counts as the period and
 * gives no name.
 */
#include "mainwindow/day_classification.h"

#include "model/day_records.h"
#include "model/module1.h"

namespace {
// The date that ends the list of public holidays.
bool EndsHolidayList(const QDate& date) {
    return !date.isValid() || date == QDate(1899, 12, 30);
}
}  // namespace

DayClassification ClassifyDay(const Module1& calendar, const QDate& today, int weekday) {
    if (today < calendar.SchoolYear[0] || today > calendar.SchoolYear[1])
        return {DayKind::OutsideSchoolYear, {}};
    // The periods are stored as from, to pairs at 0-1, 2-3 and 4-5; both end days belong to the
    // period.
    for (int k = 0; k <= 4; k += 2) {
        const QDate& from = calendar.HolidayPeriods[k];
        const QDate& to = calendar.HolidayPeriods[k + 1];
        // An equal pair means no such period.
        if (from != to && from <= today && today <= to) return {DayKind::HolidayPeriod, {}};
    }
    const auto& dates = calendar.PublicHolidayDates;
    // Entries behind the first end mark are not looked at.
    for (std::size_t k = 0; k < dates.size() && !EndsHolidayList(dates[k]); ++k) {
        if (dates[k] == today) {
            const auto& names = calendar.PublicHolidayNames;
            return {DayKind::PublicHoliday, k < names.size() ? names[k] : QString()};
        }
    }
    if (weekday > SchoolDaysPerWeek) return {DayKind::DayOff, {}};
    return {DayKind::SchoolDay, {}};
}
