/*
 * Gives the fuzz targets one temporary folder for their input files and one way to stop on a
 * broken expectation. PutFile writes into that folder and FileBytes reads from a path; both end in
 * Fail when the file cannot be opened. Fail aborts, so a caller that gets a path or bytes back
 * needs no error check.
 */
#include "support/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The first call makes the folder; later calls return the same path, whatever base they work out.
const QString& ProgramFolder() {
    // In memory where the system has it: every save is synced, and a synced disk file would slow each
    // run a hundredfold.
    const QString base =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/qm-fuzz-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

QString ProgramFile(const QString& name) {
    return QDir(ProgramFolder()).filePath(name);
}

QString PutFile(const QString& name, const QByteArray& bytes) {
    const QString path = ProgramFile(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the fuzz input could not be put in the program folder", path);
    return path;
}

QString PutFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    return PutFile(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("a file written back cannot be read", path);
    return file.readAll();
}

void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "FINDING: %s\n", what);
    if (!detail.isEmpty()) std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

QString FixedRegional::WeekdayName(const QDate& date) const {
    static const char* const names[] = {"понедельник", "вторник", "среда",      "четверг",
                                        "пятница",     "суббота", "воскресенье"};
    // Qt counts Monday as 1 and Sunday as 7: Monday gives (1 + 6) % 7 = 0, Sunday 13 % 7 = 6. An
    // invalid date has day 0 and also gives 6, so the index stays in range.
    return QString::fromUtf8(names[(date.dayOfWeek() + 6) % 7]);
}

}  // namespace fuzz
