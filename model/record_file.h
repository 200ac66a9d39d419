#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "model/tagged_value.h"

// The outcome of one access to a record file. A failed read gives zero and Empty values, so a
// caller that only needs the first-run defaults may ignore it; one that reports it can.
enum class RecordStatus {
    Ok,
    CannotOpen,  // the file cannot be created or opened (a folder without access, a directory)
    CannotRead,
    CannotWrite,
    TooLong,    // the value does not fit in its record: nothing was written
    BadRecord,  // a record number below 1 or a record length below 1: nothing was done
};

template <typename T>
struct RecordResult {
    T value{};
    RecordStatus status = RecordStatus::Ok;
    bool ok() const { return status == RecordStatus::Ok; }
};

// Reads the fields of one record in order, with nothing between them. Bytes beyond the record
// read as zero, so every field past them reads 0 or Empty.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(QByteArray bytes, RecordStatus status = RecordStatus::Ok)
        : bytes_(std::move(bytes)), status_(status) {}

    std::int16_t int16();
    std::int32_t int32();
    TaggedValue tagged();

    RecordStatus status() const { return status_; }
    bool ok() const { return status_ == RecordStatus::Ok; }
    qsizetype position() const { return position_; }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
    RecordStatus status_ = RecordStatus::Ok;
};

// Collects the fields of one record in order, with nothing between them.
class RecordWriter {
public:
    RecordWriter& int16(std::int16_t value);
    RecordWriter& int32(std::int32_t value);
    RecordWriter& tagged(const TaggedValue& value);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

struct RecordWrite {
    int record = 0;
    RecordWriter fields;
};

// A file of fixed-length records numbered from 1, record n beginning at byte (n - 1) * length.
// Every call is one access: it opens the file (creating it empty when it is missing), reads or
// writes, and closes it again, so no file stays open between calls. Only a regular file is read, and
// never in a way that waits (a FIFO in the file's place reads as one that cannot be opened). A write
// puts its records into the bytes of the whole file and replaces the file through WriteFileSafely, so
// a failure at any point leaves the old file as it was. A record beyond the end of
// the file, or a gap that was never written, reads as zero bytes. Nothing here throws.
class RecordFile {
public:
    RecordFile(QString path, int recordLength) : path_(std::move(path)), length_(recordLength) {}

    const QString& path() const { return path_; }
    int recordLength() const { return length_; }

    RecordReader read(int record) const;
    // Several records in one access, in the order given; each reader carries the access's status.
    std::vector<RecordReader> read(std::span<const int> records) const;
    std::vector<RecordReader> read(std::initializer_list<int> records) const {
        return read(std::span<const int>(records.begin(), records.size()));
    }

    RecordResult<std::int16_t> readInt16(int record) const;
    RecordResult<std::int32_t> readInt32(int record) const;
    RecordResult<TaggedValue> readTagged(int record) const;

    // Writes the fields at the start of the record and zero bytes up to its end, extending the
    // file when needed; the other records keep their bytes.
    RecordStatus write(int record, const RecordWriter& fields) const;
    // Several records in one access, in the order given. When one of them is refused, nothing
    // at all is written.
    RecordStatus write(std::span<const RecordWrite> records) const;
    RecordStatus write(std::initializer_list<RecordWrite> records) const {
        return write(std::span<const RecordWrite>(records.begin(), records.size()));
    }

    RecordStatus writeInt16(int record, std::int16_t value) const;
    RecordStatus writeInt32(int record, std::int32_t value) const;
    RecordStatus writeTagged(int record, const TaggedValue& value) const;

private:
    QString path_;
    int length_;
};
