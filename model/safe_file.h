#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every file Qm writes goes through here: the bytes go to a temporary file beside the target, every
// write is checked, the file is flushed and synced, and only then does it replace the target. Any
// failure leaves the old file whole and returns false. Something that is not a regular file in the
// target's place (a folder, a pipe, a device) is never replaced.
bool WriteFileSafely(const QString& path, const QByteArray& bytes);

// The whole content of a regular file (or a link to one). Anything else (missing, a folder, a FIFO,
// a device) gives nothing, so that a read never blocks on a pipe or a device.
std::optional<QByteArray> ReadRegularFile(const QString& path);

// Whether the path names an existing regular file (or a link to one).
bool IsRegularFile(const QString& path);

// What stands at a path: nothing, a regular file (or a link to one), a folder, or something else that
// holds no data of ours (a FIFO, a device, a socket, a dangling link's target).
enum class PathKind { Missing, RegularFile, Folder, Other };
PathKind KindOfPath(const QString& path);

// A regular file opened for reading without ever blocking: the open does not wait on a pipe, and
// anything that is not a regular file is refused. The file is closed when the object goes.
class RegularFileReader {
public:
    explicit RegularFileReader(const QString& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // False when the path is missing, is not a regular file or cannot be opened.
    bool isOpen() const { return fd_ >= 0; }
    // Why it is not open: the path is missing (as opposed to unreadable or not a file).
    bool missing() const { return missing_; }
    // Not a regular file: a folder, a pipe, a device.
    bool notRegular() const { return notRegular_; }
    qint64 size() const { return size_; }
    // Up to `length` bytes from `offset`; fewer at the end of the file, nothing on a read error.
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const;
    std::optional<QByteArray> readAll() const { return readAt(0, size_); }

private:
    int fd_ = -1;
    qint64 size_ = 0;
    bool missing_ = false;
    bool notRegular_ = false;
};
