/*
 * Holds a number, date or text together with its kind, calculates with it, shows it and converts
 * it to and from its byte encoding. The numeric kinds share one double, which is cast back to the
 * kind's own width when encoded; a text keeps its characters and has its number read on demand.
 * The operators all go through Arithmetic, which calculates in double and then chooses the
 * result's kind from the operands' widths. encode() and decode() mirror each other, so a new kind
 * needs a branch in both, as well as in text(), WidthOf() and KindName().
 */
#include "model/tagged_value.h"

#include <QLocale>
#include <QTime>
#include <QtEndian>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "model/ansi_text.h"
#include "model/little_endian.h"

namespace {

// Day 0 of the Date kind: day 1 is 31 December 1899, and negative numbers count back from here.
const QDate kDateZero(1899, 12, 30);

// Whole numbers need no digits after the point; others show at most `digits` significant digits,
// as much as the kind holds faithfully.
QString PlainNumber(double value, int digits) {
    if (!std::isfinite(value)) return QString::number(value);
    // A whole number of no more digits than the kind holds is itself (the hours and minutes of the day
    // structure), without going through its decimal forms.
    if (value == std::trunc(value) && std::fabs(value) < std::pow(10.0, digits)) {
        return value == 0 ? QStringLiteral("0") : QString::number(static_cast<qint64>(value));
    }
    // Rounding through the decimal form removes the noise of a narrower kind: a Single 0.1 held as
    // a double is about 0.10000000149, and 7 digits bring it back to 0.1.
    const double rounded = QString::number(value, 'g', digits).toDouble();
    // The largest numbers round up beyond the range of a double: they keep their exponent form.
    if (!std::isfinite(rounded)) return QString::number(value, 'g', digits);
    if (rounded == 0) return QStringLiteral("0");
    // The power of ten of the first digit: 12.5 gives 1 and 0.05 gives -2. It is taken after
    // rounding, since rounding can add a digit.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    if (exponent >= digits) {
        // A whole number beyond the digits the kind holds: those digits, then zeros, rather than the
        // binary noise of the decimal form.
        QString mantissa = QString::number(rounded, 'e', digits - 1);
        // With 7 digits, 123456792 becomes "1.234568e+08"; cutting at the e and dropping the point
        // leaves "1234568", and 8 - 6 = 2 zeros make "123456800".
        mantissa.truncate(mantissa.indexOf('e'));
        mantissa.remove('.');
        return mantissa + QString(exponent - (digits - 1), '0');
    }
    // Enough decimals to show all the significant digits: for 0.05 and 7 digits that is 6 + 2 = 8,
    // giving "0.05000000", which is trimmed to "0.05". The cap of 30 makes far smaller numbers
    // come out as zero.
    const int decimals = std::clamp(digits - 1 - exponent, 0, 30);
    QString text = QString::number(rounded, 'f', decimals);
    // Zeros are trimmed just when there is a point; without this test 100 would lose its own
    // zeros.
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    // A tiny negative number such as -1e-40 is all zeros at 30 decimals and would keep a lone
    // minus sign after trimming.
    if (text == QStringLiteral("-0")) return QStringLiteral("0");
    return text;
}

// Dates of the years 100 to 9999; other numbers name no day.
bool IsDayNumber(double days) {
    // Both bounds are exclusive, so that a time of day on the last day, such as 2958465.5, still
    // counts.
    return std::isfinite(days) && days > -657435.0 && days < 2958466.0;
}

