#include "timetable/timetable_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "platform/control.h"
#include "platform/paint_in_bands.h"

namespace timetable {

namespace {

constexpr double kTwips = 15.0;

QImage Blank(double widthTwips, double heightTwips) {
    QImage image(int(widthTwips / kTwips), int(heightTwips / kTwips), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The grid is drawn in the window's twips so that its lines fall between the cell labels.
constexpr double kGridLeft = 240, kGridTop = 630;
constexpr std::array<double, 5> kClassLeft{960, 2190, 3420, 4680, 5920};
constexpr double kRowTop = 960, kRowPitch = 240;

QPointF At(double x, double y) {
    return {(x - kGridLeft) / kTwips, (y - kGridTop) / kTwips};
}

// A vertical shading from dark edges to a light middle.
QLinearGradient Bar(double height, const QColor& edge, const QColor& middle) {
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, edge);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, edge);
    return g;
}

QImage Tab(const QColor& edge, const QColor& middle) {
    QImage image = Blank(1700, 330);
    QPainter p(&image);
    p.fillRect(image.rect(), Bar(image.height(), edge, middle));
    p.setPen(edge.darker(150));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage Strip(double w, double h) {
    QImage image = Blank(w, h);
    QPainter p(&image);
    QLinearGradient g(0, 0, image.width(), image.height());
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(0.5, QColor(70, 120, 180));
    g.setColorAt(1, QColor(30, 60, 120));
    platform::FillInBands(p, image.rect(), g);
    p.setPen(QColor(150, 190, 230));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

}  // namespace

QImage GridPicture() {
    QImage image = Blank(6900, 2295);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The cells are drawn in colours whose inverse is the tint that lies over the rows in use.
    const QColor cells(210, 180, 140), lines(40, 40, 90), band(60, 90, 150), bandText(255, 255, 255);
    const double right = kClassLeft[4] - 30 + 1240, bottom = kRowTop - 12 + 8 * kRowPitch;
    p.fillRect(image.rect(), band);
    p.fillRect(QRectF(At(kClassLeft[0] - 30, kRowTop - 12), At(right, bottom)), cells);

    QFont font = platform::ToQFont(platform::FontSpec{.bold = true});
    p.setFont(font);
    p.setPen(bandText);
    // The short weekday names read the same in Ukrainian and in Russian.
    const std::array<const char16_t*, 5> days{u"Пн", u"Вт", u"Ср", u"Чт", u"Пт"};
    for (int d = 0; d < 5; ++d) {
        const double l = kClassLeft[d] - 30, r = d < 4 ? kClassLeft[d + 1] - 30 : right;
        p.drawText(QRectF(At(l, kGridTop), At(r, kRowTop - 12)), Qt::AlignCenter,
                   QString::fromUtf16(days[d]));
    }
    for (int row = 0; row < 8; ++row) {
        const double t = kRowTop - 12 + row * kRowPitch;
        p.drawText(QRectF(At(kGridLeft, t), At(kClassLeft[0] - 30, t + kRowPitch)), Qt::AlignCenter,
                   QString::number(row + 1));
    }

    p.setPen(QPen(lines, 1));
    for (int row = 0; row <= 8; ++row) {
        const double y = kRowTop - 12 + row * kRowPitch;
        p.drawLine(At(kClassLeft[0] - 30, y), At(right, y));
    }
    for (int d = 0; d <= 5; ++d) {
        const double x = d < 5 ? kClassLeft[d] - 30 : right;
        p.setPen(QPen(lines, 2));
        p.drawLine(At(x, kRowTop - 12), At(x, bottom));
        if (d < 5) {
            // The class part ends midway between the class and the subject label.
            p.setPen(QPen(lines, 1, Qt::DotLine));
            p.drawLine(At(kClassLeft[d] + 342, kRowTop - 12), At(kClassLeft[d] + 342, bottom));
        }
    }
    return image;
}

QImage TitleStripPicture() {
    return Strip(7695, 370);
}

QImage PaletteStripPicture() {
    return Strip(7620, 1095);
}

QImage BackgroundPicture() {
    QImage image = Blank(7860, 4575);
    QPainter p(&image);
    // Pale in the top-left and bottom-right corners, darkest along the diagonal that rises from the
    // bottom-left corner: the shading runs square to that diagonal, not along the other one, so that on
    // a wide picture both of its ends are as dark as its middle.
    const double w = image.width(), h = image.height();
    const double reach = w * h / (w * w + h * h);
    const QPointF centre(w / 2, h / 2), across(h * reach, w * reach);
    QLinearGradient g(centre - across, centre + across);
    g.setColorAt(0, QColor(190, 240, 250));
    g.setColorAt(0.5, QColor(10, 30, 120));
    g.setColorAt(1, QColor(190, 240, 250));
    platform::FillInBands(p, image.rect(), g);
    return image;
}

QImage NormalTabPicture() {
    return Tab(QColor(70, 110, 170), QColor(215, 235, 255));
}

QImage ChosenTabPicture() {
    return Tab(QColor(20, 110, 30), QColor(170, 250, 160));
}

QImage ClosePicture() {
    QImage image = Blank(345, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(200, 30, 30));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF r = QRectF(image.rect()).adjusted(6, 5, -6, -5);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    return image;
}

QImage EraserPicture() {
    QImage image = Blank(315, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(235, 235, 235));
    p.translate(image.width() / 2.0, image.height() / 2.0);
    p.rotate(-35);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(230, 90, 110));
    p.drawRect(QRectF(-9, -5, 10, 10));
    p.setBrush(QColor(90, 120, 220));
    p.drawRect(QRectF(1, -5, 8, 10));
    return image;
}

QImage UndoPicture() {
    QImage image = Blank(315, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(235, 235, 235));
    // The page, with its corner folded.
    QPainterPath page;
    page.moveTo(4, 2);
    page.lineTo(13, 2);
    page.lineTo(17, 6);
    page.lineTo(17, 18);
    page.lineTo(4, 18);
    page.closeSubpath();
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // Two green arrows chasing each other round the page's middle.
    const QColor green(20, 150, 40);
    p.setPen(QPen(green, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(6, 5, 9, 9);
    p.drawArc(ring, 30 * 16, 130 * 16);
    p.drawArc(ring, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(9, 7), QPointF(6, 11)}));
    p.drawPolygon(QPolygonF({QPointF(16, 12), QPointF(12, 12), QPointF(15, 8)}));
    return image;
}

}  // namespace timetable
