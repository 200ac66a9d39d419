#pragma once

#include "platform/controls.h"

class Program;

// The help window: the help text of the program in the interface language, or the notice that the main
// window must be refreshed after the system time changed. Other windows may put their own text into it.
class Form8 : public platform::Form {
public:
    explicit Form8(Program& program);

    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};
    platform::Label Label1{"Label1"};

    // The help text shown, the notice hidden.
    void ShowHelpText();
    // The notice shown, the help text hidden.
    void ShowTimeChangeNotice();

private:
    Program& program_;
};
