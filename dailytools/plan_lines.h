#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// A plan file's plan lines: the lines that begin with the numero sign. A spreadsheet saving the plan
// template as tab-separated text writes each lesson as "№", two spaces, the lesson number, TAB, one
// separator character, the date as dd.mm and whatever the teacher wrote after it.

// Whether a line of a plan file is a plan line: its very first character is "№".
bool IsPlanLine(const QString& line);

// The lesson number of a plan line: the number with which its characters 4 to 6 (counted from 1)
// begin, spaces and tabs among them skipped; 0 when they begin with none.
double PlanLessonNumber(const QString& line);

// Where a plan line's date begins (counted from 1): 7, 8 or 9 as the lesson number has one, two or
// three digits. The digits are not counted: a number written with a leading zero moves nothing, so
// such a line never shows a date there.
int PlanDatePosition(const QString& line);

// Whether the plan line is dated on the day: the five characters at its date position read dd.mm.
bool IsPlanLineOfDay(const QString& line, const QDate& day);

// What a plan file shows: its plan lines, each followed by CR LF, and those of them dated on the day.
struct PlanContent {
    QString text;
    QStringList todays;
};

// Reads the plan lines out of a plan file's bytes (Windows-1251; lines end in CR LF, a lone CR or LF).
// Every other line (titles, headings, empty lines, the two double quotes of an empty plan) is dropped.
PlanContent ReadPlanContent(const QByteArray& bytes, const QDate& today);

// The bytes that replace a plan file when the window closes: the text box's text and one more CR LF.
QByteArray PlanWriteBackBytes(const QString& text);
