#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace platform::testing {

// Pointer events sent through the window system's delivery to the window at a point given in twips from
// the window's corner, so that they reach whichever control lies topmost there.
void PressAt(QWidget& window, double xTwips, double yTwips, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(QWidget& window, double xTwips, double yTwips, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget& window, double xTwips, double yTwips, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickAt(QWidget& window, double xTwips, double yTwips);
void MoveTo(QWidget& window, double xTwips, double yTwips, Qt::MouseButtons held = Qt::NoButton);
// The name of the control that a pointer at that point reaches (empty for the window itself).
QString ControlAt(QWidget& window, double xTwips, double yTwips);

// Types the text into the widget with the keyboard focus, a key press and release per character, any
// character (QTest's own typing takes only ASCII).
void TypeText(QWidget& widget, const QString& text);

// Shows a window offscreen and waits until the window system has it exposed.
void ShowForTest(QWidget& window);

// Renders the window to a PNG file named after the scene, under the snapshot folder; returns its path.
QString SaveSnapshot(QWidget& window, const QString& scene);

}  // namespace platform::testing
