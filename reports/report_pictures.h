#pragma once

#include <QImage>

// The report window's two icons, drawn in code in a few flat colours.
namespace report_pictures {

// The warning shown after a refused date: a red triangle with a white exclamation mark.
QImage RefusedDateIcon();
// The help button: a yellow triangle with a black exclamation mark and a grey shadow.
QImage HelpIcon();

}  // namespace report_pictures
