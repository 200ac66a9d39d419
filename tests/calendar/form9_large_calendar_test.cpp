#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"

using namespace calendar_bytes;

namespace {

// A calendar of 20,000 public holidays, each named after its number: the window loads it hidden, pairs
// every date with its own name line when it publishes, and writes it back unchanged. (The start-up's
// cost on such files is measured in the large-files benchmark.)
class LargeCalendar : public CalendarWindowTest {
protected:
    static constexpr int kHolidays = 20000;
    void SetUp() override {
        QByteArray bytes = File(kYear2025, {});
        bytes.chop(2);  // the empty last line goes after the holidays
        for (int k = 0; k < kHolidays; ++k) {
            bytes += QDate(2025, 9, 1).addDays(k % 270).toString("dd.MM.yyyy").toLatin1() + "   name " +
                     QByteArray::number(k) + "\r\n";
        }
        file = bytes + "\r\n";
        WriteProgramFile("param.txt", file);
    }
    QByteArray file;
};

TEST_F(LargeCalendar, PairsEveryDateWithItsNameAndSavesItUnchanged) {
    Calendar();
    ASSERT_EQ(module().PublicHolidayNames.size(), std::size_t(kHolidays + 1));
    for (int k : {0, 1, 9999, kHolidays - 1}) {
        EXPECT_EQ(module().PublicHolidayNames[k], "name " + QString::number(k));
        EXPECT_EQ(module().PublicHolidayDates[k], QDate(2025, 9, 1).addDays(k % 270));
    }
    EXPECT_EQ(module().PublicHolidayNames[kHolidays], "");
    EXPECT_EQ(module().PublicHolidayDates[kHolidays], QDate());
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), file);
}

// The names box of the hidden window holds the names without an editor to lay them out; showing the
// window shows them all.
TEST_F(LargeCalendar, TheHiddenNamesBoxLaysOutItsLinesOnlyWhenShown) {
    Form9& window = Calendar();
    EXPECT_EQ(window.Text1.findChild<QPlainTextEdit*>(), nullptr);
    EXPECT_TRUE(window.Text1.Text().startsWith("name 0\r\nname 1\r\n"));
    ShownCalendar();
    const auto* names = window.Text1.findChild<QPlainTextEdit*>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->document()->blockCount(), kHolidays + 1);
    EXPECT_TRUE(window.Text1.Text().endsWith("name 19999\r\n"));
}

}  // namespace
