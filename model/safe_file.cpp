#include "model/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// A new empty file holds nothing that a crash could lose: the worst it leaves is no file, which reads
// the same. So the first run makes its empty files without the temporary copy and the disk syncs.
// False when something stands there already (made meanwhile), or the folder refuses a new file.
bool CreateEmptyFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

}  // namespace

bool WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const PathKind kind = KindOfPath(path);
    if (kind != PathKind::Missing && kind != PathKind::RegularFile) return false;
    if (kind == PathKind::Missing && bytes.isEmpty() && CreateEmptyFile(path)) return true;
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once, so a full disk shows in the write's count here,
    // and not only in the flush at commit, which Qt does not count as a failed write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // commit() syncs too, but does not look at the result; a sync that fails means the data may not be
    // on the disk, and then the old file must stay. A file system without sync (EINVAL) keeps the data.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        file.cancelWriting();
        return false;
    }
    // Renames over the target; on failure the temporary file goes and the target stays.
    return file.commit();
}

PathKind KindOfPath(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // A link whose target is missing still names something: it is no file of ours.
        struct stat link {};
        if (::lstat(QFile::encodeName(path).constData(), &link) == 0) return PathKind::Other;
        return PathKind::Missing;
    }
    if (S_ISREG(info.st_mode)) return PathKind::RegularFile;
    if (S_ISDIR(info.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

bool IsRegularFile(const QString& path) {
    return KindOfPath(path) == PathKind::RegularFile;
}

RegularFileReader::RegularFileReader(const QString& path) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer. It is checked to be a regular file
    // after the open, on the very file that was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const PathKind kind = KindOfPath(path);
        missing_ = kind == PathKind::Missing;
        notRegular_ = kind == PathKind::Folder || kind == PathKind::Other;
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        notRegular_ = true;
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = info.st_size;
}

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<QByteArray> RegularFileReader::readAt(qint64 offset, qint64 length) const {
    if (fd_ < 0 || offset < 0 || length < 0) return std::nullopt;
    QByteArray bytes(length, '\0');
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

std::optional<QByteArray> ReadRegularFile(const QString& path) {
    const RegularFileReader file(path);
    if (!file.isOpen()) return std::nullopt;
    // A file that grows while it is read is read to its present end.
    std::optional<QByteArray> bytes = file.readAll();
    if (!bytes) return std::nullopt;
    for (;;) {
        const std::optional<QByteArray> more = file.readAt(bytes->size(), 64 * 1024);
        if (!more) return std::nullopt;
        if (more->isEmpty()) break;
        bytes->append(*more);
    }
    return bytes;
}
