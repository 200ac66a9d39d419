#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>

// The main window's pictures, drawn in code; sizes in pixels.
namespace main_window_pictures {

QImage Background(int width, int height);           // the window's background and the left strip
QImage About(bool russian, int width, int height);  // the program's features, as the about panel shows them
// The about panel's feature lines, and the font that keeps the longest of them within the margins.
QStringList AboutFeatures(bool russian);
QFont AboutBodyFont(bool russian, int width);
inline constexpr int AboutTextMargin = 8;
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
