// Editing the calendar window: the checks of a closed-up picker, the public holidays and the warning icon.
#include "calendar/calendar_checks.h"
#include "calendar/form9.h"
#include "model/program.h"
#include "model/text_pair.h"

void Form9::ShowWarning(bool shown) {
    Image2.SetVisible(shown);
}

void Form9::WarningClicked() {
    ShowWarning(false);
    Module1& m = program_.module();
    m.MessageText = InvalidDateMessage.pick(m.LanguageFlag);
    program_.services().messages.Show(m.MessageText, platform::MsgBox::OkOnly, "Qm");
}

void Form9::CheckSchoolYearPick(int k) {
    const auto correction = CheckSchoolYear(k, {DTPicker1[0].Value(), DTPicker1[1].Value()});
    if (correction) DTPicker1[correction->index].SetValue(correction->value);
    ShowWarning(correction.has_value());
}

void Form9::CheckHolidayPeriodPick(int k) {
    std::array<QDate, 6> v;
    for (int i = 0; i <= 5; ++i) v[i] = DTPicker2[i].Value();
    const auto correction = CheckHolidayPeriod(k, v, {DTPicker1[0].Value(), DTPicker1[1].Value()});
    if (correction) DTPicker2[correction->index].SetValue(correction->value);
    ShowWarning(correction.has_value());
}

void Form9::AddPublicHoliday() {
    const QDate first = DTPicker1[0].Value();
    const QDate day = DTPicker3.Value();
    if (day < first || day > DTPicker1[1].Value()) {
        ShowWarning(true);
        DTPicker3.SetValue(first);
        return;
    }
    const QString text = program_.services().regional.ShortDate(day);
    for (int i = 0; i < List1.ListCount(); ++i) {
        if (List1.List(i) != text) continue;
        Module1& m = program_.module();
        m.MessageText = InvalidDateMessage.pick(m.LanguageFlag);
        program_.services().messages.Show(m.MessageText, platform::MsgBox::OkOnly, "Qm");
        DTPicker3.SetValue(first);
        ShowWarning(false);
        return;
    }
    // The name is typed by the user on the matching line of the names box.
    List1.AddItem(text);
    ShowWarning(false);
}

void Form9::RemovePublicHoliday() {
    const int k = List1.ListIndex();
    if (k < 0) return;
    List1.RemoveItem(k);
    // The name line goes with its date, so that every later date keeps its name.
    Text1.SetText(RemoveTypedLine(Text1.Text(), k + 1));
}
