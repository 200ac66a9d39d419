/*
 * Draws the main window's background, the about panel and the button symbols with QPainter. Except
 * for AboutButton, whose ball stands on a transparent ground, the buttons start from a shaded
 * ButtonFace and draw their symbol over it in fractions of the size. BackgroundPainter prepares
 * one light circle when it is built; Paint then redraws any area in window coordinates, and
 * Picture and Background wrap Paint to give an image.
 */
#include "mainwindow/main_window_pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/paint_in_bands.h"

namespace main_window_pictures {

namespace {

// The fill is needed even for a transparent picture, as a new QImage holds undefined pixels.
QImage Blank(int width, int height, const QColor& fill = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A small button face: a shaded square on which a symbol is drawn. Each row of a shade from top to bottom
// is of one colour, so the rows are filled one by one: a gradient brush would leave a colour table of its
// own in Qt's cache for as long as the program runs.
QImage ButtonFace(int size, const QColor& top, const QColor& bottom) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        // Taken at the middle of the row, so both ends are shaded alike: for size 20, t runs from
        // 0.025 to 0.975.
        const double t = (y + 0.5) / size;
        const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
        // The pixels are written straight into a premultiplied image, so the colour must be
        // premultiplied here; no painter does it on the way.
        const QRgb colour =
            qPremultiply(qRgba(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                               mix(top.blue(), bottom.blue()), mix(top.alpha(), bottom.alpha())));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row, row + size, colour);
    }
    return image;
}

// The round cap matters beyond looks: Notice relies on it to turn a single point into a round dot.
QPen SymbolPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

BackgroundPainter::BackgroundPainter(QSize size) : size_(size) {
    // Soft light circles, as a calm pattern behind the panel. The six are alike: one is drawn and laid
    // down six times, as a radial fill costs far more per pixel than laying down a drawn one.
    const double radius = size_.width() * 0.35;
    // The two extra pixels keep the rim off the picture's edge: width 800 gives radius 280 and
    // side 562.
    const int side = int(std::ceil(2 * radius)) + 2;
    glow_ = Blank(side, side);
    QPainter g(&glow_);
    QRadialGradient light(QPointF(side / 2.0, side / 2.0), radius);
    light.setColorAt(0, QColor(255, 255, 255, 46));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    // The light fades to nothing at the rim, so the filled square is the circle; in bands, as the sky.
    for (int top = 0; top < side; top += 64) g.fillRect(QRect(0, top, side, std::min(64, side - top)), light);
}

// The coordinates are those of the whole window, whatever the area, so pieces painted at different
// times join without a seam.
void BackgroundPainter::Paint(QPainter& p, const QRect& area) const {
    const int width = size_.width(), height = size_.height();
    const QRect shown = area.intersected(QRect(QPoint(), size_));
    if (shown.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Spans the whole window and not the shown part; otherwise each repainted piece would get a
    // complete gradient of its own.
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(24, 44, 92));
    sky.setColorAt(0.55, QColor(58, 96, 150));
    sky.setColorAt(1, QColor(18, 30, 64));
    p.fillRect(shown, sky);
    const int side = glow_.width();
    for (int k = 0; k < 6; ++k) {
        // The height factor alternates between 0.12 and 0.57, as (k * 3) % 6 gives 0, 3, 0, 3, 0,
        // 3. The sixth centre lies on the right edge, so about half of that circle is cut off.
        const QPointF centre(width * (0.15 + 0.17 * k), height * (0.12 + 0.15 * ((k * 3) % 6)));
        // Rounded to whole pixels, so that the circle is copied without resampling and lands on
        // the same pixels in every repaint.
        const QRect placed(
            QPoint(int(std::round(centre.x() - side / 2.0)), int(std::round(centre.y() - side / 2.0))),
            glow_.size());
        const QRect part = placed.intersected(shown);
        // The source rectangle is the same part counted from the circle's own corner: placed at
        // (100, -50) and shown from (100, 0), it is read from (0, 50).
        if (!part.isEmpty()) p.drawImage(part, glow_, part.translated(-placed.topLeft()));
    }
    // Fine ruled lines, as on a school exercise book.
    // Filled, not stroked: the same soft line for a small part of a stroke's cost.
    const int firstLine = std::max(12, (shown.top() + 11) / 12 * 12);
    for (int y = firstLine; y < height && y - 1 <= shown.bottom(); y += 12)
        p.fillRect(QRectF(shown.left(), y - 0.5, shown.width(), 1), QColor(255, 255, 255, 22));
    p.restore();
}

