#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform {
class Folders;
}

// The notes folder as the main window's load meets it: the passed notes go, today's note is taken.
// The listing, the existence tests and the deletions use the current directory, the reads the program
// folder. Nothing here reports: a note file that cannot be listed, read or deleted is left as it is.

// Deletes every note of the notes folder whose dates have all passed (hidden files are not listed).
void PurgePassedNotes(const platform::Folders& folders, const QDate& today);

// Today's note when its file exists: its text, the file deleted. Nothing when there is none, or when it
// cannot be read (the file then stays, so that the note is not lost unseen).
std::optional<QString> TakeTodaysNote(const platform::Folders& folders, const QDate& today);
