#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace platform::testing {

// A caption or box text that the eye would see cut: wider or taller, laid out in the face it is drawn
// in, than the part of its control that shows (inside the border and inside every container), or a
// caption with a word under an opaque control stacked above its label.
struct CutText {
    QString control;  // the control's name, e.g. "Label8" or "Label1(3)"
    QString text;
    QString where;  // what did not fit
};

// Every cut text of the window's labels, text boxes, date pickers, combo boxes and list boxes.
std::vector<CutText> CutTexts(QWidget& window);

}  // namespace platform::testing
