// The report window's load, activation and unload, the default range and the deferred build.
#include "calendar/form9.h"
#include "mainwindow/main_window_theme.h"
#include "model/program.h"
#include "reports/form3.h"
#include "reports/report_texts.h"

void Form3::Form_Load() {
    DTPicker2.SetValue(program_.services().clock.Today());
    // The kinds in the language of this moment, before the calendar window may load and read it again.
    Combo2.Clear();
    const std::int16_t flag = program_.module().LanguageFlag;
    for (const TextPair& kind : report_texts::Kinds) Combo2.AddItem(kind.pick(flag));
    Combo2.SetListIndex(0);
    SetFilterEnabled(false);
    SetDefaultReportRange();
    ScheduleReportBuild();
}

void Form3::Form_Activate() {
    ApplyMainWindowTheme(program_, {&Shape1}, {&Image2[2]});
}

void Form3::Form_Unload() {
    // No build and no journal runs after the window closed.
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
}

void Form3::SetDefaultReportRange() {
    DTPicker2.SetValue(program_.services().clock.Today());
    // The calendar window shows the school-year start, unsaved changes included; closed, it loads hidden.
    DTPicker1.SetValue(program_.form<Form9>().DTPicker1[0].Value());
    RangeStart = DTPicker1.Value();
    RangeEnd = DTPicker2.Value();
}

void Form3::ScheduleReportBuild() {
    // The progress bar under the view shows until the build ends.
    RichTextBox1.SetVisible(false);
    Timer1.SetEnabled(true);
}

void Form3::ShowMessage(const QString& text) {
    Module1& m = program_.module();
    m.MessageText = text;
    program_.services().messages.Show(m.MessageText, platform::MsgBox::OkOnly, "Qm");
}
