// The report window's smaller controls: the filter strip, the edit toggle, the export buttons' marks and
// the report help.
#include "dailytools/form8.h"
#include "model/program.h"
#include "reports/form3.h"
#include "reports/form3_view_colours.h"
#include "reports/report_texts.h"

void Form3::FilterStripClicked() {
    if (!Combo1.Enabled() || !Combo3.Enabled()) {
        ShowMessage(report_texts::EnableFilter.pick(program_.module().LanguageFlag));
    }
}

void Form3::ToggleEditing() {
    if (RichTextBox1.Locked()) {
        RichTextBox1.SetBackColor(kEditableBack);
        Label4.SetForeColor(platform::RGB(0, 255, 0));
        RichTextBox1.SetLocked(false);
    } else {
        Label4.SetForeColor(platform::RGB(255, 0, 0));
        RichTextBox1.SetLocked(true);
        RichTextBox1.SetBackColor(kLockedBack);
    }
}

// A marked frame fills with its grey behind the button's text.
void Form3::MarkExportButton(platform::Shape& frame) {
    frame.SetBackStyle(1);
}

void Form3::UnmarkExportButtons() {
    Shape6.SetBackStyle(0);
    Shape3.SetBackStyle(0);
}

void Form3::ShowReportHelp() {
    // A closed help window loads hidden first and fills its box from the help file; the report help
    // then takes its place.
    Form8& help = program_.form<Form8>();
    help.Text1.SetText(Label6[program_.module().LanguageFlag == 1 ? 0 : 1].Caption());
    help.ShowHelpText();
    program_.Show(help);
}
