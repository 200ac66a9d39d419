#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every file Qm writes goes through here: the bytes go to a temporary file beside the target, every
// write is checked, the file is flushed and synced, and only then does it replace the target. Any
// failure leaves the old file whole and returns false.
bool WriteFileSafely(const QString& path, const QByteArray& bytes);

// The whole content of a regular file (or a link to one). Anything else (missing, a folder, a FIFO,
// a device) gives nothing, so that a read never blocks on a pipe or a device.
std::optional<QByteArray> ReadRegularFile(const QString& path);

// Whether the path names an existing regular file (or a link to one).
bool IsRegularFile(const QString& path);
