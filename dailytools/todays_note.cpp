#include "dailytools/todays_note.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dailytools/note_file.h"
#include "model/safe_file.h"
#include "platform/services.h"

namespace {

// A note file holds at most 150 characters and its quotes: a file many times that size was not written
// as a note, and only its beginning is read.
constexpr qint64 kNoteReadLimit = 4096;

std::optional<QByteArray> ReadNoteBytes(const QString& path) {
    const RegularFileReader file(path);
    if (!file.isOpen()) return std::nullopt;
    return file.readAt(0, kNoteReadLimit);
}

}  // namespace

void PurgePassedNotes(const platform::Folders& folders, const QDate& today) {
    const QDir folder(folders.CurrentFile(kNoteFolder));
    // Files only (no folders, links to nowhere, pipes or devices), hidden ones left out; the pattern
    // ignores case, as the file systems the notes were first kept on do.
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QFileInfo& file : files) {
        QString name = file.fileName();
        name.chop(4);
        if (IsPassedNote(name, today)) QFile::remove(file.filePath());
    }
}

std::optional<QString> TakeTodaysNote(const platform::Folders& folders, const QDate& today) {
    const QString file = NoteFile(today);
    if (!QFileInfo::exists(folders.CurrentFile(file))) return std::nullopt;
    const std::optional<QByteArray> bytes = ReadNoteBytes(folders.ProgramFile(file));
    if (!bytes) return std::nullopt;
    QFile::remove(folders.CurrentFile(file));
    return NoteText(*bytes);
}
