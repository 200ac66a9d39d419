#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Folders;
}

// A save that is cut off (the program killed between the write of the temporary file and its rename
// over the target) leaves that temporary file beside the target: the target's name, a dot and six
// letters, as Qt names it ("rr.bzd.KqzXwB").
bool IsInterruptedSaveOf(const QString& entryName, const QString& targetName);

// Removes the temporary files left beside the given targets in one folder; only regular files, never a
// link or a folder. Returns how many went.
int RemoveInterruptedSavesIn(const QString& folder, const QStringList& targets);

// The program's own files: cl.bzd, r.bzd, rr.bzd, param.txt, param1.txt and the copies of damaged ones
// in the program folder, and the note and plan files (*.txt) in its folders zamitka and pl. Run once at
// the start, after the single-instance check, so that no save of this program is running.
int RemoveInterruptedSaves(const platform::Folders& folders);
