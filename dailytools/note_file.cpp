/*
 * Converts dates to note file names and back, and note texts to file bytes and back. Run-together
 * digits can split in two ways, so NoteDates returns a list, which IsPassedNote judges as a whole.
 */
#include "dailytools/note_file.h"

#include <algorithm>

#include "model/ansi_text.h"

QString NoteNumber(const QDate& date) {
    // The day never begins with 0, so the digits run together read as the same whole number.
    return QStringLiteral("%1%2%3")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString NoteFile(const QDate& date) {
    return QStringLiteral("%1/%2.txt").arg(QLatin1String(kNoteFolder), NoteNumber(date));
}

std::vector<QDate> NoteDates(const QString& name) {
    if (name.isEmpty() ||
        !std::all_of(name.begin(), name.end(), [](QChar c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    // Worked on as digits, never as a number: a long name must not overflow.
    qsizetype first = 0;
    while (first < name.size() && name[first] == '0') ++first;
    const QString digits = name.mid(first);
    // One or two digits of day, one or two of month, four of year.
    if (digits.size() < 6 || digits.size() > 8) return {};
    const int year = digits.right(4).toInt();
    const QString head = digits.left(digits.size() - 4);
    std::vector<QDate> dates;
    // Both splits are tried: "1212008" gives 1 and 21, dropped as no such month exists, then 12
    // and 1, kept as 12 January 2008.
    for (qsizetype dayDigits = 1; dayDigits <= 2; ++dayDigits) {
        const qsizetype monthDigits = head.size() - dayDigits;
        if (monthDigits < 1 || monthDigits > 2) continue;
        const QString day = head.left(dayDigits);
        const QString month = head.mid(dayDigits);
        if (day.startsWith('0') || month.startsWith('0')) continue;
        const QDate date(year, month.toInt(), day.toInt());
        if (date.isValid()) dates.push_back(date);
    }
    return dates;
}

bool IsPassedNote(const QString& name, const QDate& today) {
    const std::vector<QDate> dates = NoteDates(name);
    // The emptiness test is needed because all_of holds for an empty list. On 5 February 2008 the
    // name 1112008 has not passed: 11 January has, 1 November has not.
    return !dates.empty() &&
           std::all_of(dates.begin(), dates.end(), [&](const QDate& d) { return d < today; });
}

QByteArray NoteFileBytes(const QString& text) {
    return '"' + ToAnsi(text) + "\"\r\n";
}

QString NoteText(const QByteArray& bytes) {
    const auto notText = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
    };
    // The cut at the first control byte comes before the search for quotes, so a quote beyond it
    // is not seen. If the closing quote is missing, everything after the opening one is the note.
    QByteArray text = bytes.left(std::find_if(bytes.begin(), bytes.end(), notText) - bytes.begin());
    const qsizetype open = text.indexOf('"');
    if (open >= 0) {
        const qsizetype close = text.indexOf('"', open + 1);
        text = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    } else {
        while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
    }
    return FromAnsi(text);
}
