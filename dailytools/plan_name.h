#pragma once

#include <QString>

// The name of a class-and-subject pair's calendar plan: the class text, two spaces, the subject text.
// It is also what the main window shows during that lesson.
QString PlanName(const QString& classText, const QString& subjectText);

// Whether a plan name can name a file in the plan folder. A name holding a path separator, a character
// that file names forbid (: * ? " < > |) or a control character names none: nothing is created, loaded,
// deleted or written for it.
bool PlanNameNamesFile(const QString& planName);

// The plan folder and a plan's file name in it ("pl/<name>.txt"), relative to a folder of the program.
inline constexpr const char* kPlanFolder = "pl";
QString PlanFileName(const QString& planName);
