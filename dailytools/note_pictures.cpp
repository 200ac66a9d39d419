/*
 * Paints a notepad page in one pass: first a diagonal gradient, then the rules over it, so the
 * order of drawing matters.
 */
#include "dailytools/note_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/paint_in_bands.h"

QImage NotePaperPicture(int width, int height) {
    // A zero or negative size becomes one pixel, since QPainter cannot paint on a null image.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paper(0, 0, width, height);
    paper.setColorAt(0, QColor(250, 248, 226));
    paper.setColorAt(1, QColor(226, 222, 190));
    platform::FillInBands(p, image.rect(), paper);
    // Ruled lines and the margin line of a notepad.
    p.setPen(QColor(170, 190, 225));
    for (int y = 14; y < height; y += 12) p.drawLine(0, y, width, y);
    p.setPen(QColor(225, 140, 140));
    p.drawLine(104, 0, 104, height);
    return image;
}
