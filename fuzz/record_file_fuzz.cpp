// A record file of any length of record: its records read field by field, written back into the same
// file, and read again.
#include <QString>
#include <vector>

#include "model/record_file.h"
#include "support/fuzz_support.h"

namespace {

enum class Field { Int16, Int32, Tagged };

struct ReadRecord {
    int number = 0;
    std::vector<QByteArray> fields;  // each field as it is written
    bool whole = true;               // every field lay inside the record
    RecordWriter writer;
};

ReadRecord ReadFields(RecordReader& reader, int number, int length, const std::vector<Field>& layout) {
    ReadRecord read{number, {}, true, {}};
    for (const Field field : layout) {
        QByteArray bytes;
        switch (field) {
            case Field::Int16: {
                const auto value = reader.int16();
                read.writer.int16(value);
                bytes = QByteArray::number(value);
                break;
            }
            case Field::Int32: {
                const auto value = reader.int32();
                read.writer.int32(value);
                bytes = QByteArray::number(value);
                break;
            }
            case Field::Tagged: {
                const TaggedValue value = reader.tagged();
                read.writer.tagged(value);
                bytes = value.encode();
                break;
            }
        }
        read.fields.push_back(bytes);
    }
    read.whole = reader.position() <= length;
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const int length = 1 + input.byte() % 64;
    const int records = 1 + input.byte() % 6;
    std::vector<Field> layout;
    for (int k = 1 + input.byte() % 5; k > 0; --k) layout.push_back(Field(input.byte() % 3));
    const QByteArray contents = input.rest();
    const QString path = fuzz::PutFile(QStringLiteral("records.bzd"), contents);
    const RecordFile file(path, length);

    // Every record the file holds and one beyond its end.
    std::vector<int> numbers;
    for (int r = 1; r <= records; ++r) numbers.push_back(r);
    std::vector<RecordReader> readers = file.read(numbers);
    fuzz::Check(readers.size() == numbers.size(), "an access gives another number of records");
    std::vector<ReadRecord> read;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        fuzz::Check(readers[i].ok(), "a regular file in a writable folder cannot be read");
        read.push_back(ReadFields(readers[i], numbers[i], length, layout));
    }

    // Written back whole, what was read must be accepted and read again the same; the other bytes stay.
    std::vector<RecordWrite> writes;
    for (const ReadRecord& record : read) {
        if (record.whole) writes.push_back({record.number, record.writer});
    }
    if (writes.empty()) return 0;
    const RecordStatus status = file.write(writes);
    fuzz::Check(status == RecordStatus::Ok, "fields read inside their record cannot be written back");
    // Exactly the records written change, each padded with zeros to its length; a gap before one is zeros.
    QByteArray expected = contents;
    for (const RecordWrite& write : writes) {
        const qsizetype offset = qsizetype(write.record - 1) * length;
        QByteArray bytes = write.fields.bytes();
        bytes.append(length - bytes.size(), '\0');
        if (expected.size() < offset + length)
            expected.resize(std::max(expected.size(), offset + length), '\0');
        expected.replace(offset, length, bytes);
    }
    fuzz::Check(fuzz::FileBytes(path) == expected, "writing records back changed other bytes of the file");
    std::vector<RecordReader> again = file.read(numbers);
    for (std::size_t i = 0; i < again.size(); ++i) {
        const ReadRecord second = ReadFields(again[i], numbers[i], length, layout);
        if (!read[i].whole) continue;
        fuzz::Check(second.fields == read[i].fields, "a record written back reads other fields");
    }
    return 0;
}
