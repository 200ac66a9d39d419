#include "platform/shape.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/draw_mode.h"
#include "platform/paint_in_bands.h"

namespace platform {

namespace {
Qt::BrushStyle BrushOf(int fillStyle) {
    switch (fillStyle) {
        case 0:
            return Qt::SolidPattern;
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::BDiagPattern;
        case 5:
            return Qt::FDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        default:
            return Qt::NoBrush;
    }
}
}  // namespace

Drawn::Drawn(const QString& name) : Control(name) {
    SetAlwaysTransparent(true);
}

void Drawn::SetBorderStyle(int style) {
    borderStyle_ = style;
    OutlineChanged();
}

void Drawn::OutlineChanged() {
    update();
}

void Drawn::SetBorderColor(Colour colour) {
    borderColor_ = colour;
    OutlineChanged();
}

void Drawn::SetBorderWidth(int width) {
    borderWidth_ = std::max(1, width);
    OutlineChanged();
}

void Drawn::SetDrawMode(int mode) {
    drawMode_ = mode;
    OutlineChanged();
}

Shape::Shape(const QString& name) : Drawn(name) {
    SetBackColor(SystemColour::WindowBackground);
    KeepPixelsOnResize();
}

void Shape::KeepPixelsOnResize() {
    // A borderless rectangle's pixels do not depend on its size: when it grows or shrinks in place only the
    // strip gained (or, beneath it, the strip freed) is painted, not the whole figure and what lies under
    // it. A countdown's cover shrinking by a pixel then repaints one row instead of the whole bar. A move
    // still repaints it whole, as it would otherwise.
    setAttribute(Qt::WA_StaticContents, borderStyle_ == 0 && kind_ == ShapeKind::Rectangle);
}

void Shape::OutlineChanged() {
    KeepPixelsOnResize();
    update();
}

void Shape::SetShape(int kind) {
    kind_ = kind;
    KeepPixelsOnResize();
    update();
}
void Shape::SetBackStyle(int style) {
    backStyle_ = style, update();
}
void Shape::SetFillStyle(int style) {
    fillStyle_ = style, update();
}
void Shape::SetFillColor(Colour colour) {
    fillColor_ = colour, update();
}

void Shape::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!ApplyDrawMode(p, drawMode_)) return;
    QRectF area = rect();
    if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare) {
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    const double inset = borderStyle_ == 0 ? 0 : borderWidth_ / 2.0;
    const QRectF figure = area.adjusted(inset, inset, -inset, -inset);
    const double radius = std::min(area.width(), area.height()) / 6.0;
    auto draw = [&](QPainter& painter, const QRectF& r) {
        if (kind_ == ShapeKind::Oval || kind_ == ShapeKind::Circle) {
            painter.drawEllipse(r);
        } else if (kind_ == ShapeKind::RoundedRectangle || kind_ == ShapeKind::RoundedSquare) {
            painter.drawRoundedRect(r, radius, radius);
        } else {
            painter.drawRect(r);
        }
    };
    // A rectangle's fill is drawn only where the window repaints: a colour layer as large as the window
    // would otherwise be filled whole behind every small change above it. The brush patterns keep their
    // origin, so the pixels are the same.
    const bool rectangle = kind_ == ShapeKind::Rectangle || kind_ == ShapeKind::Square;
    PaintInBands(p, event->rect(), kWindowBandRows, [&](const QRect& band) {
        const QRectF fill = rectangle ? figure.intersected(QRectF(band)) : figure;
        p.setPen(Qt::NoPen);
        if (backStyle_ == 1) {
            p.setBrush(ToQColor(BackColor()));
            draw(p, fill);
        }
        const Qt::BrushStyle brush = BrushOf(fillStyle_);
        if (brush != Qt::NoBrush) {
            p.setBrush(QBrush(ToQColor(fillColor_), brush));
            draw(p, fill);
        }
        if (borderStyle_ != 0) {
            QPen pen(ToQColor(borderColor_), borderWidth_, PenStyleOf(borderStyle_));
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // A one-pixel border lies on the outermost pixels, as a filled figure's edge does.
            const QRectF edge = borderWidth_ == 1 ? area.adjusted(0.5, 0.5, -0.5, -0.5) : figure;
            draw(p, edge);
        }
    });
}

Line::Line(const QString& name) : Drawn(name) {}

void Line::Place(QWidget* container, double x1, double y1, double x2, double y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    Control::Place(container, 0, 0, 0, 0);
    Relayout();
}

void Line::SetX1(double v) {
    SetEnds(v, y1_, x2_, y2_);
}
void Line::SetY1(double v) {
    SetEnds(x1_, v, x2_, y2_);
}
void Line::SetX2(double v) {
    SetEnds(x1_, y1_, v, y2_);
}
void Line::SetY2(double v) {
    SetEnds(x1_, y1_, x2_, v);
}

void Line::SetEnds(double x1, double y1, double x2, double y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    Relayout();
}

void Line::Relayout() {
    // The widget is the line's bounding box with room for its width.
    const double scale = TwipsPerUnitOf(parentWidget());
    const double margin = (borderWidth_ + 1) * kTwipsPerPixel / scale;
    const double left = std::min(x1_, x2_) - margin;
    const double top = std::min(y1_, y2_) - margin;
    Control::Move(left, top, std::abs(x2_ - x1_) + 2 * margin, std::abs(y2_ - y1_) + 2 * margin);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    if (borderStyle_ == 0) return;
    QPainter p(this);
    if (!ApplyDrawMode(p, drawMode_)) return;
    const double scale = TwipsPerUnitOf(parentWidget()) / kTwipsPerPixel;
    const QPointF origin = pos() - ClientOriginOf(parentWidget());
    const QPointF a(x1_ * scale - origin.x(), y1_ * scale - origin.y());
    const QPointF b(x2_ * scale - origin.x(), y2_ * scale - origin.y());
    p.setPen(QPen(ToQColor(borderColor_), borderWidth_, PenStyleOf(borderStyle_), Qt::FlatCap));
    PaintInBands(p, rect(), kWindowBandRows, [&](const QRect&) {
        p.drawLine(QPointF(std::round(a.x()) + 0.5, std::round(a.y()) + 0.5),
                   QPointF(std::round(b.x()) + 0.5, std::round(b.y()) + 0.5));
    });
}

}  // namespace platform