QImage BackgroundPainter::Picture(const QRect& area) const {
    QImage image = Blank(area.width(), area.height());
    QPainter p(&image);
    // Moves the area's corner to the picture's origin, so that Paint can go on working in window
    // coordinates.
    p.translate(-area.topLeft());
    platform::PaintInBands(p, area, platform::kWindowBandRows, [&](const QRect& band) { Paint(p, band); });
    return image;
}

QImage Background(int width, int height) {
    return BackgroundPainter(QSize(width, height)).Picture(QRect(0, 0, width, height));
}

// Both languages keep the same order: a heading, an empty row and seven points. About gives each
// entry one row, so a longer list needs a taller panel.
QStringList AboutFeatures(bool russian) {
    return russian ? QStringList{QStringLiteral("органайзер рабочего дня учителя"),
                                 QString(),
                                 QStringLiteral("• расписание уроков на неделю"),
                                 QStringLiteral("• структура дня и звонки"),
                                 QStringLiteral("• текущий урок и перемена"),
                                 QStringLiteral("• учебный год, каникулы, праздники"),
                                 QStringLiteral("• заметки на день"),
                                 QStringLiteral("• календарные планы"),
                                 QStringLiteral("• отчеты о проведенных уроках")}
                   : QStringList{QStringLiteral("органайзер робочого дня вчителя"),
                                 QString(),
                                 QStringLiteral("• розклад уроків на тиждень"),
                                 QStringLiteral("• структура дня і дзвінки"),
                                 QStringLiteral("• поточний урок і перерва"),
                                 QStringLiteral("• навчальний рік, канікули, свята"),
                                 QStringLiteral("• замітки на день"),
                                 QStringLiteral("• календарні плани"),
                                 QStringLiteral("• звіти про проведені уроки")};
}

QFont AboutBodyFont(bool russian, int width) {
    // The largest size, up to 11 pixels, at which the longest line still reads whole within the margins.
    QFont body("DejaVu Sans");
    const QStringList features = AboutFeatures(russian);
    // Goes from large to small and stops at the first size that fits. If none does, the font stays
    // at 6 pixels and the longest line is wider than the margins allow.
    for (int size = 11; size >= 6; --size) {
        body.setPixelSize(size);
        // Made anew for each size, as metrics keep the font they were built with and do not follow
        // a later setPixelSize.
        const QFontMetrics metrics(body);
        const bool fits = std::all_of(features.begin(), features.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= width - 2 * AboutTextMargin;
        });
        if (fits) break;
    }
    return body;
}

QImage About(bool russian, int width, int height) {
    QImage image = Blank(width, height, QColor(250, 246, 226));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(32, 64, 128));
    band.setColorAt(1, QColor(80, 130, 200));
    p.fillRect(QRect(0, 0, width, 34), band);
    QFont title("DejaVu Sans");
    title.setPixelSize(18);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width, 34), Qt::AlignCenter, QStringLiteral("Qm"));

    const QStringList features = AboutFeatures(russian);
    const QFont body = AboutBodyFont(russian, width);
    p.setFont(body);
    p.setPen(QColor(40, 40, 70));
    // Must come from the same font that draws the lines. The rows start at 44 and the loop does
    // not look at the height: at 18 pixels a row, nine rows end at 206.
    const int rowHeight = QFontMetrics(body).height() + 5;
    int y = 44;
    for (const QString& line : features) {
        p.drawText(QRect(AboutTextMargin, y, width - 2 * AboutTextMargin, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, line);
        y += rowHeight;
    }
    p.setPen(QPen(QColor(32, 64, 128), 2));
    // A pen 2 wide, centred 1 pixel inside the edge, fills exactly the outer two pixels. The frame
    // is drawn last so that it covers the ends of the title band.
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    return image;
}

