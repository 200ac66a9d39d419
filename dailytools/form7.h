#pragma once

#include <QByteArray>

#include "platform/controls.h"

class Program;
struct TextPair;

// The notes window: a short note for today or a coming school day, stored when a button is released
// over the date picker and when the window unloads. It never reads a stored note back: a date picked
// shows its own date text, and a new text for a date replaces the note stored for it. The window keeps
// nothing of its own beyond its controls.
class Form7 : public platform::Form {
public:
    explicit Form7(Program& program);

    // In stacking order from the bottom.
    platform::Image Image1{"Image1"};  // background picture
    platform::DatePicker DTPicker1{"DTPicker1"};
    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};
    platform::Label Label1{"Label1"};  // the message line

    // Writes the text of Text1 as the note of the picked date, replacing any note stored for its name.
    void SaveNote();

    void Form_Load() override;
    void Form_Unload() override;
    void Form_Save() override;

private:
    void DTPicker1_Change();
    void DTPicker1_MouseUp();
    void Text1_KeyPress(int& keyAscii);
    void Text1_KeyUp();

    // The date text of the picked date; the box holds a note when it holds anything else.
    QString PickedDateText() const;
    bool IsDayOff(const QDate& date) const;
    void ShowMessage(const TextPair& message);
    void ShowPickedDateText();

    Program& program_;
    // The note file and bytes of the last save that failed and was reported: the same loss is told once.
    QByteArray reportedFailure_;
};
