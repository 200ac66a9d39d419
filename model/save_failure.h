#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

class Program;

// Tells the user, in the current language, that a file could not be written; the data stays in memory.
// While a batch of saves runs (the exit, a window's unload) the failure is kept and told once every save
// of the batch was tried; when the program is quiet (ended by a signal or by the end of the session) it
// goes to standard error instead of a box.
void ReportSaveFailure(Program& program, const QString& fileName);

// A file that was read as damaged: its data could not be used, and the window took its defaults in
// place of what could not be read. Before anything can be written over it, a copy of the bytes read is
// kept beside it as "<file>.damaged" (when there are bytes: a pipe in the file's place has none). The
// user is told once per run and file, in the current language, as soon as no load or save is running.
void ReportDamagedFile(Program& program, const QString& path, const std::optional<QByteArray>& bytes);

// The name under which the copy of a damaged file is kept, beside it.
QString DamagedCopyPath(const QString& path);

// What is still to be told, kept by the program.
struct PendingReports {
    struct Damaged {
        QString fileName;
        QString copyName;  // empty when no copy could be kept
    };
    QStringList failedFiles;
    std::vector<Damaged> damaged;
    std::set<QString> damagedPaths;  // every damaged file found in this run, told or not
    int batchDepth = 0;
};

// Tells what is pending: in one box per message, or on standard error when the program is quiet.
// Nothing is told while a batch runs, unless forced (the program is ending).
void TellPendingReports(Program& program, bool force = false);

// Keeps the failures of the saves made while it lives until all of them were tried.
class SaveBatch {
public:
    explicit SaveBatch(Program& program);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    Program& program_;
};
