// The range pickers: a date is tested when a picker's calendar closes; a refused one snaps back and
// shows the warning icon, whose click explains it.
#include "model/program.h"
#include "model/text_pair.h"
#include "reports/form3.h"

void Form3::CheckRangeStart() {
    const QDate d = DTPicker1.Value();
    if (d < program_.module().SchoolYear[0] || d > RangeEnd) {
        // Day first, then month, then year: 1 September of the current calendar year.
        DTPicker1.SetValue(QDate(program_.services().clock.Today().year(), 9, 1));
        Image1.SetVisible(true);
        return;
    }
    Image1.SetVisible(false);
    RangeStart = d;
}

void Form3::CheckRangeEnd() {
    const QDate d = DTPicker2.Value();
    if (d > program_.module().SchoolYear[1] || d < RangeStart) {
        DTPicker2.SetValue(program_.services().clock.Today());
        Image1.SetVisible(true);
        return;
    }
    Image1.SetVisible(false);
    RangeEnd = d;
}

void Form3::ExplainRefusedDate() {
    Image1.SetVisible(false);
    ShowMessage(InvalidDateMessage.pick(program_.module().LanguageFlag));
}
