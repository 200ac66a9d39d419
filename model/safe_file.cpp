#include "model/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool WriteFileSafely(const QString& path, const QByteArray& bytes) {
    // Something that is not a regular file in the target's place is not replaced.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // commit() flushes, syncs and renames over the target; on failure the temporary file goes.
    return file.commit();
}

bool IsRegularFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QByteArray> ReadRegularFile(const QString& path) {
    if (!IsRegularFile(path)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}
