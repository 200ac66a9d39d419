#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <iosfwd>
#include <optional>

// A value whose kind travels with it, in memory and in the record files. The kind numbers are the
// tags of the files' encoding.
//
// Arithmetic follows the typing rules of the day structure: a result is Double when an operand is
// Double, Date or Text; otherwise Single when an operand is Single or the operation is a quotient;
// otherwise Integer, widened to Long (and Long to Double) when the result does not fit. A Long
// meeting a Single, or taking part in a quotient, gives Double. Empty and Boolean count as Integer.
class TaggedValue {
public:
    enum class Kind : std::uint16_t {
        Empty = 0,
        Integer = 2,  // 16-bit signed
        Long = 3,     // 32-bit signed
        Single = 4,
        Double = 5,
        Date = 7,  // days since 30 December 1899, the fraction being the time of day
        Text = 8,
        Boolean = 11,
    };

    TaggedValue() = default;  // Empty

    static TaggedValue Empty() { return {}; }
    static TaggedValue Integer(std::int16_t value) { return TaggedValue(Kind::Integer, value); }
    static TaggedValue Long(std::int32_t value) { return TaggedValue(Kind::Long, value); }
    static TaggedValue Single(float value) { return TaggedValue(Kind::Single, value); }
    static TaggedValue Double(double value) { return TaggedValue(Kind::Double, value); }
    static TaggedValue Date(double daysSince1899) { return TaggedValue(Kind::Date, daysSince1899); }
    static TaggedValue Date(QDate day);  // midnight of that day
    static TaggedValue Text(QString text);
    static TaggedValue Boolean(bool value) { return TaggedValue(Kind::Boolean, value ? -1 : 0); }

    Kind kind() const { return kind_; }
    std::uint16_t tag() const { return static_cast<std::uint16_t>(kind_); }

    // The numeric value: a text gives the number it spells ("05" is 5) and 0 when it spells none;
    // Empty is 0, true is -1.
    double number() const;
    // Whether a number can be read from the value: a finite number of any kind, Empty, a boolean, or a
    // text that spells a number.
    bool readsAsNumber() const;

    // The plain decimal form of a number ("45", "0.5"); a text is itself; Empty is "". A date shows
    // as dd.MM.yyyy (with H:mm:ss after it when it has a time of day); a boolean as True or False.
    QString text() const;

    // The whole day that the numeric value counts from 30 December 1899.
    QDate date() const;

    // The tag (2 bytes, little-endian) followed by the payload.
    QByteArray encode() const;

    // Reads one value from `data`; bytes beyond `available` read as zero, so a value past the end
    // reads Empty, and an unknown tag reads Empty too. `used` receives the length the value takes
    // in its encoding, which may exceed `available`.
    static TaggedValue decode(const char* data, qsizetype available, qsizetype* used = nullptr);

    // The same kind and the same value.
    friend bool operator==(const TaggedValue& a, const TaggedValue& b);

private:
    TaggedValue(Kind kind, double value) : kind_(kind), value_(value) {}

    Kind kind_ = Kind::Empty;
    double value_ = 0;  // every kind but Text
    QString text_;
    // Whether a text spells a number, and which, read at its first use: the same text is asked for its
    // number again and again (a lesson's length at every second of its countdown).
    struct SpelledNumber {
        bool spells = false;
        double value = 0;
    };
    const SpelledNumber& Spelled() const;
    mutable std::optional<SpelledNumber> spelled_;
};

// The kind's name ("Integer") and a value's kind with its text (Integer 9, Text "00"), for messages
// and test output.
const char* KindName(TaggedValue::Kind kind);
std::ostream& operator<<(std::ostream& out, const TaggedValue& value);

TaggedValue operator+(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator-(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator*(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator/(const TaggedValue& a, const TaggedValue& b);

// The greatest whole number not above the value, of the same kind (a text gives Double, Empty and
// Boolean give Integer).
TaggedValue IntegerPart(const TaggedValue& value);

// The numeric value without its fraction (toward zero) as a 32-bit integer, or nothing when it does not
// fit: a number read from a file may be anything a double holds, the largest one, an infinity or NaN.
std::optional<std::int32_t> WholeNumberOf(const TaggedValue& value);

// A number written in the code: an int is an Integer (a Long when it does not fit in 16 bits), a
// double is a Double.
TaggedValue LiteralValue(int value);
inline TaggedValue LiteralValue(double value) {
    return TaggedValue::Double(value);
}

inline TaggedValue operator+(const TaggedValue& a, int b) {
    return a + LiteralValue(b);
}
inline TaggedValue operator+(int a, const TaggedValue& b) {
    return LiteralValue(a) + b;
}
inline TaggedValue operator+(const TaggedValue& a, double b) {
    return a + LiteralValue(b);
}
inline TaggedValue operator+(double a, const TaggedValue& b) {
    return LiteralValue(a) + b;
}
inline TaggedValue operator-(const TaggedValue& a, int b) {
    return a - LiteralValue(b);
}
inline TaggedValue operator-(int a, const TaggedValue& b) {
    return LiteralValue(a) - b;
}
inline TaggedValue operator-(const TaggedValue& a, double b) {
    return a - LiteralValue(b);
}
inline TaggedValue operator-(double a, const TaggedValue& b) {
    return LiteralValue(a) - b;
}
inline TaggedValue operator*(const TaggedValue& a, int b) {
    return a * LiteralValue(b);
}
inline TaggedValue operator*(int a, const TaggedValue& b) {
    return LiteralValue(a) * b;
}
inline TaggedValue operator*(const TaggedValue& a, double b) {
    return a * LiteralValue(b);
}
inline TaggedValue operator*(double a, const TaggedValue& b) {
    return LiteralValue(a) * b;
}
inline TaggedValue operator/(const TaggedValue& a, int b) {
    return a / LiteralValue(b);
}
inline TaggedValue operator/(int a, const TaggedValue& b) {
    return LiteralValue(a) / b;
}
inline TaggedValue operator/(const TaggedValue& a, double b) {
    return a / LiteralValue(b);
}
inline TaggedValue operator/(double a, const TaggedValue& b) {
    return LiteralValue(a) / b;
}
