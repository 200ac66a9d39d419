#pragma once

#include <QString>
#include <QStringList>

// Line n (from 1) of a text as it was typed, without its line break. A break is CR LF, or a lone
// LF or CR. Empty when n <= 0, when the text has fewer than n lines, and for an empty line; a text
// that ends with a break has no further line after it.
QString TextLine(const QString& text, int n);

// Every typed line of the text in one pass, line n at index n - 1, as TextLine gives them: a reader of
// many lines takes them from here rather than scanning the text again for each.
QStringList TypedLines(const QString& text);
