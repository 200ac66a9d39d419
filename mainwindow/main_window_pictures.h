#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>

class QPainter;

// The main window's pictures, drawn in code; sizes in pixels.
namespace main_window_pictures {

QImage Background(int width, int height);  // a window's background

// The main window's background, painted over any area of it: the window paints it where it repaints
// instead of keeping a picture as large as itself all day.
class BackgroundPainter {
public:
    explicit BackgroundPainter(QSize size);
    void Paint(QPainter& painter, const QRect& area) const;
    // The background of an area, as a picture of its own.
    QImage Picture(const QRect& area) const;

private:
    QSize size_;
    QImage glow_;  // one soft light circle
};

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
