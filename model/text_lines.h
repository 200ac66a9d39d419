#pragma once

#include <QString>

// Line n (from 1) of a text as it was typed, without its line break. A break is CR LF, or a lone
// LF or CR. Empty when n <= 0, when the text has fewer than n lines, and for an empty line; a text
// that ends with a break has no further line after it.
QString TextLine(const QString& text, int n);
