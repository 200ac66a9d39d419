#include "timetable/form1.h"

#include "model/program.h"

Form1::Form1(Program& program) : Form("Form1"), program_(program) {
    SetCaption(QString::fromUtf8("Розклад"));
    SetWindowStyle(platform::FormBorder::None, false);
    Resize(7860, 3225);
}

TimetableCell Form1::Cell(int) const {
    return {};
}

void Form1::GreyOutUnusedRows() {}

TimetableCell GetTimetableCell(Program& program, int c) {
    return program.form<Form1>().Cell(c);
}

void GreyOutUnusedRows(Program& program) {
    program.form<Form1>().GreyOutUnusedRows();
}
