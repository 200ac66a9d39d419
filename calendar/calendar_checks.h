#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The rules that keep a picked calendar in order: YS <= V(0) <= ... <= V(5) <= YE. A pick out of order
// is not refused but corrected at once, one correction per close-up.

// A correction: which date changes and its new value.
struct PickCorrection {
    int index;
    QDate value;
};

// School-year pick k (0 the first day, 1 the last): the picked day snaps to the other one when the two
// are out of order. The correction's index is the picker's (0 or 1).
std::optional<PickCorrection> CheckSchoolYear(int k, const std::array<QDate, 2>& year);

// Holiday pick k (0 autumn from ... 5 spring to): a neighbour out of order (the later one tested first)
// snaps the picked day to the other end of its own period; failing that, an autumn start before the
// school year snaps to the autumn end and a spring end after it to the spring start. The correction's
// index is that of the holiday date that changes.
std::optional<PickCorrection> CheckHolidayPeriod(int k, const std::array<QDate, 6>& v,
                                                 const std::array<QDate, 2>& year);

// The names text without typed line n (from 1) and its line break; unchanged when there is no such line.
QString RemoveTypedLine(const QString& text, int n);
