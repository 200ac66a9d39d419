/*
 * Pins the byte form of TaggedValue in both directions: a two-byte little-endian tag, then a
 * payload whose size depends on the tag. Each row of the first table pairs a value with its bytes
 * and runs through both encode() and decode(). The second table only decodes, since its bytes are
 * cut short, unknown or not canonical, and it runs twice: from a block that ends with the
 * available bytes, and with other bytes behind them. The last two tests look at how text is turned
 * into Windows-1251.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <memory>
#include <string>

#include "model/tagged_value.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// Expected bytes are written out by hand, as hex, so that they never come from the encoder.
QByteArray Hex(const char* hex) {
    // fromHex skips characters that are no hex digits, so the tables can put spaces between the
    // bytes.
    return QByteArray::fromHex(hex);
}

std::string HexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// Decodes from a heap block of exactly `bytes.size()` bytes, so that a read past it is caught by the
// address sanitizer.
TaggedValue DecodeExactly(const QByteArray& bytes, qsizetype* used) {
    auto block = std::make_unique<char[]>(static_cast<size_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), block.get());
    // Empty input goes in as a null pointer with size 0, so decode has to look at the size before
    // it reads. The block is freed on return, so a decoded text has to hold its own copy.
    return TaggedValue::decode(bytes.isEmpty() ? nullptr : block.get(), bytes.size(), used);
}

struct EncodingCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores
    // and wants no duplicates.
    const char* name;
    TaggedValue value;
    const char* bytes;
};

// GoogleTest finds this overload by the type of its argument and prints the name in place of the
// struct's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class TaggedEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TaggedEncoding, EncodesToTheseBytes) {
    // The expected hex goes through Hex and HexOf too, so its spacing and letter case need not
    // match what HexOf prints.
    EXPECT_EQ(HexOf(GetParam().value.encode()), HexOf(Hex(GetParam().bytes)));
}

TEST_P(TaggedEncoding, DecodesTheseBytesToTheSameKindAndValue) {
    const QByteArray bytes = Hex(GetParam().bytes);
    // No count can be -1, so a decode that leaves `used` alone fails the check below.
    qsizetype used = -1;
    EXPECT_EQ(DecodeExactly(bytes, &used), GetParam().value);
    EXPECT_EQ(used, bytes.size());
}

// Payloads are little-endian: 40000 is 0x9c40 and is stored as `40 9c 00 00`. The number 45 stands
// under two tags because Single takes four bytes and Double eight. A date is a double that counts
// days, 45536 for 1 September 2024, so noon adds .5 and changes one byte to 10. Text has a
// two-byte length before its Windows-1251 bytes, and a true Boolean has both bytes set to ff.
INSTANTIATE_TEST_SUITE_P(
    EveryTag, TaggedEncoding,
    ::testing::Values(EncodingCase{"empty", TaggedValue::Empty(), "00 00"},
                      EncodingCase{"integer_9", TaggedValue::Integer(9), "02 00 09 00"},
                      EncodingCase{"integer_minus_2", TaggedValue::Integer(-2), "02 00 fe ff"},
                      EncodingCase{"integer_lowest", TaggedValue::Integer(-32768), "02 00 00 80"},
                      EncodingCase{"long_40000", TaggedValue::Long(40000), "03 00 40 9c 00 00"},
                      EncodingCase{"long_minus_1", TaggedValue::Long(-1), "03 00 ff ff ff ff"},
                      EncodingCase{"single_45", TaggedValue::Single(45.0f), "04 00 00 00 34 42"},
                      EncodingCase{"single_minus_half", TaggedValue::Single(-0.5f), "04 00 00 00 00 bf"},
                      EncodingCase{"double_45", TaggedValue::Double(45.0), "05 00 00 00 00 00 00 80 46 40"},
                      EncodingCase{"double_tenth", TaggedValue::Double(0.1), "05 00 9a 99 99 99 99 99 b9 3f"},
                      EncodingCase{"date_1_september_2024", TaggedValue::Date(QDate(2024, 9, 1)),
                                   "07 00 00 00 00 00 00 3c e6 40"},
                      EncodingCase{"date_with_noon", TaggedValue::Date(45536.5),
                                   "07 00 00 00 00 00 10 3c e6 40"},
                      EncodingCase{"text_empty", TaggedValue::Text(""), "08 00 00 00"},
                      EncodingCase{"text_00", TaggedValue::Text("00"), "08 00 02 00 30 30"},
                      EncodingCase{"text_5", TaggedValue::Text("5"), "08 00 01 00 35"},
                      EncodingCase{"text_class_7a", TaggedValue::Text("7-А"), "08 00 03 00 37 2d c0"},
                      EncodingCase{"text_ukrainian", TaggedValue::Text("Їжак"), "08 00 04 00 af e6 e0 ea"},
                      EncodingCase{"boolean_true", TaggedValue::Boolean(true), "0b 00 ff ff"},
                      EncodingCase{"boolean_false", TaggedValue::Boolean(false), "0b 00 00 00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that a writer of ours never produces: cut short, unknown, or not the canonical form.
struct DecodeCase {
    const char* name;
    const char* bytes;
    // How many bytes decode is told it may read; in the second test below more bytes than these
    // lie in memory.
    qsizetype available;
    TaggedValue value;
    // Can exceed `available`, because the zeroes read for missing bytes are counted: the single
    // byte `02` still uses 4, two for the tag and two for the integer.
    qsizetype used;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class TaggedDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TaggedDecoding, ReadsMissingBytesAsZeroAndNeverPastTheEnd) {
    const QByteArray bytes = Hex(GetParam().bytes).left(GetParam().available);
    qsizetype used = -1;
    EXPECT_EQ(DecodeExactly(bytes, &used), GetParam().value);
    EXPECT_EQ(used, GetParam().used);
}

TEST_P(TaggedDecoding, IgnoresBytesBeyondWhatIsAvailable) {
    // The same bytes followed by others that must not be looked at.
    const QByteArray all = Hex(GetParam().bytes) + QByteArray(16, '\x7f');
    qsizetype used = -1;
    // For `02 00 09` with 3 bytes available the next byte in memory is 7f; taking it as the high
    // byte would give 0x7f09, which is 32521 and not 9.
    EXPECT_EQ(TaggedValue::decode(all.constData(), GetParam().available, &used), GetParam().value);
    EXPECT_EQ(used, GetParam().used);
}

// A cut text keeps its stated length: `08 00 04 00 41 42` gives AB and two null characters and
// uses 2 + 2 + 4 = 8. An unknown tag gives Empty and uses only the 2 bytes of the tag, so what
// follows it is not skipped. A Boolean of `01 00` reads as true although encode writes true as `ff
// ff`.
INSTANTIATE_TEST_SUITE_P(
    EdgeBytes, TaggedDecoding,
    ::testing::Values(DecodeCase{"nothing_at_all", "", 0, TaggedValue::Empty(), 2},
                      DecodeCase{"half_a_tag_is_completed_by_zero", "02", 1, TaggedValue::Integer(0), 4},
                      DecodeCase{"integer_missing_high_byte", "02 00 09", 3, TaggedValue::Integer(9), 4},
                      DecodeCase{"integer_missing_payload", "02 00", 2, TaggedValue::Integer(0), 4},
                      DecodeCase{"long_cut_after_two_bytes", "03 00 40 9c", 4, TaggedValue::Long(0x9c40), 6},
                      DecodeCase{"double_missing_payload", "05 00", 2, TaggedValue::Double(0), 10},
                      DecodeCase{"text_missing_length", "08 00", 2, TaggedValue::Text(""), 4},
                      DecodeCase{"text_cut_short", "08 00 04 00 41 42", 6,
                                 TaggedValue::Text(QString("AB") + QChar(0) + QChar(0)), 8},
                      DecodeCase{"unknown_tag", "09 00 01 02 03 04", 6, TaggedValue::Empty(), 2},
                      DecodeCase{"tag_above_every_kind", "ff ff 01 02", 4, TaggedValue::Empty(), 2},
                      DecodeCase{"boolean_any_nonzero_is_true", "0b 00 01 00", 4, TaggedValue::Boolean(true),
                                 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaggedTextEncoding, LengthCountsWindows1251BytesNotCharactersOfMemory) {
    // 26 Cyrillic letters take 52 bytes in UTF-8 but 26 in Windows-1251.
    const QString text = QString(26, QChar(0x0416));  // Ж
    const QByteArray bytes = TaggedValue::Text(text).encode();
    // Two bytes of tag, two of length and 26 of text; the length 26 is 0x1a in the next check.
    ASSERT_EQ(bytes.size(), 30);
    EXPECT_EQ(HexOf(bytes.left(4)), "08 00 1a 00");
    EXPECT_EQ(bytes.mid(4), QByteArray(26, '\xc6'));
}

TEST(TaggedTextEncoding, CharacterOutsideWindows1251IsWrittenAsQuestionMark) {
    // The replaced character still takes one byte, so the length stays 3.
    EXPECT_EQ(HexOf(TaggedValue::Text("a中b").encode()), "08 00 03 00 61 3f 62");
}

}  // namespace
