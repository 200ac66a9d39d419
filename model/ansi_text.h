#pragma once

#include <QByteArray>
#include <QString>

// Texts live in memory as QString; the data files hold them in Windows-1251.

// A character Windows-1251 cannot hold becomes one "?" (a surrogate pair counts as one character);
// kUndefinedAnsiByteCharacter becomes the byte it stands for.
QByteArray ToAnsi(const QString& text);

// The one byte Windows-1251 leaves undefined, and the character of the private use area that stands for it
// in memory, so that a text read from a file is written back byte for byte.
constexpr unsigned char kUndefinedAnsiByte = 0x98;
constexpr QChar kUndefinedAnsiByteCharacter{0xE098};

// Every byte reads as one character; 0x98 as kUndefinedAnsiByteCharacter.
QString FromAnsi(const QByteArray& bytes);
