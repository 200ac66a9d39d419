#pragma once

#include <QString>

class Program;

// Tells the user, in the current language, that a file could not be written; the data stays in memory.
void ReportSaveFailure(Program& program, const QString& fileName);
