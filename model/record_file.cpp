#include "model/record_file.h"

#include <QFileInfo>
#include <algorithm>

#include "model/little_endian.h"
#include "model/safe_file.h"

namespace {

qint64 Offset(int record, int length) {
    return static_cast<qint64>(record - 1) * length;
}

// The record's bytes; what lies beyond the end of the file reads as zero.
QByteArray ReadAt(const RegularFileReader& file, qint64 offset, int length, RecordStatus& status) {
    QByteArray bytes(length, '\0');
    if (offset >= file.size()) return bytes;
    const std::optional<QByteArray> read = file.readAt(offset, length);
    if (!read) {
        status = RecordStatus::CannotRead;
        return bytes;
    }
    bytes.replace(0, read->size(), *read);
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

    // Only a regular file is opened, and never in a way that waits on a pipe. A missing file is created
    // empty, as a first run expects; an existing one is only read.
    const RegularFileReader file(path_);
    RecordStatus status = RecordStatus::Ok;
    if (!file.isOpen())
        status = file.missing() && WriteFileSafely(path_, {}) ? RecordStatus::Ok : RecordStatus::CannotOpen;
    std::vector<QByteArray> contents;
    contents.reserve(records.size());
    for (const int record : records) {
        contents.push_back(status == RecordStatus::Ok && file.isOpen()
                               ? ReadAt(file, Offset(record, length_), length_, status)
                               : QByteArray(length_, '\0'));
    }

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

    // The records are put into the bytes of the whole file in memory, and the finished file goes through
    // the one safe writer: whatever fails, the old file stays as it was.
    QByteArray bytes;
    switch (KindOfPath(path_)) {
        case PathKind::Folder:
        case PathKind::Other:
            return RecordStatus::CannotOpen;
        case PathKind::Missing:
            if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir()) return RecordStatus::CannotOpen;
            break;
        case PathKind::RegularFile: {
            std::optional<QByteArray> old = ReadRegularFile(path_);
            if (!old) return RecordStatus::CannotOpen;
            bytes = std::move(*old);
            break;
        }
    }
    for (const RecordWrite& write : records) {
        const qint64 offset = Offset(write.record, length_);
        // Growing the file first leaves any gap before the record as zero bytes.
        if (bytes.size() < offset + length_) bytes.resize(offset + length_, '\0');
        QByteArray record = write.fields.bytes();
        record.append(length_ - record.size(), '\0');
        bytes.replace(offset, length_, record);
    }
    return WriteFileSafely(path_, bytes) ? RecordStatus::Ok : RecordStatus::CannotWrite;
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
