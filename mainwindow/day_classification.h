#pragma once

#include <QDate>
#include <QString>

struct Module1;

// What kind of day today is; the first rule that matches decides.
enum class DayKind { OutsideSchoolYear, HolidayPeriod, PublicHoliday, DayOff, SchoolDay };

struct DayClassification {
    DayKind kind = DayKind::SchoolDay;
    // The name of the public holiday (empty when it has none).
    QString holidayName;
};

// Classifies today from the published calendar and today's weekday number (1..7 from the first day of
// the week): outside the school year, in a holiday period, a public holiday, a day off, or a school day.
DayClassification ClassifyDay(const Module1& calendar, const QDate& today, int weekday);
