#pragma once

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>

// The fields of the record files: little-endian, and zero where the bytes run out (past the end of a
// file or of a record), as the files' first-run defaults expect.

// Reads `count` bytes from `offset`; those beyond `available` read as zero.
inline QByteArray BytesAt(const char* data, qsizetype available, qsizetype offset, qsizetype count) {
    QByteArray bytes(count, '\0');
    const qsizetype present = std::clamp<qsizetype>(available - offset, 0, count);
    if (present > 0) std::memcpy(bytes.data(), data + offset, static_cast<size_t>(present));
    return bytes;
}

template <typename T>
T LittleEndianAt(const char* data, qsizetype available, qsizetype offset) {
    const QByteArray bytes = BytesAt(data, available, offset, sizeof(T));
    return qFromLittleEndian<T>(bytes.constData());
}

template <typename T>
T LittleEndianAt(const QByteArray& bytes, qsizetype offset) {
    return LittleEndianAt<T>(bytes.constData(), bytes.size(), offset);
}

template <typename T>
void AppendLittleEndian(QByteArray& out, T value) {
    char field[sizeof(T)];
    qToLittleEndian(value, field);
    out.append(field, sizeof(T));
}
