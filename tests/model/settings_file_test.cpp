/*
 * Checks how the appearance and the language are kept together in one file of 40-byte records:
 * colour in record 1, opacity in 2, language in 3 and the hidden background in 4. The stored cases
 * build the file byte by byte, put it in a temporary directory and run both readers over it, so
 * each reader also meets files in which the other's records are missing or cut short. The later
 * tests go the other way, checking the written bytes and that each writer leaves the other's
 * records alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "model/settings_file.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// fromHex skips the spaces, so bytes can be written here in the same spaced form that HexOf
// prints.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}
std::string HexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// Record n of cl.bzd begins at byte 40 (n - 1); bytes that were never written are zeros.
QByteArray At(qsizetype offset, const QByteArray& bytes, QByteArray file = {}) {
    // Grows the file only when it is too short, filling the gap with zeros. At(120, two bytes) on
    // a 42-byte file makes it 122 bytes long, with 42 to 119 zero.
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
    // Replaces as many bytes as it puts in, so nothing behind them shifts.
    file.replace(offset, bytes.size(), bytes);
    return file;
}

class SettingsFileTest : public ::testing::Test {
protected:
    QString settings() const { return dir_.filePath("cl.bzd"); }

    QByteArray contents() const {
        QFile file(settings());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void put(const QByteArray& bytes) const {
        QFile file(settings());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    QTemporaryDir dir_;
};

// Missing and an empty Bytes case differ: the first leaves no file at all, the second a file of
// size 0.
enum class Content { Missing, Bytes, Directory };

struct StoredCase {
    const char* name;
    Content content;
    QByteArray bytes;
    Appearance appearance;
    std::int16_t storedLanguage;
    // The expected ok() of both readers. A missing or short file still counts as readable and
    // gives zeros; a directory in its place does not.
    bool readable;
};

void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredSettings : public SettingsFileTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    // Nothing is done for Missing: the fresh directory has no cl.bzd yet.
    void SetUp() override {
        if (GetParam().content == Content::Bytes) put(GetParam().bytes);
        if (GetParam().content == Content::Directory) {
            ASSERT_TRUE(QDir().mkpath(settings()));
        }
    }
};

TEST_P(StoredSettings, ReadAppearance) {
    const RecordResult<Appearance> read = ReadAppearance(settings());
    // Compared field by field, so that a failure names the field that differs.
    EXPECT_EQ(read.value.ThemeColour, GetParam().appearance.ThemeColour);
    EXPECT_EQ(read.value.Opacity, GetParam().appearance.Opacity);
    EXPECT_EQ(read.value.BackgroundHidden, GetParam().appearance.BackgroundHidden);
    EXPECT_EQ(read.ok(), GetParam().readable);
}

TEST_P(StoredSettings, ReadStoredLanguage) {
    const RecordResult<std::int16_t> read = ReadStoredLanguage(settings());
    EXPECT_EQ(read.value, GetParam().storedLanguage);
    EXPECT_EQ(read.ok(), GetParam().readable);
}

// Numbers are stored with the lowest byte first.
const QByteArray kColour = Hex("ff 80 00 00");  // 0x000080FF
// c8 00 is 200, the opacity. The file ends at byte 42, in the middle of record 2. It is built from
// kColour, which must therefore be defined above it.
const QByteArray kRecords12 = At(40, Hex("c8 00"), At(0, kColour));

// Fields that the file does not reach read as zero. In the cut record 3, the file ends at byte 81:
// the low byte 01 is there, the missing high byte counts as 00, and the language is 1. In
// system_colour, the top bit is set, so the colour is negative as an int32_t and has to come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredSettings,
    ::testing::Values(
        StoredCase{"missing", Content::Missing, {}, {0, 0, 0}, 0, true},
        StoredCase{"empty", Content::Bytes, {}, {0, 0, 0}, 0, true},
        StoredCase{"records_1_and_2_only", Content::Bytes, kRecords12, {0x80FF, 200, 0}, 0, true},
        StoredCase{"records_1_and_2_padded_to_80_bytes",
                   Content::Bytes,
                   At(79, Hex("00"), kRecords12),
                   {0x80FF, 200, 0},
                   0,
                   true},
        StoredCase{"records_1_2_4_record_3_never_written",
                   Content::Bytes,
                   At(120, Hex("00 00"), kRecords12),
                   {0x80FF, 200, 0},
                   0,
                   true},
        StoredCase{"records_1_2_4_background_hidden",
                   Content::Bytes,
                   At(120, Hex("01 00"), kRecords12),
                   {0x80FF, 200, 1},
                   0,
                   true},
        StoredCase{"all_four_records",
                   Content::Bytes,
                   At(120, Hex("01 00"), At(80, Hex("01 00"), kRecords12)),
                   {0x80FF, 200, 1},
                   1,
                   true},
        StoredCase{
            "system_colour", Content::Bytes, At(0, Hex("04 00 00 80")), {int32_t(0x80000004), 0, 0}, 0, true},
        StoredCase{"record_3_cut_after_its_first_byte",
                   Content::Bytes,
                   At(80, Hex("01"), kRecords12),
                   {0x80FF, 200, 0},
                   1,
                   true},
        StoredCase{"directory_named_cl_bzd", Content::Directory, {}, {0, 0, 0}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, ReadingAMissingFileCreatesItEmpty) {
    // The result is dropped on purpose; the test is about the file that reading leaves behind.
    ReadStoredLanguage(settings());
    EXPECT_TRUE(QFile::exists(settings()));
    EXPECT_TRUE(contents().isEmpty());
}

TEST_F(SettingsFileTest, WriteAppearanceWritesRecords124AndLeavesRecord3Unwritten) {
    ASSERT_EQ(WriteAppearance(settings(), {int32_t(0x80000004), 128, 1}), RecordStatus::Ok);
    const QByteArray bytes = contents();
    // Record 4 begins at 3 * 40 = 120 and its number takes two bytes. Whether the rest of the
    // record is padded is left open.
    ASSERT_GE(bytes.size(), 122);
    EXPECT_EQ(HexOf(bytes.mid(0, 4)), "04 00 00 80");
    EXPECT_EQ(HexOf(bytes.mid(40, 2)), "80 00");
    // Writing record 4 past the end leaves a gap where record 3 belongs. It must be zeros, which
    // read as language 0 below.
    EXPECT_EQ(HexOf(bytes.mid(80, 40)), HexOf(QByteArray(40, '\0')));
    EXPECT_EQ(HexOf(bytes.mid(120, 2)), "01 00");
    EXPECT_EQ(ReadStoredLanguage(settings()).value, 0);
}

TEST_F(SettingsFileTest, EachWriterKeepsTheOthersRecords) {
    ASSERT_EQ(WriteStoredLanguage(settings(), 1), RecordStatus::Ok);
    // Record 3 lies between the records written here, so a writer that rebuilt the file from its
    // own values would lose the language.
    ASSERT_EQ(WriteAppearance(settings(), {0x00FF00, 90, 1}), RecordStatus::Ok);
    EXPECT_EQ(ReadStoredLanguage(settings()).value, 1);
    // Goes from 1 back to 0, so the zero bytes checked next were really written and are not an
    // untouched gap.
    ASSERT_EQ(WriteStoredLanguage(settings(), 0), RecordStatus::Ok);
    EXPECT_EQ(HexOf(contents().mid(80, 2)), "00 00");
    const RecordResult<Appearance> read = ReadAppearance(settings());
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.value, (Appearance{0x00FF00, 90, 1}));
}

TEST_F(SettingsFileTest, WritesToADirectoryNamedClBzdReportFailure) {
    // A directory under the file's name makes opening fail, whatever rights the user running the
    // test has.
    ASSERT_TRUE(QDir().mkpath(settings()));
    EXPECT_EQ(WriteAppearance(settings(), {1, 2, 1}), RecordStatus::CannotOpen);
    EXPECT_EQ(WriteStoredLanguage(settings(), 1), RecordStatus::CannotOpen);
}

}  // namespace
