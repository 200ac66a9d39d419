#include <gtest/gtest.h>

#include <QDateEdit>
#include <QListWidget>
#include <vector>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"

using namespace calendar_bytes;

namespace {

class CalendarLazyControls : public CalendarWindowTest {};

// The calendar is loaded hidden at start-up as a store of dates: its pickers and its list make their Qt
// widgets only when the window is first shown, and show then what they hold.
TEST_F(CalendarLazyControls, TheHiddenCalendarMakesNoDateFieldsUntilShown) {
    WriteProgramFile("param.txt", File(kYear2025, {"01.10.2025   A", "07.01.2026   B", "08.03.2026   C"}));
    Form9& hidden = Calendar();
    EXPECT_EQ(hidden.findChild<QDateEdit*>(), nullptr);
    EXPECT_EQ(hidden.findChild<QListWidget*>(), nullptr);
    std::vector<platform::DatePicker*> pickers = {&hidden.DTPicker1[0], &hidden.DTPicker1[1],
                                                  &hidden.DTPicker3};
    for (int k = 0; k <= 5; ++k) pickers.push_back(&hidden.DTPicker2[k]);
    std::vector<QDate> days;
    for (const platform::DatePicker* picker : pickers) days.push_back(picker->Value());
    const QStringList lines = Items(hidden.List1);
    ASSERT_EQ(lines.size(), 3);

    Form9& shown = ShownCalendar();
    ASSERT_EQ(&shown, &hidden);
    for (std::size_t k = 0; k < pickers.size(); ++k) {
        const auto* edit = pickers[k]->findChild<QDateEdit*>();
        ASSERT_NE(edit, nullptr) << pickers[k]->Name().toStdString();
        EXPECT_EQ(edit->date(), days[k]) << pickers[k]->Name().toStdString();
        EXPECT_TRUE(edit->isVisible());
    }
    const auto* list = shown.List1.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    QStringList shownLines;
    for (int i = 0; i < list->count(); ++i) shownLines << list->item(i)->text();
    EXPECT_EQ(shownLines, lines);
}

}  // namespace