namespace {
// The symbol ends at 0.52 of the size, which leaves the right side free for the callers' waves or
// cross. The painter is left with no pen and a dark brush, so a caller must set its own pen before
// it draws lines.
void DrawSpeaker(QPainter& p, int size) {
    const double s = size;
    QPainterPath speaker;
    speaker.moveTo(0.15 * s, 0.38 * s);
    speaker.lineTo(0.32 * s, 0.38 * s);
    speaker.lineTo(0.52 * s, 0.18 * s);
    speaker.lineTo(0.52 * s, 0.82 * s);
    speaker.lineTo(0.32 * s, 0.62 * s);
    speaker.lineTo(0.15 * s, 0.62 * s);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(speaker);
}
}  // namespace

QImage SoundOn(int size) {
    QImage image = ButtonFace(size, QColor(200, 255, 200), QColor(90, 190, 90));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSpeaker(p, size);
    p.setPen(SymbolPen(QColor(20, 20, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: from -60 through 120 degrees gives a wave
    // open to the left. The two waves reach 0.75 and 0.9 of the size.
    p.drawArc(QRectF(0.45 * size, 0.3 * size, 0.3 * size, 0.4 * size), -60 * 16, 120 * 16);
    p.drawArc(QRectF(0.45 * size, 0.15 * size, 0.45 * size, 0.7 * size), -60 * 16, 120 * 16);
    return image;
}

QImage SoundOff(int size) {
    QImage image = ButtonFace(size, QColor(255, 215, 215), QColor(200, 100, 100));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSpeaker(p, size);
    p.setPen(SymbolPen(QColor(170, 0, 0), 1.5));
    // The cross starts at 0.62 of the size, clear of the speaker's edge at 0.52.
    p.drawLine(QPointF(0.62 * size, 0.35 * size), QPointF(0.88 * size, 0.65 * size));
    p.drawLine(QPointF(0.62 * size, 0.65 * size), QPointF(0.88 * size, 0.35 * size));
    return image;
}

QImage Calendar(int size) {
    QImage image = ButtonFace(size, QColor(255, 255, 255), QColor(210, 220, 235));
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, size, size * 0.3), QColor(200, 40, 40));
    p.setPen(QColor(60, 60, 60));
    const double cell = size / 4.0;
    // Three by three day squares below the red heading. For size 20 a cell is 5, so the columns
    // start at 2.5, 7.5 and 12.5 and the rows at 7.6, 11.2 and 14.8.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.fillRect(QRectF(cell * (0.5 + c), size * 0.38 + r * cell * 0.72, cell * 0.6, cell * 0.45),
                       QColor(70, 90, 140));
    return image;
}

QImage Notice(int size) {
    QImage image = ButtonFace(size, QColor(255, 240, 150), QColor(235, 170, 20));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(SymbolPen(QColor(120, 20, 0), size / 6.0));
    p.drawLine(QPointF(size / 2.0, size * 0.2), QPointF(size / 2.0, size * 0.58));
    // A point takes the shape of the pen's round cap, so the dot is as wide as the stroke above
    // it: 4 pixels for size 24.
    p.drawPoint(QPointF(size / 2.0, size * 0.8));
    return image;
}

QImage Notes(int size) {
    QImage image = ButtonFace(size, QColor(255, 255, 210), QColor(240, 225, 140));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(SymbolPen(QColor(90, 90, 160), 1));
    for (int k = 1; k <= 3; ++k)
        p.drawLine(QPointF(size * 0.2, size * 0.25 * k), QPointF(size * 0.8, size * 0.25 * k));
    // Drawn after the ruled lines so that the red stroke lies over them.
    p.setPen(SymbolPen(QColor(180, 30, 30), 1.5));
    p.drawLine(QPointF(size * 0.55, size * 0.85), QPointF(size * 0.9, size * 0.3));
    return image;
}

