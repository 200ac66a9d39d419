#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

// Calendar files built by hand, byte by byte, in Windows-1251 with CR LF line ends.
namespace calendar_bytes {

// "   продолжительность учебного года"
inline const QByteArray kYearHeading =
    "   \xEF\xF0\xEE\xE4\xEE\xEB\xE6\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC "
    "\xF3\xF7\xE5\xE1\xED\xEE\xE3\xEE "
    "\xE3\xEE\xE4\xE0";
// "   осенние каникулы " (a trailing space)
inline const QByteArray kAutumnHeading = "   \xEE\xF1\xE5\xED\xED\xE8\xE5 \xEA\xE0\xED\xE8\xEA\xF3\xEB\xFB ";
// "   зимние каникулы" (no trailing space)
inline const QByteArray kWinterHeading = "   \xE7\xE8\xEC\xED\xE8\xE5 \xEA\xE0\xED\xE8\xEA\xF3\xEB\xFB";
// "   весенние каникулы " (a trailing space)
inline const QByteArray kSpringHeading =
    "   \xE2\xE5\xF1\xE5\xED\xED\xE8\xE5 \xEA\xE0\xED\xE8\xEA\xF3\xEB\xFB ";
// "   праздники    " (four trailing spaces)
inline const QByteArray kHolidaysHeading = "   \xEF\xF0\xE0\xE7\xE4\xED\xE8\xEA\xE8    ";
// "Різдво" and "День незалежності"
inline const QByteArray kChristmas = "\xD0\xB3\xE7\xE4\xE2\xEE";
inline const QByteArray kIndependenceDay =
    "\xC4\xE5\xED\xFC \xED\xE5\xE7\xE0\xEB\xE5\xE6\xED\xEE\xF1\xF2\xB3";

// A whole file: the headings, the eight dates in file order, the holiday lines and the empty last line.
inline QByteArray File(const std::array<QByteArray, 8>& dates, std::initializer_list<QByteArray> holidays) {
    const QByteArray crlf = "\r\n";
    QByteArray bytes = kYearHeading + crlf + dates[0] + crlf + dates[1] + crlf;
    bytes += kAutumnHeading + crlf + dates[2] + crlf + dates[3] + crlf;
    bytes += kWinterHeading + crlf + dates[4] + crlf + dates[5] + crlf;
    bytes += kSpringHeading + crlf + dates[6] + crlf + dates[7] + crlf;
    bytes += kHolidaysHeading + crlf;
    for (const QByteArray& line : holidays) bytes += line + crlf;
    return bytes + crlf;
}

// The school year 2025/26 with its holidays.
inline const std::array<QByteArray, 8> kYear2025 = {"01.09.2025", "31.05.2026", "27.10.2025", "02.11.2025",
                                                    "29.12.2025", "11.01.2026", "23.03.2026", "29.03.2026"};
inline const std::array<QDate, 2> kYear2025Span = {QDate(2025, 9, 1), QDate(2026, 5, 31)};
inline const std::array<QDate, 6> kYear2025Holidays = {QDate(2025, 10, 27), QDate(2025, 11, 2),
                                                       QDate(2025, 12, 29), QDate(2026, 1, 11),
                                                       QDate(2026, 3, 23),  QDate(2026, 3, 29)};

}  // namespace calendar_bytes
