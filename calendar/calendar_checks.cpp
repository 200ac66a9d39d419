/*
 * Finds the one date to change after a pick, and cuts a line out of a text. The checks only return
 * the correction and leave both arrays as they are, so the caller has to apply it.
 */
#include "calendar/calendar_checks.h"

std::optional<PickCorrection> CheckSchoolYear(int k, const std::array<QDate, 2>& year) {
    if (year[1] >= year[0]) return std::nullopt;
    return k == 1 ? PickCorrection{1, year[0]} : PickCorrection{0, year[1]};
}

std::optional<PickCorrection> CheckHolidayPeriod(int k, const std::array<QDate, 6>& v,
                                                 const std::array<QDate, 2>& year) {
    const bool conflict = (k < 5 && v[k] > v[k + 1]) || (k > 0 && v[k] < v[k - 1]);
    if (conflict) {
        // Periods are the pairs (0,1), (2,3) and (4,5): a bad pick 2 takes v[3], a bad pick 3
        // takes v[2].
        const int other = k % 2 == 0 ? k + 1 : k - 1;
        return PickCorrection{k, v[other]};
    }
    if (v[0] < year[0]) return PickCorrection{0, v[1]};
    if (v[5] > year[1]) return PickCorrection{5, v[4]};
    return std::nullopt;
}

QString RemoveTypedLine(const QString& text, int n) {
    if (n <= 0) return text;
    qsizetype start = 0;
    for (int line = 1; start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
        // "a", CR LF, "b" with n = 2 leaves "a" and its line break.
        if (line == n) return text.left(start) + text.mid(next);
        start = next;
    }
    return text;
}