QImage Appearance(int size) {
    QImage image = ButtonFace(size, QColor(240, 240, 255), QColor(180, 180, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dots[] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 80, 220),
                           QColor(240, 200, 20)};
    for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(dots[k]);
        // k % 2 picks the column and k / 2 the row, so the colours read row by row: k = 1 is at
        // the upper right, k = 2 at the lower left. A radius of 0.15 against a spacing of 0.36
        // keeps the dots apart.
        p.drawEllipse(QPointF(size * (0.32 + 0.36 * (k % 2)), size * (0.32 + 0.36 * (k / 2))), size * 0.15,
                      size * 0.15);
    }
    return image;
}

QImage Help(int size) {
    QImage image = ButtonFace(size, QColor(210, 230, 255), QColor(80, 130, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The question mark is stroked, not typed: a glyph would load a font face of its own at start-up.
    const double s = size;
    QPainterPath hook;
    hook.moveTo(s * 0.33, s * 0.36);
    // Starts at the left of the oval and, the sweep being negative, runs clockwise over the top
    // and down the right side to just past the bottom; the curve after it bends into the stem.
    hook.arcTo(QRectF(s * 0.33, s * 0.18, s * 0.34, s * 0.32), 180, -250);
    hook.quadTo(QPointF(s * 0.5, s * 0.52), QPointF(s * 0.5, s * 0.62));
    // The lower limit keeps the mark readable on small buttons: for size 10 a seventh would be
    // about 1.4, so 1.5 is used.
    p.setPen(SymbolPen(Qt::white, std::max(1.5, s / 7.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, s * 0.79), s * 0.08, s * 0.08);
    return image;
}

QImage Exit(int size) {
    QImage image = ButtonFace(size, QColor(255, 170, 160), QColor(200, 30, 20));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(SymbolPen(Qt::white, size / 7.0));
    // The round caps add half the pen's width at each end, so the cross reaches from about 0.21 to
    // 0.79 of the size.
    p.drawLine(QPointF(size * 0.28, size * 0.28), QPointF(size * 0.72, size * 0.72));
    p.drawLine(QPointF(size * 0.28, size * 0.72), QPointF(size * 0.72, size * 0.28));
    return image;
}

QImage Plans(int size) {
    QImage image = ButtonFace(size, QColor(230, 255, 230), QColor(120, 200, 140));
    QPainter p(&image);
    p.setPen(QColor(30, 90, 50));
    const double step = size / 5.0;
    // Four rows and, after the loop, one column line make a table. For size 20 the step is 4: rows
    // at 4, 8, 12 and 16, the column line at 8.
    for (int k = 1; k < 5; ++k) {
        p.drawLine(QPointF(step, k * step), QPointF(size - step / 2, k * step));
    }
    p.drawLine(QPointF(step * 2, step / 2), QPointF(step * 2, size - step / 2));
    return image;
}

QImage AboutButton(int size) {
    QImage image = Blank(size, size);
    QPainter p(&image);
    // The callback ignores its rectangle and draws the whole button, so it has to set pen and
    // brush afresh: a former run ends with the thick white pen still set.
    platform::PaintInBands(p, image.rect(), platform::kPictureBandRows, [&](const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        // The centre lies up and to the left, which makes the light seem to come from there; the
        // lower right rim is beyond the radius and takes the last, darkest colour.
        QRadialGradient ball(QPointF(size * 0.4, size * 0.35), size * 0.6);
        ball.setColorAt(0, QColor(255, 255, 255));
        ball.setColorAt(0.4, QColor(120, 170, 240));
        ball.setColorAt(1, QColor(20, 50, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(ball);
        p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        // A slanted "i" of a dot and a stem, drawn rather than typed for the same reason as the question
        // mark.
        const double s = size;
        p.setBrush(Qt::white);
        // Drawn before the stem's pen is set, as an outline would make the dot larger.
        p.drawEllipse(QPointF(s * 0.54, s * 0.28), s * 0.09, s * 0.09);
        p.setPen(SymbolPen(Qt::white, s * 0.15));
        p.drawLine(QPointF(s * 0.52, s * 0.45), QPointF(s * 0.47, s * 0.74));
    });
    return image;
}

}  // namespace main_window_pictures
