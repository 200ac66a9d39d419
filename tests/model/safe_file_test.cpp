/*
 * Checks that a file is either replaced as a whole or left as it was, and that a pipe standing in
 * a file's place is neither waited on nor overwritten. Each writer or reader is wrapped in a
 * lambda that returns true on success, so one test body covers plain files, records, settings and
 * calendar text alike. FullDisk changes a limit of the whole process for the length of a scope:
 * the write must run inside that scope, and the checks follow after it. Each test works in its own
 * temporary directory, whose listing, hidden names included, gives away leftovers.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>

#include "calendar/calendar_file.h"
#include "model/record_file.h"
#include "model/safe_file.h"
#include "model/settings_file.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// An unopenable file and an empty one both give an empty array, so a test that must tell them
// apart also checks that the file exists.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here leaves just this helper: the calling test is marked as failed but runs on.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The disk is full after `limit` bytes of any file: writes beyond it fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write return an error instead, so it must be ignored before the limit drops.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays as it was; an unprivileged process could not raise it again, and
        // the destructor would then fail to restore the soft one.
        const rlimit small{limit, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The reverse order of the constructor: the limit is lifted while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// --- A full disk leaves the old file whole, and says so.

struct FullDiskCase {
    // Becomes the last part of the test's name, so it must be unique in its list and hold just
    // letters, digits and underscores.
    const char* name;
    // Writes a file of more than 1000 bytes at the path; true when it says it succeeded.
    std::function<bool(const QString&)> write;
};

// gtest finds this through the argument's namespace and prints the case's name in messages, where
// it would otherwise dump the raw bytes of the struct.
void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class WriteOnAFullDisk : public ::testing::TestWithParam<FullDiskCase> {
protected:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath("target"); }
};

TEST_P(WriteOnAFullDisk, FailsAndLeavesTheOldFileWholeWithNothingBesideIt) {
    const QByteArray old(600, 'o');
    Put(path(), old);
    // Starts as the wrong answer, so that the check below depends on what the writer returned.
    bool written = true;
    {
        // 600 old bytes fit under the limit and the new content does not, so a writer that emptied
        // the target first would lose the old bytes. The scope ends before the checks, as the
        // limit would also hold for a report file written by gtest.
        const FullDisk full(1000);
        written = GetParam().write(path());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path()), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
}

TEST_P(WriteOnAFullDisk, ANewFileIsNotCreatedHalfWritten) {
    bool written = true;
    {
        const FullDisk full(1000);
        written = GetParam().write(path());
    }
    EXPECT_FALSE(written);
    // Existence is checked rather than content, because an empty leftover would read the same as
    // no file.
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty(QDir::Files | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WriteOnAFullDisk,
    ::testing::Values(
        FullDiskCase{"safe_writer",
                     [](const QString& p) { return WriteFileSafely(p, QByteArray(4000, 'n')); }},
        FullDiskCase{"record_file",
                     [](const QString& p) {
                         // Record 9 of 450 bytes ends at byte 4050.
                         return RecordFile(p, 450).writeTagged(9, TaggedValue::Text("x")) == RecordStatus::Ok;
                     }},
        FullDiskCase{"settings_file",
                     [](const QString& p) {
                         // Record 40 of 40 bytes begins at byte 39 * 40 = 1560, past the limit of
                         // 1000, so this write already has to fail; && then skips the language.
                         return RecordFile(p, 40).writeInt16(40, 1) == RecordStatus::Ok &&
                                WriteStoredLanguage(p, 1) == RecordStatus::Ok;
                     }},
        FullDiskCase{"calendar_text",
                     [](const QString& p) { return WriteCalendarText(p, QString(4000, QChar('x'))); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeWriter, ReplacesTheFileWholeAndKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("param.txt");
    Put(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read back rather than reusing the flags set above: on Unix, Qt also reports the current
    // user's own rights, so the two values would differ.
    const QFileDevice::Permissions before = QFile::permissions(path);
    ASSERT_TRUE(WriteFileSafely(path, "new bytes"));
    EXPECT_EQ(Contents(path), "new bytes");
    EXPECT_EQ(QFile::permissions(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"param.txt"});
}

TEST(SafeWriter, AnEmptyTextMakesANewFileAndStillEmptiesAnOldOne) {
    QTemporaryDir dir;
    const QString made = dir.filePath("cl.bzd");
    ASSERT_TRUE(WriteFileSafely(made, {}));
    EXPECT_TRUE(IsRegularFile(made));
    EXPECT_EQ(QFileInfo(made).size(), 0);
    // Made with the permissions any new file of the user gets, as a file written with bytes is.
    const QString written = dir.filePath("written");
    ASSERT_TRUE(WriteFileSafely(written, "x"));
    EXPECT_EQ(QFile::permissions(made), QFile::permissions(written));

    const QString old = dir.filePath("r.bzd");
    Put(old, "old records");
    ASSERT_TRUE(WriteFileSafely(old, {}));
    EXPECT_EQ(Contents(old), QByteArray());
    // QDir sorts by name unless told otherwise, hence the alphabetical list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cl.bzd", "r.bzd", "written"}));
}

TEST(SafeWriter, AnEmptyNewFileWhereNoFileCanBeMadeFails) {
    QTemporaryDir dir;
    Put(dir.filePath("plain"), "x");
    // Two ways for the parent to be unusable: "gone" does not exist, and "plain" is a file rather
    // than a folder.
    for (const QString& path : {dir.filePath("gone/cl.bzd"), dir.filePath("plain/cl.bzd")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(WriteFileSafely(path, {}));
    }
    // AllEntries lists folders too, so a writer that created "gone" on its way would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"plain"});
}
// --- Something that is not a regular file in a file's place never blocks and is never replaced.

struct PipeReadCase {
    const char* name;
    // Reads the path; true when it gave data, as a regular file would.
    std::function<bool(const QString&)> read;
};

void PrintTo(const PipeReadCase& c, std::ostream* out) {
    *out << c.name;
}

class AFifoInTheFilesPlace : public ::testing::TestWithParam<PipeReadCase> {
protected:
    void SetUp() override { ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0); }
    QString path() const { return dir_.filePath("rr.bzd"); }
    QTemporaryDir dir_;
};

TEST_P(AFifoInTheFilesPlace, ReadsAsNothingWithoutWaitingForAWriter) {
    // Runs on a second thread so that this one can time the read. The future's destructor waits
    // for the task, so a stuck read would hang the test even after FAIL.
    auto reading = std::async(std::launch::async, [this] { return GetParam().read(path()); });
    // A reader that waits on the pipe is let go by a writer, so that the test ends either way.
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // With O_NONBLOCK this open cannot hang: it fails at once when no reader has the pipe
        // open. Opening lets a blocked reader's open return, and closing then gives it the end of
        // the file.
        const int writer = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        FAIL() << "the read waited on the pipe";
    }
    EXPECT_FALSE(reading.get());
    // Still a pipe afterwards, which matters for writer_first: neither write put a regular file in
    // its place.
    EXPECT_EQ(KindOfPath(path()), PathKind::Other);
}

// In writer_first, || reaches WriteFileSafely only after the record write was refused, so false
// means that both were refused.
INSTANTIATE_TEST_SUITE_P(
    Readers, AFifoInTheFilesPlace,
    ::testing::Values(
        PipeReadCase{"whole_file", [](const QString& p) { return ReadRegularFile(p).has_value(); }},
        PipeReadCase{"record", [](const QString& p) { return RecordFile(p, 450).read(9).ok(); }},
        PipeReadCase{"settings", [](const QString& p) { return ReadStoredLanguage(p).ok(); }},
        PipeReadCase{"calendar", [](const QString& p) { return ReadCalendarLines(p).has_value(); }},
        PipeReadCase{"writer_first",
                     [](const QString& p) {
                         // Writing would read the old records first.
                         return RecordFile(p, 30).writeInt16(1, 1) == RecordStatus::Ok ||
                                WriteFileSafely(p, "x");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathKinds, TellFilesFoldersAndTheRestApart) {
    QTemporaryDir dir;
    Put(dir.filePath("file"), "x");
    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QFile::link(dir.filePath("file"), dir.filePath("link"));
    // Links are followed: one to a file counts as that file. A link to nothing is Other and not
    // Missing, since the name itself is taken.
    QFile::link(dir.filePath("nowhere"), dir.filePath("dangling"));
    EXPECT_EQ(KindOfPath(dir.filePath("file")), PathKind::RegularFile);
    EXPECT_EQ(KindOfPath(dir.filePath("link")), PathKind::RegularFile);
    EXPECT_EQ(KindOfPath(dir.filePath("folder")), PathKind::Folder);
    EXPECT_EQ(KindOfPath(dir.filePath("pipe")), PathKind::Other);
    EXPECT_EQ(KindOfPath(dir.filePath("dangling")), PathKind::Other);
    EXPECT_EQ(KindOfPath(dir.filePath("missing")), PathKind::Missing);
    EXPECT_EQ(ReadRegularFile(dir.filePath("link")), QByteArray("x"));
}

}  // namespace