// A text spells a number when it is one after trimming; a comma may stand for the decimal point.
std::optional<double> NumberSpelledBy(const QString& text) {
    QString trimmed = text.trimmed();
    // The comma must be replaced before parsing, because the C locale takes it for a thousands
    // separator. "1,5" reads as 1.5, while "1,234.5" turns into "1.234.5" and spells no number.
    // The C locale keeps the result independent of the user's system settings.
    trimmed.replace(',', '.');
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

enum class Width { Integer, Long, Single, Double };

// Sorts a kind into the width that decides the result of arithmetic. Text counts as Double
// whatever it spells: Text "2" plus Integer 3 is Double 5.
Width WidthOf(const TaggedValue& value) {
    switch (value.kind()) {
        case TaggedValue::Kind::Empty:
        case TaggedValue::Kind::Integer:
        case TaggedValue::Kind::Boolean:
            return Width::Integer;
        case TaggedValue::Kind::Long:
            return Width::Long;
        case TaggedValue::Kind::Single:
            return Width::Single;
        case TaggedValue::Kind::Double:
        case TaggedValue::Kind::Date:
        case TaggedValue::Kind::Text:
            break;
    }
    return Width::Double;
}

// Both ends are included. NaN fails both comparisons, so it fits no range.
bool Fits(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

// A finite result too large for a float stays a Double instead of being cast out of range.
// Infinity and NaN exist as floats and stay Single, so Integer 1 / Integer 0 is a Single infinity.
TaggedValue SingleOrWider(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return TaggedValue::Double(value);
    return TaggedValue::Single(static_cast<float>(value));
}

// Expects a whole number, as the cast would drop a fraction. 2147483647 + 1 no longer fits and
// becomes a Double.
TaggedValue LongOrWider(double value) {
    if (Fits(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
        return TaggedValue::Long(static_cast<std::int32_t>(value));
    return TaggedValue::Double(value);
}

// Widens one step at a time: 30000 + 10000 = 40000 is too big for an Integer and becomes a Long.
TaggedValue IntegerOrWider(double value) {
    if (Fits(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()))
        return TaggedValue::Integer(static_cast<std::int16_t>(value));
    return LongOrWider(value);
}

enum class Operation { Sum, Difference, Product, Quotient };

// The order of the tests at the end matters: Double wins over everything, and the pairing of Long
// with Single must be caught before the plain Single test, which would otherwise narrow the
// result. A text that spells no number takes part as 0.
TaggedValue Arithmetic(const TaggedValue& a, Operation operation, const TaggedValue& b) {
    const double x = a.number();
    const double y = b.number();
    double result = 0;
    switch (operation) {
        case Operation::Sum:
            result = x + y;
            break;
        case Operation::Difference:
            result = x - y;
            break;
        case Operation::Product:
            result = x * y;
            break;
        case Operation::Quotient:
            result = x / y;
            break;  // by zero: an infinity or NaN, never a trap
    }
    const Width wa = WidthOf(a);
    const Width wb = WidthOf(b);
    const auto any = [&](Width w) { return wa == w || wb == w; };
    if (any(Width::Double)) return TaggedValue::Double(result);
    // Long 7 / Integer 2 is Double 3.5, whereas Integer 7 / Integer 2 falls through to the next
    // test and is Single 3.5.
    if (any(Width::Long) && (any(Width::Single) || operation == Operation::Quotient))
        return TaggedValue::Double(result);
    if (any(Width::Single) || operation == Operation::Quotient) return SingleOrWider(result);
    if (any(Width::Long)) return LongOrWider(result);
    return IntegerOrWider(result);
}

}  // namespace

TaggedValue TaggedValue::Date(QDate day) {
    // An invalid day becomes 0, which date() then reads as 30 December 1899, not as an invalid
    // date.
    return Date(day.isValid() ? static_cast<double>(kDateZero.daysTo(day)) : 0.0);
}

TaggedValue TaggedValue::Text(QString text) {
    TaggedValue value;
    value.kind_ = Kind::Text;
    value.text_ = std::move(text);
    return value;
}

// Parses the text at the first call and keeps the answer, including the answer that it spells no
// number. Nothing clears spelled_, so code that changes text_ on an existing value must reset it
// too.
const TaggedValue::SpelledNumber& TaggedValue::Spelled() const {
    if (!spelled_) {
        const std::optional<double> value = NumberSpelledBy(text_);
        spelled_ = SpelledNumber{value.has_value(), value.value_or(0)};
    }
    return *spelled_;
}

double TaggedValue::number() const {
    return kind_ == Kind::Text ? Spelled().value : value_;
}

bool TaggedValue::readsAsNumber() const {
    // An infinity or NaN, for instance from a division by zero, counts as unreadable even though
    // its kind is numeric.
    return kind_ == Kind::Text ? Spelled().spells : std::isfinite(value_);
}

QString TaggedValue::text() const {
    switch (kind_) {
        case Kind::Empty:
            return {};
        case Kind::Integer:
        case Kind::Long:
            return QString::number(static_cast<qint64>(value_));
        case Kind::Single:
            return PlainNumber(value_, 7);
        case Kind::Double:
            return PlainNumber(value_, 15);
        case Kind::Text:
            return text_;
        case Kind::Boolean:
            return value_ != 0 ? QStringLiteral("True") : QStringLiteral("False");
        case Kind::Date:
            break;
    }
    // A number outside the calendar is shown as a plain number instead of a made-up day.
    if (!IsDayNumber(value_)) return PlainNumber(value_, 15);
    // The whole part counts days and the fraction, whatever the sign, is the time of day.
    const double days = std::trunc(value_);
    // For -1.25 the whole part is -1 and the fraction 0.25, or 21600 seconds: 29.12.1899 6:00:00.
    qint64 seconds = std::llround(std::fabs(value_ - days) * 86400.0);
    QDate day = kDateZero.addDays(static_cast<qint64>(days));
    // Rounding to seconds can fill the day: 0.999999 gives 86399.91, rounded to 86400. That is
    // midnight of the next day, which QTime cannot hold as 24:00:00.
    if (seconds >= 86400) {
        day = day.addDays(1);
        seconds = 0;
    }
    QString result = day.toString(QStringLiteral("dd.MM.yyyy"));
    if (seconds > 0)
        result += ' ' + QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(QStringLiteral("H:mm:ss"));
    return result;
}

QDate TaggedValue::date() const {
    // Truncates as text() does, so both name the same day unless text() rounds up to the next
    // midnight. It works on any kind: Text "2" gives 1 January 1900.
    const double days = std::trunc(number());
    return IsDayNumber(days) ? kDateZero.addDays(static_cast<qint64>(days)) : QDate();
}

// Integer 5 is written as 02 00 05 00; Empty is the two tag bytes alone.
QByteArray TaggedValue::encode() const {
    QByteArray out;
    AppendLittleEndian<std::uint16_t>(out, tag());
    switch (kind_) {
        case Kind::Empty:
            break;
        case Kind::Integer:
            AppendLittleEndian<std::int16_t>(out, static_cast<std::int16_t>(value_));
            break;
        case Kind::Long:
            AppendLittleEndian<std::int32_t>(out, static_cast<std::int32_t>(value_));
            break;
        case Kind::Single:
            AppendLittleEndian<float>(out, static_cast<float>(value_));
            break;
        case Kind::Double:
        case Kind::Date:
            AppendLittleEndian<double>(out, value_);
            break;
        case Kind::Boolean:
            // True is written with all 16 bits set, the same bits as a 16-bit -1.
            AppendLittleEndian<std::uint16_t>(out, value_ != 0 ? 0xFFFF : 0);
            break;
        case Kind::Text: {
            // The length field holds at most 65535 bytes; no record comes near that.
            const QByteArray bytes = ToAnsi(text_).left(std::numeric_limits<std::uint16_t>::max());
            // The length counts the encoded bytes after the cut, not the characters of the text,
            // so it matches what follows.
            AppendLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(bytes.size()));
            out.append(bytes);
            break;
        }
    }
    return out;
}

TaggedValue TaggedValue::decode(const char* data, qsizetype available, qsizetype* used) {
    // A null pointer is treated as no data at all, which makes the tag read 0 and the value Empty.
    if (data == nullptr || available < 0) available = 0;
    const auto tag = LittleEndianAt<std::uint16_t>(data, available, 0);
    // Starts with the tag's two bytes; each branch adds its payload, even when the data ends
    // before it.
    qsizetype size = 2;
    TaggedValue value;
    switch (static_cast<Kind>(tag)) {
        case Kind::Integer:
            value = Integer(LittleEndianAt<std::int16_t>(data, available, 2));
            size += 2;
            break;
        case Kind::Long:
            value = Long(LittleEndianAt<std::int32_t>(data, available, 2));
            size += 4;
            break;
        case Kind::Single:
            value = Single(LittleEndianAt<float>(data, available, 2));
            size += 4;
            break;
        case Kind::Double:
            value = Double(LittleEndianAt<double>(data, available, 2));
            size += 8;
            break;
        case Kind::Date:
            value = Date(LittleEndianAt<double>(data, available, 2));
            size += 8;
            break;
        case Kind::Boolean:
            // Any non-zero payload is true, so a stored 1 is written back as 0xFFFF.
            value = Boolean(LittleEndianAt<std::uint16_t>(data, available, 2) != 0);
            size += 2;
            break;
        case Kind::Text: {
            const auto length = LittleEndianAt<std::uint16_t>(data, available, 2);
            value = Text(FromAnsi(BytesAt(data, available, 4, length)));
            // Uses the length the data declares: a text claiming 10 bytes takes 14 even if fewer
            // remain. A caller that steps forward by `used` must compare it with what is
            // available.
            size += 2 + length;
            break;
        }
        // Just the tag is counted here, and the value returned carries tag 0, not the unknown one
        // that was read.
        case Kind::Empty:
        default:  // an unknown tag: nothing after it can be trusted
            break;
    }
    if (used != nullptr) *used = size;
    return value;
}

// Integer 5 differs from Long 5, and Text "5" from Text "05" although both spell 5. The cached
// number is left out, so having asked for number() does not affect equality.
bool operator==(const TaggedValue& a, const TaggedValue& b) {
    if (a.kind_ != b.kind_) return false;
    return a.kind_ == TaggedValue::Kind::Text ? a.text_ == b.text_ : a.value_ == b.value_;
}

const char* KindName(TaggedValue::Kind kind) {
    switch (kind) {
        case TaggedValue::Kind::Empty:
            return "Empty";
        case TaggedValue::Kind::Integer:
            return "Integer";
        case TaggedValue::Kind::Long:
            return "Long";
        case TaggedValue::Kind::Single:
            return "Single";
        case TaggedValue::Kind::Double:
            return "Double";
        case TaggedValue::Kind::Date:
            return "Date";
        case TaggedValue::Kind::Text:
            return "Text";
        case TaggedValue::Kind::Boolean:
            return "Boolean";
    }
    return "Unknown";
}

std::ostream& operator<<(std::ostream& out, const TaggedValue& value) {
    out << KindName(value.kind());
    // The quotes tell Text "9" from Integer 9 and make an empty text visible.
    if (value.kind() == TaggedValue::Kind::Text) return out << " \"" << value.text().toStdString() << '"';
    if (value.kind() != TaggedValue::Kind::Empty) out << ' ' << value.text().toStdString();
    return out;
}

TaggedValue operator+(const TaggedValue& a, const TaggedValue& b) {
    return Arithmetic(a, Operation::Sum, b);
}
TaggedValue operator-(const TaggedValue& a, const TaggedValue& b) {
    return Arithmetic(a, Operation::Difference, b);
}
TaggedValue operator*(const TaggedValue& a, const TaggedValue& b) {
    return Arithmetic(a, Operation::Product, b);
}
TaggedValue operator/(const TaggedValue& a, const TaggedValue& b) {
    return Arithmetic(a, Operation::Quotient, b);
}

// Rounds down, not toward zero as WholeNumberOf does: -2.5 gives -3 here and -2 there.
TaggedValue IntegerPart(const TaggedValue& value) {
    const double whole = std::floor(value.number());
    switch (value.kind()) {
        case TaggedValue::Kind::Empty:
        case TaggedValue::Kind::Integer:
        case TaggedValue::Kind::Boolean:
            return IntegerOrWider(whole);
        case TaggedValue::Kind::Long:
            return LongOrWider(whole);
        case TaggedValue::Kind::Single:
            return TaggedValue::Single(static_cast<float>(whole));
        case TaggedValue::Kind::Date:
            return TaggedValue::Date(whole);
        case TaggedValue::Kind::Double:
        case TaggedValue::Kind::Text:
            break;
    }
    return TaggedValue::Double(whole);
}

std::optional<std::int32_t> WholeNumberOf(const TaggedValue& value) {
    const double whole = std::trunc(value.number());
    // The range is tested on the truncated number, so 2147483647.9 still fits. The test must come
    // before the cast, which is undefined for a double outside the range.
    if (!Fits(whole, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

// 9 becomes an Integer and 40000 a Long, so the size of a literal can widen the result of the
// arithmetic it joins.
TaggedValue LiteralValue(int value) {
    return IntegerOrWider(value);
}
