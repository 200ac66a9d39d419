#pragma once

#include <QString>

#include "platform/controls.h"

class Program;

// The help window: the help text of the program in the interface language, or the notice that the main
// window must be refreshed after the system time changed. Other windows may put their own text into it.
class Form8 : public platform::Form {
public:
    explicit Form8(Program& program);

    // Stacked from the bottom: the face, the notice, the close button, the text box.
    platform::Image Image111{"Image111"};
    platform::Label Label1{"Label1"};
    platform::Image Image1{"Image1"};
    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};

    // The help file of that name, read from the program folder into the text box, which it shows.
    void LoadHelpText(const QString& fileName);
    // The help text shown, the notice hidden.
    void ShowHelpText();
    // The notice shown, the help text hidden.
    void ShowTimeChangeNotice();

    void Form_Load() override;

private:
    Program& program_;
};
