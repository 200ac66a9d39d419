// The two export buttons. The office automation is not driven yet: the word-processor export behaves
// as without a word processor (the view keeps its text and the main window docks), the spreadsheet
// export starts nothing.
#include "mainwindow/form5.h"
#include "model/program.h"
#include "reports/form3.h"

QString Form3::SpellCheck(const QString& text) {
    return text;
}

void Form3::SpellCheckex() {}

void Form3::ExportToWord() {
    RichTextBox1.SetText(SpellCheck(RichTextBox1.Text()));
    if (Form5* main = program_.loaded<Form5>()) main->DockMainWindow();
}

void Form3::ExportToExcel() {
    SpellCheckex();
}
