#pragma once

#include <QImage>

// The main window's pictures, drawn in code; sizes in pixels.
namespace main_window_pictures {

QImage Background(int width, int height);           // the window's background and the left strip
QImage About(bool russian, int width, int height);  // the program's features, as the about panel shows them
QImage SoundOn(int size);
QImage SoundOff(int size);
QImage Calendar(int size);
QImage Notice(int size);
QImage Notes(int size);
QImage Appearance(int size);
QImage Help(int size);
QImage Exit(int size);
QImage Plans(int size);
QImage AboutButton(int size);

}  // namespace main_window_pictures
