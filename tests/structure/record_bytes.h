#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <initializer_list>

// The bytes of rr.bzd's values, spelled out by hand for the tests.
namespace record_bytes {

inline QByteArray Le16(int value) {
    QByteArray out(2, '\0');
    qToLittleEndian<qint16>(static_cast<qint16>(value), out.data());
    return out;
}
inline QByteArray Empty() {
    return QByteArray::fromHex("0000");
}
inline QByteArray Integer(int value) {
    return QByteArray::fromHex("0200") + Le16(value);
}
inline QByteArray Single(float value) {
    QByteArray out = QByteArray::fromHex("0400");
    out.append(4, '\0');
    qToLittleEndian<float>(value, out.data() + 2);
    return out;
}
inline QByteArray Double(double value) {
    QByteArray out = QByteArray::fromHex("0500");
    out.append(8, '\0');
    qToLittleEndian<double>(value, out.data() + 2);
    return out;
}
// An ASCII text: its bytes are the same in Windows-1251.
inline QByteArray Text(const char* text) {
    const auto length = static_cast<int>(std::strlen(text));
    return QByteArray::fromHex("0800") + Le16(length) + QByteArray(text, length);
}
inline QByteArray Join(std::initializer_list<QByteArray> values) {
    QByteArray out;
    for (const QByteArray& value : values) out += value;
    return out;
}
// A record of rr.bzd: the values, then zero bytes up to its 450.
inline QByteArray Record(const QByteArray& values) {
    return values + QByteArray(450 - values.size(), '\0');
}

}  // namespace record_bytes
