#include "model/text_lines.h"

namespace {

// Calls `line`(start, length) for each typed line of the text, in order, until it returns false.
template <typename Line>
void ForEachLine(const QString& text, Line line) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (!line(start, end - start)) return;
        // CR LF is one break; a lone CR or LF is one too.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

}  // namespace

QString TextLine(const QString& text, int n) {
    if (n <= 0) return {};
    QString found;
    int line = 0;
    ForEachLine(text, [&](qsizetype start, qsizetype length) {
        if (++line < n) return true;
        found = text.mid(start, length);
        return false;
    });
    return found;
}

QStringList TypedLines(const QString& text) {
    QStringList lines;
    ForEachLine(text, [&](qsizetype start, qsizetype length) {
        lines.append(text.mid(start, length));
        return true;
    });
    return lines;
}
