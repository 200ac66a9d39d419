#include "model/text_lines.h"

QString TextLine(const QString& text, int n) {
    if (n <= 0) return {};
    qsizetype start = 0;
    for (int line = 1; start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (line == n) return text.mid(start, end - start);
        // CR LF is one break; a lone CR or LF is one too.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return {};
}
