#include "model/record_file.h"

#include <QFile>
#include <algorithm>

#include "model/little_endian.h"

namespace {

qint64 Offset(int record, int length) {
    return static_cast<qint64>(record - 1) * length;
}

// A missing file is created empty, as a first run expects; an existing one is only read.
RecordStatus OpenForReading(QFile& file) {
    if (!file.exists()) return file.open(QIODevice::ReadWrite) ? RecordStatus::Ok : RecordStatus::CannotOpen;
    return file.open(QIODevice::ReadOnly) ? RecordStatus::Ok : RecordStatus::CannotOpen;
}

// The record's bytes; what lies beyond the end of the file reads as zero.
QByteArray ReadAt(QFile& file, qint64 offset, int length, RecordStatus& status) {
    QByteArray bytes(length, '\0');
    const qint64 size = file.size();
    if (offset >= size) return bytes;
    const qint64 wanted = std::min<qint64>(length, size - offset);
    if (!file.seek(offset) || file.read(bytes.data(), wanted) < 0) {
        status = RecordStatus::CannotRead;
        bytes.fill('\0');
    }
    return bytes;
}

}  // namespace

std::int16_t RecordReader::int16() {
    const auto value = LittleEndianAt<std::int16_t>(bytes_, position_);
    position_ += 2;
    return value;
}

std::int32_t RecordReader::int32() {
    const auto value = LittleEndianAt<std::int32_t>(bytes_, position_);
    position_ += 4;
    return value;
}

TaggedValue RecordReader::tagged() {
    const qsizetype available = std::max<qsizetype>(0, bytes_.size() - position_);
    qsizetype used = 0;
    const TaggedValue value =
        TaggedValue::decode(available > 0 ? bytes_.constData() + position_ : nullptr, available, &used);
    position_ += used;
    return value;
}

RecordWriter& RecordWriter::int16(std::int16_t value) {
    AppendLittleEndian(bytes_, value);
    return *this;
}

RecordWriter& RecordWriter::int32(std::int32_t value) {
    AppendLittleEndian(bytes_, value);
    return *this;
}

RecordWriter& RecordWriter::tagged(const TaggedValue& value) {
    bytes_.append(value.encode());
    return *this;
}

RecordReader RecordFile::read(int record) const {
    const int records[] = {record};
    return read(records).front();
}

std::vector<RecordReader> RecordFile::read(std::span<const int> records) const {
    const auto bad = std::any_of(records.begin(), records.end(), [](int record) { return record < 1; });
    if (bad || length_ < 1)
        return std::vector<RecordReader>(records.size(), RecordReader({}, RecordStatus::BadRecord));

    QFile file(path_);
    RecordStatus status = OpenForReading(file);
    std::vector<QByteArray> contents;
    contents.reserve(records.size());
    for (const int record : records) {
        contents.push_back(status == RecordStatus::Ok ? ReadAt(file, Offset(record, length_), length_, status)
                                                      : QByteArray(length_, '\0'));
    }
    file.close();

    // A failure anywhere in the access makes every value of it zero: the caller sees one outcome.
    std::vector<RecordReader> readers;
    readers.reserve(records.size());
    for (QByteArray& bytes : contents) {
        if (status != RecordStatus::Ok) bytes.fill('\0');
        readers.emplace_back(std::move(bytes), status);
    }
    return readers;
}

RecordResult<std::int16_t> RecordFile::readInt16(int record) const {
    RecordReader reader = read(record);
    return {reader.int16(), reader.status()};
}

RecordResult<std::int32_t> RecordFile::readInt32(int record) const {
    RecordReader reader = read(record);
    return {reader.int32(), reader.status()};
}

RecordResult<TaggedValue> RecordFile::readTagged(int record) const {
    RecordReader reader = read(record);
    return {reader.tagged(), reader.status()};
}

RecordStatus RecordFile::write(int record, const RecordWriter& fields) const {
    return write({RecordWrite{record, fields}});
}

RecordStatus RecordFile::write(std::span<const RecordWrite> records) const {
    if (length_ < 1) return RecordStatus::BadRecord;
    for (const RecordWrite& write : records) {
        if (write.record < 1) return RecordStatus::BadRecord;
        if (write.fields.bytes().size() > length_) return RecordStatus::TooLong;
    }

    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite)) return RecordStatus::CannotOpen;
    for (const RecordWrite& write : records) {
        const qint64 offset = Offset(write.record, length_);
        // Growing the file first leaves any gap before the record as zero bytes.
        if (offset > file.size() && !file.resize(offset)) return RecordStatus::CannotWrite;
        QByteArray bytes = write.fields.bytes();
        bytes.append(length_ - bytes.size(), '\0');
        if (!file.seek(offset) || file.write(bytes) != bytes.size()) return RecordStatus::CannotWrite;
    }
    if (!file.flush()) return RecordStatus::CannotWrite;
    file.close();
    return RecordStatus::Ok;
}

RecordStatus RecordFile::writeInt16(int record, std::int16_t value) const {
    return write(record, RecordWriter().int16(value));
}

RecordStatus RecordFile::writeInt32(int record, std::int32_t value) const {
    return write(record, RecordWriter().int32(value));
}

RecordStatus RecordFile::writeTagged(int record, const TaggedValue& value) const {
    return write(record, RecordWriter().tagged(value));
}
