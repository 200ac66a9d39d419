/*
 * Checks the Russian and Ukrainian help files in the source tree directly, without a window: first
 * their line ends byte by byte, then their encoding by a round trip, then the headings they must
 * contain.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "model/ansi_text.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct HelpFileCase {
    const char* name;
    const char* file;
    std::vector<const char*> headings;  // one for every window
};

void PrintTo(const HelpFileCase& c, std::ostream* os) {
    *os << c.name;
}

class ShippedHelpFile : public ::testing::TestWithParam<HelpFileCase> {};

TEST_P(ShippedHelpFile, IsWindows1251WithCrLfLinesAndTellsOfEveryWindow) {
    // QM_SOURCE_DIR must be a string literal, since it is joined to the path at compile time.
    QFile file(QStringLiteral(QM_SOURCE_DIR "/resources/programfolder/") + GetParam().file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_FALSE(bytes.isEmpty());
    // Every line ends in CR LF, and the text reads back to the very bytes (no character lost to "?").
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line feed alone at " << i;
        }
        if (bytes[i] == '\r') {
            // A CR as the very last byte fails as well, because no LF can follow it.
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
        }
    }
    const QString text = FromAnsi(bytes);
    EXPECT_EQ(ToAnsi(text), bytes);
    // The round trip cannot notice a "?" already saved in place of a lost character, so the files
    // may hold no question mark at all, not even a real one.
    EXPECT_FALSE(text.contains('?'));
    // The search is case-sensitive and accepts a heading anywhere in the text, in any order.
    for (const char* heading : GetParam().headings)
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedHelpFile,
    ::testing::Values(
        HelpFileCase{"russian",
                     "help_r.txt",
                     {"ГЛАВНОЕ ОКНО", "РАСПИСАНИЕ", "СТРУКТУРА ДНЯ", "УЧЕБНЫЙ КАЛЕНДАРЬ", "ЗАМЕТКИ",
                      "КАЛЕНДАРНЫЕ ПЛАНЫ", "ОТЧЕТЫ", "ВИД", "СПРАВКА", "экспорт в Word", "экспорт в Excel"}},
        HelpFileCase{"ukrainian",
                     "help_u.txt",
                     {"ГОЛОВНЕ ВІКНО", "РОЗКЛАД", "СТРУКТУРА ДНЯ", "НАВЧАЛЬНИЙ КАЛЕНДАР", "ЗАМІТКИ",
                      "КАЛЕНДАРНІ ПЛАНИ", "ЗВІТИ", "ВИД", "ДОВІДКА", "експорт в Word", "експорт в Excel"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
