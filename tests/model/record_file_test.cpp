/*
 * Checks RecordFile, which keeps records of a fixed length in a binary file, and RecordReader and
 * RecordWriter, which pass through the fields of one record in order. Values written are compared
 * with the raw bytes on disk, and bytes put there by hand are read back. Numbers lie low byte
 * first; a tagged value begins with a two-byte type (2 integer, 4 single, 5 double, 8 text, the
 * text followed by a two-byte length), while plain int16 and int32 have none. Records count from
 * 1, and whatever lies beyond the end of the file reads as zero or empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "model/record_file.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}
std::string HexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// The number of this process's descriptors open on `path`: a record file is closed after each call.
int DescriptorsOpenOn(const QString& path) {
    // The links in /proc hold resolved paths, so the path is resolved as well. For a missing file
    // the result is empty, and the test in the loop keeps that from matching anything.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    // Specific to Linux: where /proc/self/fd does not exist, the list is empty and the count 0.
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System)) {
        if (!target.isEmpty() && fd.symLinkTarget() == target) ++count;
    }
    return count;
}

// Each test gets a temporary folder of its own, deleted with the fixture.
class RecordFileTest : public ::testing::Test {
protected:
    QString path(const char* name = "r.bzd") const { return dir_.filePath(name); }

    // A file that cannot be opened also gives an empty array, so a test that must tell missing
    // from empty asks for existence separately.
    QByteArray contents(const char* name = "r.bzd") const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // WriteOnly truncates, so this replaces the whole file and a second put leaves nothing of the
    // first.
    void put(const QByteArray& bytes, const char* name = "r.bzd") const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    QTemporaryDir dir_;
};

TEST_F(RecordFileTest, ReadingAMissingFileCreatesItEmpty) {
    const RecordFile file(path(), 30);
    const RecordResult<TaggedValue> read = file.readTagged(1);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.value, TaggedValue::Empty());
    ASSERT_TRUE(QFileInfo::exists(path()));
    // The read creates the file but does not pad it to a record: its size is 0, not 30.
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(RecordFileTest, WritingAMissingFileCreatesIt) {
    EXPECT_EQ(RecordFile(path(), 40).writeInt16(1, 7), RecordStatus::Ok);
    EXPECT_EQ(HexOf(contents().left(2)), "07 00");
}

TEST_F(RecordFileTest, RecordNStartsAtNMinusOneTimesTheLength) {
    const RecordFile file(path(), 40);
    ASSERT_EQ(file.writeInt32(3, 0x11223344), RecordStatus::Ok);
    // Written after record 3 on purpose: opening the file for an earlier record must not cut off
    // the later one.
    ASSERT_EQ(file.writeInt16(1, -2), RecordStatus::Ok);
    const QByteArray bytes = contents();
    // Record 3 starts at (3 - 1) * 40 = 80 and its int32 ends at 84. The file may be longer, as
    // the test leaves open whether a record is padded.
    ASSERT_GE(bytes.size(), 84);
    EXPECT_EQ(HexOf(bytes.mid(0, 2)), "fe ff");
    EXPECT_EQ(HexOf(bytes.mid(80, 4)), "44 33 22 11");
}

TEST_F(RecordFileTest, NeverWrittenGapReadsZero) {
    // Writing record 5 first leaves records 1 to 4 unwritten.
    const RecordFile file(path(), 30);
    ASSERT_EQ(file.writeTagged(5, TaggedValue::Text("7-А")), RecordStatus::Ok);
    // Record 5 starts at 4 * 30 = 120, so the gap is exactly these bytes. Their zero type makes
    // them read as Empty.
    EXPECT_EQ(contents().left(120), QByteArray(120, '\0'));
    for (int record = 1; record <= 4; ++record) {
        EXPECT_EQ(file.readTagged(record).value, TaggedValue::Empty()) << "record " << record;
        EXPECT_EQ(file.readInt32(record).value, 0) << "record " << record;
    }
    EXPECT_EQ(file.readTagged(5).value, TaggedValue::Text("7-А"));
}

TEST_F(RecordFileTest, RecordBeyondTheEndReadsZeroAndEmpty) {
    put(Hex("02 00 09 00"));
    const RecordFile file(path(), 30);
    EXPECT_EQ(file.readTagged(1).value, TaggedValue::Integer(9));
    // These records would start at 30, 60 and 2970 in a file of 4 bytes. That is no error: the
    // status stays ok.
    for (const int record : {2, 3, 100}) {
        const RecordResult<TaggedValue> tagged = file.readTagged(record);
        EXPECT_TRUE(tagged.ok());
        EXPECT_EQ(tagged.value, TaggedValue::Empty());
        EXPECT_EQ(file.readInt16(record).value, 0);
        EXPECT_EQ(file.readInt32(record).value, 0);
    }
}

TEST_F(RecordFileTest, ValuePartlyBeyondTheEndReadsTheMissingBytesAsZero) {
    // The file ends inside record 2: one byte of its int32, one byte of a tagged integer's payload.
    put(QByteArray(40, '\0') + Hex("44"));
    // Record 2 starts at 40, where only the low byte 44 exists; the three missing ones count as
    // zero, giving 0x00000044.
    EXPECT_EQ(RecordFile(path(), 40).readInt32(2).value, 0x44);
    put(Hex("02 00 09"));
    EXPECT_EQ(RecordFile(path(), 40).readTagged(1).value, TaggedValue::Integer(9));
}

TEST_F(RecordFileTest, ReaderTakesTheValueAtTheStartAndIgnoresTheRestOfTheRecord) {
    // Record 1 takes 4 + 26 = 30 bytes, and its 7f filler must not leak into the value. Record 2
    // follows at once: type 8, length 1 and 35, the digit 5.
    put(Hex("02 00 05 00") + QByteArray(26, '\x7f') + Hex("08 00 01 00 35"));
    const RecordFile file(path(), 30);
    EXPECT_EQ(file.readTagged(1).value, TaggedValue::Integer(5));
    EXPECT_EQ(file.readTagged(2).value, TaggedValue::Text("5"));
}

// Type and length take 4 of the 30 bytes, which leaves 26 for a text. The bytes in before_ are a
// text record holding "00", there to show whether a refused write touched the file.
class RecordLimit : public RecordFileTest {
protected:
    const RecordFile file_{path(), 30};
    const QByteArray before_ = Hex("08 00 02 00 30 30");
};

TEST_F(RecordLimit, TextOf26BytesFillsA30ByteRecordExactly) {
    const QString text(26, QChar(0x0416));  // Ж, one byte in Windows-1251
    ASSERT_EQ(file_.writeTagged(1, TaggedValue::Text(text)), RecordStatus::Ok);
    ASSERT_EQ(file_.writeTagged(2, TaggedValue::Text("5")), RecordStatus::Ok);
    const QByteArray bytes = contents();
    // 1a is 26, the length in bytes. In UTF-8 the same text would take 52 and not fit, so the
    // limit must be applied after conversion.
    EXPECT_EQ(HexOf(bytes.left(30)), HexOf(Hex("08 00 1a 00") + QByteArray(26, '\xc6')));
    EXPECT_EQ(HexOf(bytes.mid(30, 5)), "08 00 01 00 35");
    EXPECT_EQ(file_.readTagged(1).value, TaggedValue::Text(text));
}

TEST_F(RecordLimit, TextOf27BytesIsRefusedAndNothingIsWritten) {
    put(before_);
    EXPECT_EQ(file_.writeTagged(1, TaggedValue::Text(QString(27, 'x'))), RecordStatus::TooLong);
    // 4 + 27 = 31 bytes are one too many. Record 2 lies beyond the present end, so this refusal
    // must not lengthen the file either.
    EXPECT_EQ(file_.writeTagged(2, TaggedValue::Text(QString(27, 'x'))), RecordStatus::TooLong);
    EXPECT_EQ(contents(), before_);
}

// Record 1 would fit, so writing record by record would already have changed the file before
// record 2 is refused. All lengths have to be checked before the first byte is written.
TEST_F(RecordLimit, OneRefusedRecordStopsTheWholeAccess) {
    put(before_);
    const RecordStatus status = file_.write({
        {1, RecordWriter().tagged(TaggedValue::Text("ok"))},
        {2, RecordWriter().tagged(TaggedValue::Text(QString(27, 'x')))},
    });
    EXPECT_EQ(status, RecordStatus::TooLong);
    EXPECT_EQ(contents(), before_);
}

TEST_F(RecordFileTest, WriteChangesOnlyItsRecordInPlace) {
    // Bytes beyond the last record are no record of ours, and a write in place leaves them.
    put(Hex("08 00 01 00 31") + QByteArray(25, '\0') + Hex("08 00 01 00 32") + QByteArray(25, '\0') +
        Hex("08 00 01 00 33") + QByteArray(25, '\0') + "tail");
    const RecordFile file(path(), 30);
    ASSERT_EQ(file.writeTagged(2, TaggedValue::Integer(2)), RecordStatus::Ok);
    const QByteArray bytes = contents();
    // Three records of 30 and the 4 bytes of "tail" make 94: the write neither cuts the file nor
    // lengthens it.
    ASSERT_EQ(bytes.size(), 94);
    EXPECT_EQ(HexOf(bytes.mid(30, 4)), "02 00 02 00");
    EXPECT_EQ(file.readTagged(1).value, TaggedValue::Text("1"));
    EXPECT_EQ(file.readTagged(3).value, TaggedValue::Text("3"));
    EXPECT_EQ(bytes.right(4), "tail");
}

TEST_F(RecordFileTest, ThreeTextsOfDifferentLengthsThenAnInt16ReadBackTheInt16) {
    // A structure: its fields follow each other with nothing between them.
    const QByteArray record =
        Hex("08 00 00 00"                 // ""
            "08 00 02 00 30 30"           // "00"
            "08 00 05 00 cf f0 e8 e2 e5"  // "Приве"
            "05 00");                     // int16 5, untagged
    // Record 1 is filled with 55, so a reader starting at a wrong offset would meet an unknown
    // type instead of plausible zeros.
    put(QByteArray(450, '\x55') + record);
    RecordReader reader = RecordFile(path(), 450).read(2);
    EXPECT_EQ(reader.tagged(), TaggedValue::Text(""));
    EXPECT_EQ(reader.tagged(), TaggedValue::Text("00"));
    EXPECT_EQ(reader.tagged(), TaggedValue::Text("Приве"));
    EXPECT_EQ(reader.int16(), 5);
    // The position counts bytes consumed: 4 + 6 + 9 for the texts and 2 for the int16, 21 in all.
    // Each text moves it by its own length, not by a fixed field width.
    EXPECT_EQ(reader.position(), record.size());
    // Past the end of the record's fields everything reads zero.
    EXPECT_EQ(reader.int16(), 0);
}

TEST_F(RecordFileTest, StructureIsWrittenFieldAfterField) {
    const RecordFile file(path(), 450);
    RecordWriter fields;
    fields.tagged(TaggedValue::Single(8))
        .tagged(TaggedValue::Text("05"))
        .tagged(TaggedValue::Double(40))
        .int16(6);
    ASSERT_EQ(file.write(9, fields), RecordStatus::Ok);
    // Record 9 starts at 8 * 450 = 3600. The fields take 6, 6, 10 and 2 bytes, 24 together, with
    // no padding between them; the final int16 has no type before it.
    EXPECT_EQ(HexOf(contents().mid(8 * 450, 24)),
              HexOf(Hex("04 00 00 00 00 41  08 00 02 00 30 35  05 00 00 00 00 00 00 00 44 40  06 00")));
}

TEST_F(RecordFileTest, SeveralRecordsInOneAccessComeInTheOrderAsked) {
    put(Hex("01 00") + QByteArray(8, '\0') + Hex("02 00") + QByteArray(8, '\0') + Hex("03 00"));
    // Results follow the order of the request, not that of the file. Record 3 has just its first
    // two bytes on disk, and record 7 would start at 60 in a file of 22, so it reads 0.
    std::vector<RecordReader> records = RecordFile(path(), 10).read({3, 1, 7});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].int16(), 3);
    EXPECT_EQ(records[1].int16(), 1);
    EXPECT_EQ(records[2].int16(), 0);
    EXPECT_TRUE(records[0].ok());
}

TEST_F(RecordFileTest, NoDescriptorStaysOpenAfterAnAccess) {
    const RecordFile file(path(), 30);
    ASSERT_EQ(file.writeTagged(1, TaggedValue::Text("x")), RecordStatus::Ok);
    EXPECT_EQ(DescriptorsOpenOn(path()), 0);
    RecordReader reader = file.read(1);
    EXPECT_EQ(DescriptorsOpenOn(path()), 0);
    // Read after the file was closed: the reader carries the bytes of its record with it.
    EXPECT_EQ(reader.tagged(), TaggedValue::Text("x"));
}

// Record 0 or below would give a negative offset, and a length of 0 leaves no room for a value.
// The value returned with the refusal is still 0.
TEST_F(RecordFileTest, RecordNumberBelowOneIsRefused) {
    const RecordFile file(path(), 30);
    EXPECT_EQ(file.writeInt16(0, 1), RecordStatus::BadRecord);
    EXPECT_EQ(file.readInt16(0).status, RecordStatus::BadRecord);
    EXPECT_EQ(file.readInt16(-1).value, 0);
    EXPECT_EQ(RecordFile(path(), 0).writeInt16(1, 1), RecordStatus::BadRecord);
}

struct UnopenableCase {
    const char* name;
    bool makeDirectory;  // else the file lies in a folder that does not exist
};

void PrintTo(const UnopenableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnopenableRecordFile : public RecordFileTest, public ::testing::WithParamInterface<UnopenableCase> {
protected:
    // The directory is made by this call, so a test has to ask for the path before it accesses the
    // file.
    QString unopenable() const {
        if (GetParam().makeDirectory) {
            QDir().mkpath(path("r.bzd"));
            return path("r.bzd");
        }
        return path("missing-folder/r.bzd");
    }
};

// Unlike a file that is merely missing, which is created and read as ok, these paths report
// CannotOpen. The value is zero or Empty all the same, so a caller that ignores the status gets
// defined data.
TEST_P(UnopenableRecordFile, ReadsGiveZeroAndReportIt) {
    const RecordFile file(unopenable(), 30);
    const RecordResult<TaggedValue> tagged = file.readTagged(1);
    EXPECT_EQ(tagged.status, RecordStatus::CannotOpen);
    EXPECT_EQ(tagged.value, TaggedValue::Empty());
    const RecordResult<std::int16_t> integer = file.readInt16(1);
    EXPECT_FALSE(integer.ok());
    EXPECT_EQ(integer.value, 0);
}

TEST_P(UnopenableRecordFile, WritesReportFailure) {
    const RecordFile file(unopenable(), 30);
    EXPECT_EQ(file.writeTagged(1, TaggedValue::Text("x")), RecordStatus::CannotOpen);
    EXPECT_EQ(file.writeInt16(2, 1), RecordStatus::CannotOpen);
}

// Both ways of failing give the same status: a directory in the file's place cannot be opened as a
// file, and a missing parent folder is not created along with the file.
INSTANTIATE_TEST_SUITE_P(Paths, UnopenableRecordFile,
                         ::testing::Values(UnopenableCase{"directory_in_its_place", true},
                                           UnopenableCase{"folder_missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
