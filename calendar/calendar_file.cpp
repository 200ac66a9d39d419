#include "calendar/calendar_file.h"

#include <algorithm>

#include "model/ansi_text.h"
#include "model/safe_file.h"
#include "model/text_lines.h"
#include "platform/services.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Spaces(int count) {
    return QString(count, QChar(' '));
}

// The headings are Russian whatever the interface language.
QString YearHeading() {
    return Spaces(3) + QString::fromUtf8("продолжительность учебного года");
}
QString AutumnHeading() {
    return Spaces(3) + QString::fromUtf8("осенние каникулы") + Spaces(1);
}
QString WinterHeading() {
    return Spaces(3) + QString::fromUtf8("зимние каникулы");
}
QString SpringHeading() {
    return Spaces(3) + QString::fromUtf8("весенние каникулы") + Spaces(1);
}
QString HolidaysHeading() {
    return Spaces(3) + QString::fromUtf8("праздники") + Spaces(4);
}

}  // namespace

QString ComposeCalendarText(const CalendarContent& c, const platform::Regional& regional) {
    const auto date = [&](const QDate& d) { return regional.ShortDate(d) + kCrLf; };
    QString text = YearHeading() + kCrLf + date(c.schoolYear[0]) + date(c.schoolYear[1]);
    text += AutumnHeading() + kCrLf + date(c.holidayPeriods[0]) + date(c.holidayPeriods[1]);
    text += WinterHeading() + kCrLf + date(c.holidayPeriods[2]) + date(c.holidayPeriods[3]);
    text += SpringHeading() + kCrLf + date(c.holidayPeriods[4]) + date(c.holidayPeriods[5]);
    text += HolidaysHeading() + kCrLf;
    const QStringList names = TypedLines(c.names);
    // The dates decide how many lines are written: a date without a name gets an empty one, and
    // names beyond the last date are dropped.
    for (qsizetype k = 0; k < c.holidayDates.size(); ++k) {
        text += c.holidayDates[k] + Spaces(3) + names.value(k) + kCrLf;
    }
    return text + kCrLf;
}

QStringList KeptCalendarLines(const QByteArray& bytes) {
    const QString text = FromAnsi(bytes);
    QStringList kept;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const QString line = text.mid(start, end - start);
        // A heading is known only by its first space. The empty last line of a composed file is
        // kept here and skipped by ParseCalendarLines.
        if (!line.startsWith(' ')) kept.append(line);
        // CR LF is one line end; a lone CR or LF, as a hand-edited file may have, is one too.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return kept;
}

namespace {
// The form the calendar is written in, dd.mm.yyyy, read without a date parser: a calendar may hold
// hundreds of thousands of dates.
std::optional<QDate> WrittenDate(QStringView text) {
    // No value means another form, which ParseCalendarDate then tries the slower way; an invalid
    // QDate means the form is right but the day does not exist. 1.5.2026 gives the former,
    // 31.02.2026 the latter.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i].unicode() - '0');
        }
        return value;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    return QDate(year, month, day);
}
}  // namespace

std::optional<QDate> ParseCalendarDate(const QString& text) {
    if (const std::optional<QDate> written = WrittenDate(text)) {
        if (!written->isValid() || *written < kFirstCalendarDay || *written > kLastCalendarDay)
            return std::nullopt;
        return written;
    }
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!date.isValid() || date < kFirstCalendarDay || date > kLastCalendarDay) return std::nullopt;
    return date;
}

ShownCalendar ParseCalendarLines(const QStringList& kept, const platform::Regional& regional) {
    ShownCalendar shown;
    // A file with fewer than eight kept lines leaves the remaining pickers without a value, and
    // the next line then reports damage.
    for (int i = 0; i < 8 && i < kept.size(); ++i) shown.pickers[i] = ParseCalendarDate(kept[i]);
    shown.damaged = std::any_of(shown.pickers.begin(), shown.pickers.end(), [](const auto& d) { return !d; });
    for (qsizetype i = 8; i < kept.size(); ++i) {
        const QString& line = kept[i];
        if (line.isEmpty()) continue;
        // A line whose date cannot be read goes whole, so that the later dates keep their names.
        const std::optional<QDate> date = ParseCalendarDate(line.left(10));
        if (!date) {
            shown.damaged = true;
            continue;
        }
        shown.holidayDates.append(regional.ShortDate(*date));
        // In "01.05.2026", three spaces, name, the date fills columns 0 to 9 and the name starts
        // at 10 + 3 = 13. A missing name still adds a line, so that line n stays with date n.
        shown.names += line.mid(13, kHolidayNameLength) + kCrLf;
    }
    return shown;
}

std::optional<QStringList> ReadCalendarLines(const QString& path) {
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    // Empty bytes are not none: they give an empty list, which ParseCalendarLines marks as
    // damaged.
    if (!bytes) return std::nullopt;
    return KeptCalendarLines(*bytes);
}

bool WriteCalendarText(const QString& path, const QString& text) {
    return WriteFileSafely(path, ToAnsi(text));
}

bool WriteCalendarFile(const platform::Folders& folders, const QString& text) {
    return WriteCalendarText(folders.ProgramFile(kWorkingCalendarFile), text);
}

bool WriteDefaultCalendarFile(const platform::Folders& folders, const QString& text) {
    return WriteCalendarText(folders.ProgramFile(kDefaultCalendarFile), text);
}
