/*
 * Splits a plan file's text into lines, keeps those that begin with the numero sign and finds
 * which of them carry a given day's date. The date has no fixed column: it shifts with the size of
 * the lesson number, so the date test first parses the number, then derives the position, then
 * compares five characters. ReadPlanContent runs this over a whole file, and PlanWriteBackBytes
 * turns the kept text into bytes again.
 */
#include "dailytools/plan_lines.h"

#include <cmath>

#include "model/ansi_text.h"

namespace {

const QChar kNumeroSign(0x2116);

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The number with which a text begins. Blanks anywhere in it are skipped; a sign, digits, a decimal
// point, an exponent (E or D) and the &H / &O radix prefixes continue a number; reading stops at the
// first character that cannot, and a text that begins with no number gives 0.
double LeadingNumber(const QString& text) {
    // Blanks go first, so digits parted by them join: "1 2" reads as 12.
    QString s;
    for (const QChar c : text) {
        if (!IsBlank(c)) s.append(c);
    }
    int i = 0;
    const int size = int(s.size());
    // Past the end this gives a null character, which is no digit, sign or letter, so the loops
    // below stop there without bounds checks of their own.
    const auto at = [&](int k) { return k < size ? s.at(k).toUpper() : QChar(); };
    if (at(0) == QLatin1Char('&')) {
        const int base = at(1) == QLatin1Char('H') ? 16 : at(1) == QLatin1Char('O') ? 8 : 0;
        if (base == 0) return 0;
        double value = 0;
        for (i = 2; i < size; ++i) {
            bool isDigit = false;
            const int digit = QString(at(i)).toInt(&isDigit, base);
            if (!isDigit) break;
            value = value * base + digit;
        }
        return value;
    }
    double sign = 1;
    if (at(i) == QLatin1Char('-') || at(i) == QLatin1Char('+')) {
        if (at(i) == QLatin1Char('-')) sign = -1;
        ++i;
    }
    double value = 0;
    // QChar::isDigit also accepts the digits of other scripts; the 0x80 bound leaves only 0 to 9.
    for (; at(i).isDigit() && at(i).unicode() < 0x80; ++i) value = value * 10 + at(i).digitValue();
    if (at(i) == QLatin1Char('.')) {
        double scale = 0.1;
        for (++i; at(i).isDigit() && at(i).unicode() < 0x80; ++i, scale /= 10)
            value += at(i).digitValue() * scale;
    }
    // "1E2" gives 100. An exponent mark with no digits after it changes nothing, so "7E" stays 7.
    if (at(i) == QLatin1Char('E') || at(i) == QLatin1Char('D')) {
        int j = i + 1;
        int expSign = 1;
        if (at(j) == QLatin1Char('-') || at(j) == QLatin1Char('+')) {
            if (at(j) == QLatin1Char('-')) expSign = -1;
            ++j;
        }
        int exponent = 0;
        bool any = false;
        for (; at(j).isDigit() && at(j).unicode() < 0x80; ++j, any = true)
            exponent = exponent * 10 + at(j).digitValue();
        if (any) value *= std::pow(10.0, expSign * exponent);
    }
    return sign * value;
}

// Characters from `position` (counted from 1), at most `count`; nothing beyond the end of the text.
QString CharactersAt(const QString& text, int position, int count) {
    return position - 1 < text.size() ? text.mid(position - 1, count) : QString();
}

}  // namespace

bool IsPlanLine(const QString& line) {
    return !line.isEmpty() && line.at(0) == kNumeroSign;
}

double PlanLessonNumber(const QString& line) {
    return LeadingNumber(CharactersAt(line, 4, 3));
}

int PlanDatePosition(const QString& line) {
    const double n = PlanLessonNumber(line);
    // For lesson 12, characters 4 and 5 are the digits, 6 the tab and 7 the separator, so the date
    // begins at 8.
    const int k = n >= 100 ? 2 : n >= 10 ? 1 : 0;
    return 7 + k;
}

bool IsPlanLineOfDay(const QString& line, const QDate& day) {
    return CharactersAt(line, PlanDatePosition(line), 5) == day.toString(QStringLiteral("dd.MM"));
}

PlanContent ReadPlanContent(const QByteArray& bytes, const QDate& today) {
    PlanContent content;
    const QString text = FromAnsi(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(start, end - start);
        if (IsPlanLine(line)) {
            content.text += line + QStringLiteral("\r\n");
            if (IsPlanLineOfDay(line, today)) content.todays << line;
        }
        if (end < text.size() && text.at(end) == QLatin1Char('\r') && end + 1 < text.size() &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return content;
}

// The added CR LF makes an empty line that ReadPlanContent drops, so blank lines do not pile up
// over repeated loads and saves.
QByteArray PlanWriteBackBytes(const QString& text) {
    return ToAnsi(text + QStringLiteral("\r\n"));
}
