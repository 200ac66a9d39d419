/*
 * Checks ToAnsi and FromAnsi, which convert between QString and Windows-1251 bytes, in both
 * directions. Letters of the code page go there and back unchanged, a character outside it is
 * written as one question mark, and all 256 byte values survive being read and written again.
 * Comparisons through HexOf show the bytes as spaced hex when they fail.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "model/ansi_text.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

std::string HexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

TEST(AnsiText, EveryRussianAndUkrainianLetterRoundTrips) {
    const QString letters = QStringLiteral(
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        "ІЇЄҐіїєґ’«»№ 0123456789 .,:;!?-()");
    const QByteArray bytes = ToAnsi(letters);
    // Holds because each of these characters is a single QChar; a surrogate pair would count as
    // two in letters.size().
    EXPECT_EQ(bytes.size(), letters.size()) << "one byte per character";
    EXPECT_EQ(FromAnsi(bytes), letters);
}

// The byte is written in lower-case hex, as toHex gives it, because it is compared as a string.
struct LetterCase {
    const char* name;
    const char* letter;
    const char* byte;
};

void PrintTo(const LetterCase& c, std::ostream* out) {
    *out << c.name;
}

class AnsiLetter : public ::testing::TestWithParam<LetterCase> {};

TEST_P(AnsiLetter, IsThisWindows1251Byte) {
    // Each direction is held against a fixed byte: a round trip alone would also pass if both
    // directions shared the same wrong table.
    EXPECT_EQ(HexOf(ToAnsi(QString::fromUtf8(GetParam().letter))), GetParam().byte);
    EXPECT_EQ(FromAnsi(QByteArray::fromHex(GetParam().byte)), QString::fromUtf8(GetParam().letter));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, AnsiLetter,
    ::testing::Values(LetterCase{"capital_a", "А", "c0"}, LetterCase{"small_ya", "я", "ff"},
                      LetterCase{"capital_yo", "Ё", "a8"}, LetterCase{"small_yo", "ё", "b8"},
                      LetterCase{"capital_i", "І", "b2"}, LetterCase{"small_i", "і", "b3"},
                      LetterCase{"capital_yi", "Ї", "af"}, LetterCase{"small_yi", "ї", "bf"},
                      LetterCase{"capital_ye", "Є", "aa"}, LetterCase{"small_ye", "є", "ba"},
                      LetterCase{"capital_ghe", "Ґ", "a5"}, LetterCase{"small_ghe", "ґ", "b4"},
                      LetterCase{"numero", "№", "b9"}, LetterCase{"euro", "€", "88"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForeignCase {
    const char* name;
    const char* text;
    const char* written;
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

class AnsiForeign : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(AnsiForeign, CharacterOutsideWindows1251BecomesQuestionMarkAndTheRestGoesOn) {
    EXPECT_EQ(ToAnsi(QString::fromUtf8(GetParam().text)), QByteArray(GetParam().written));
}

// In the Greek case D0 96 is the UTF-8 form of Ж, written as C6, and CE A9 is an omega, written as
// a question mark. The emoji takes two QChars but must give one question mark, so four QChars
// become three bytes.
INSTANTIATE_TEST_SUITE_P(
    Characters, AnsiForeign,
    ::testing::Values(ForeignCase{"chinese", "a中b", "a?b"},
                      ForeignCase{"greek_between_cyrillic", "\xd0\x96\xce\xa9\xd0\x96", "\xc6?\xc6"},
                      ForeignCase{"latin_accent", "caf\xc3\xa9", "caf?"},
                      ForeignCase{"outside_the_basic_plane_is_one_character", "x😀y", "x?y"},
                      ForeignCase{"several_in_a_row", "中中中", "???"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnsiText, EveryByteReadIsWrittenBackAsTheSameByte) {
    QByteArray every;
    // The counter is an int, since a char could not pass 0xFF and end the loop.
    for (int b = 0; b <= 0xFF; ++b) every.append(char(b));
    const QString read = FromAnsi(every);
    EXPECT_EQ(read.size(), 256) << "one character per byte";
    EXPECT_EQ(HexOf(ToAnsi(read)), HexOf(every));
}

TEST(AnsiText, TheUndefinedByteReadsAsACharacterOfItsOwnNotAsAQuestionMark) {
    // 98 is the byte Windows-1251 leaves undefined. A real question mark, 3f, follows it, so the
    // two must stay distinguishable for both to be written back.
    const QString read = FromAnsi(QByteArray::fromHex("41 98 3f 42"));
    EXPECT_EQ(read, QString("A") + kUndefinedAnsiByteCharacter + "?B");
    EXPECT_EQ(HexOf(ToAnsi(read)), "41 98 3f 42");
}

TEST(AnsiText, ANoBreakSpaceIsItsOwnByte) {
    EXPECT_EQ(HexOf(ToAnsi(QString::fromUtf8("a\u00A0b"))), "61 a0 62");
    EXPECT_EQ(FromAnsi(QByteArray::fromHex("61 a0 62")), QString::fromUtf8("a\u00A0b"));
}

TEST(AnsiText, ZeroBytesAreKept) {
    // A text cut short by the end of a file reads its missing bytes as zeros.
    const QString read = FromAnsi(QByteArray("A\0\0", 3));
    // The length 3 is given explicitly to the byte arrays here, as the constructor would otherwise
    // stop at the first zero.
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1], QChar(0));
    EXPECT_EQ(ToAnsi(read), QByteArray("A\0\0", 3));
}

TEST(AnsiText, EmptyStaysEmpty) {
    EXPECT_TRUE(ToAnsi(QString()).isEmpty());
    EXPECT_TRUE(FromAnsi(QByteArray()).isEmpty());
}

}  // namespace
