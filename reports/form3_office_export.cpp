// The two export buttons. Both hand their data to the office automation, which plays it away from the
// window: the window never waits for the office, and an office that is missing skips the export.
#include "mainwindow/form5.h"
#include "model/program.h"
#include "reports/form3.h"
#include "reports/office_export.h"

QString Form3::SpellCheck(const QString& text) {
    return ExportToWordProcessor(program_.services().automation, text);
}

void Form3::SpellCheckex() {
    platform::Services& services = program_.services();
    ExportPlanTemplate(services.automation, List3.Lines(), services.regional.DateSeparator());
}

void Form3::ExportToWord() {
    RichTextBox1.SetText(SpellCheck(RichTextBox1.Text()));
    if (Form5* main = program_.loaded<Form5>()) main->DockMainWindow();
}

// List3 holds a pair's journal only once the filter has shown one in this window; whatever the view
// shows now, the export takes that pair.
void Form3::ExportToExcel() {
    if (List3.List(0).isEmpty()) {
        ShowMessage(PlanExportGuard.pick(program_.module().LanguageFlag));
        return;
    }
    SpellCheckex();
}
