/*
 * Finds leftover temporary files by working back from a directory entry to the target name it
 * implies. TargetOf does this for the name test and both sweeps, and a sweep removes only entries
 * whose implied name is on its list. The program folder has a fixed list; zamitka and pl build
 * theirs from the leftovers found there, so the target itself need not exist.
 */
#include "model/interrupted_saves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/save_failure.h"
#include "platform/services.h"

namespace {

constexpr int kRandomLetters = 6;

bool IsAsciiLetter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The target a temporary file was written for: its name without the dot and the six letters.
QString TargetOf(const QString& entryName) {
    // "rr.bzd.KqzXwB" has 13 characters, so dot is 6 and the result "rr.bzd"; "rr.bzd" alone gives
    // -1 and an empty result.
    const qsizetype dot = entryName.size() - kRandomLetters - 1;
    if (dot < 1 || entryName[dot] != '.') return {};
    for (qsizetype i = dot + 1; i < entryName.size(); ++i) {
        if (!IsAsciiLetter(entryName[i])) return {};
    }
    return entryName.left(dot);
}

// isFile() follows links, so a link to a regular file passes it and needs the second test.
bool Removable(const QFileInfo& entry) {
    return entry.isFile() && !entry.isSymLink();
}

}  // namespace

bool IsInterruptedSaveOf(const QString& entryName, const QString& targetName) {
    // TargetOf gives an empty string for an ordinary name, which would otherwise equal an empty
    // target.
    return !targetName.isEmpty() && TargetOf(entryName) == targetName;
}

int RemoveInterruptedSavesIn(const QString& folder, const QStringList& targets) {
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = TargetOf(entry.fileName());
        if (target.isEmpty() || !targets.contains(target) || !Removable(entry)) continue;
        if (QFile::remove(entry.filePath())) ++removed;
    }
    return removed;
}

int RemoveInterruptedSaves(const platform::Folders& folders) {
    QStringList own{QStringLiteral("cl.bzd"), QStringLiteral("r.bzd"), QStringLiteral("rr.bzd"),
                    QStringLiteral("param.txt"), QStringLiteral("param1.txt")};
    const QStringList plain = own;
    // Loops over the copy because appending to own can invalidate iterators into it.
    for (const QString& name : plain) own.append(QFileInfo(DamagedCopyPath(name)).fileName());
    int removed = RemoveInterruptedSavesIn(folders.ProgramFolder(), own);
    // Notes and plans: every text file in their folders is one of ours.
    for (const QString& sub : {QStringLiteral("zamitka"), QStringLiteral("pl")}) {
        const QDir dir(folders.ProgramFile(sub));
        if (!dir.exists()) continue;
        QStringList texts;
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString target = TargetOf(entry.fileName());
            if (target.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) texts.append(target);
        }
        removed += RemoveInterruptedSavesIn(dir.path(), texts);
    }
    return removed;
}
