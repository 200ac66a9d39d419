#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// Dated notes: one small file per date in the notes folder, named after the date.

inline constexpr const char* kNoteFolder = "zamitka";

// The most characters a note holds (a line break counts as its two characters CR LF).
inline constexpr int kNoteLength = 150;

// The name of a note's file without extension: the day and the month without leading zeros and the
// four-digit year, run together ("6112008" for 6 November 2008). Two dates can share a name: 1 November
// and 11 January 2008 are both 1112008.
QString NoteNumber(const QDate& date);

// The note file of a date, relative to a folder of the program: "zamitka/<NoteNumber>.txt".
QString NoteFile(const QDate& date);

// Every date a file name (without ".txt") can stand for: a name of digits alone, leading zeros dropped,
// whose last four digits are the year and whose other digits split into a day and a month of one or two
// digits each, neither beginning with 0, that exist in the calendar. Empty for any other name.
std::vector<QDate> NoteDates(const QString& name);

// Whether the note of that name has passed: it stands for a date, and every date it stands for lies
// before today. A name that stands for no date never passes, so such a file is never deleted.
bool IsPassedNote(const QString& name, const QDate& today);

// The bytes of a note file: the text as typed, line breaks and all, between double quotes, then CR LF,
// in Windows-1251. Nothing in the text is escaped.
QByteArray NoteFileBytes(const QString& text);

// The text a note file shows: what lies between its first double quote and the next one (line breaks
// included; a double quote inside a note ends it). A file that was not written as a note reads as far as
// it is text: up to its first control byte other than a tab or a line break, and without a double quote
// the whole of that, less its trailing line breaks.
QString NoteText(const QByteArray& bytes);
