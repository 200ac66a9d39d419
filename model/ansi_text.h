#pragma once

#include <QByteArray>
#include <QString>

// Texts live in memory as QString; the data files hold them in Windows-1251.

// A character Windows-1251 cannot hold becomes one "?" (a surrogate pair counts as one character).
QByteArray ToAnsi(const QString& text);

// The one byte Windows-1251 leaves undefined (0x98) reads as "?".
QString FromAnsi(const QByteArray& bytes);
