#include "structure/form4.h"

#include "model/program.h"

Form4::Form4(Program& program) : Form("Form4"), program_(program) {
    SetCaption(QString::fromUtf8("Структура"));
    SetWindowStyle(platform::FormBorder::FixedToolWindow, false);
    Resize(7215, 4275);
}
