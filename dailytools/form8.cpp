#include "dailytools/form8.h"

#include "model/program.h"

Form8::Form8(Program& program) : Form("Form8"), program_(program) {
    SetWindowStyle(platform::FormBorder::None, false);
    Resize(5190, 3585);
    Label1.Place(this, 600, 720, 3855, 1575);
    Label1.SetVisible(false);
    Text1.Place(this, 480, 360, 4455, 3015);
    Text1.SetVisible(false);
    Text1.SetLocked(true);
}

void Form8::ShowHelpText() {
    Text1.SetVisible(true);
    Label1.SetVisible(false);
}

void Form8::ShowTimeChangeNotice() {
    Text1.SetVisible(false);
    Label1.SetVisible(true);
}
