#pragma once

#include "platform/control.h"

namespace platform {

namespace ShapeKind {
constexpr int Rectangle = 0;
constexpr int Square = 1;
constexpr int Oval = 2;
constexpr int Circle = 3;
constexpr int RoundedRectangle = 4;
constexpr int RoundedSquare = 5;
}  // namespace ShapeKind

// A figure or a line: it takes no pointer events, and its raster operation combines its outline and
// fill with what lies beneath.
class Drawn : public Control {
public:
    explicit Drawn(const QString& name);

    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    Colour BorderColor() const { return borderColor_; }
    void SetBorderColor(Colour colour);
    int BorderWidth() const { return borderWidth_; }  // pixels
    void SetBorderWidth(int width);
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode);

protected:
    // The outline changed; a line's width changes its extent as well.
    virtual void OutlineChanged();
    int borderStyle_ = 1;
    Colour borderColor_ = SystemColour::WindowText;
    int borderWidth_ = 1;
    int drawMode_ = 13;
};

// A drawn figure: rectangle, square, oval, circle or rounded rectangle.
class Shape : public Drawn {
public:
    explicit Shape(const QString& name);

    int Kind() const { return kind_; }
    void SetShape(int kind);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int style);
    int FillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent, 2..7 hatches
    void SetFillStyle(int style);
    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OutlineChanged() override;
    void KeepPixelsOnResize();
    int kind_ = ShapeKind::Rectangle;
    int backStyle_ = 0;
    int fillStyle_ = 1;
    Colour fillColor_ = RGB(0, 0, 0);
};

// A straight line between two points in its container's units. It takes no pointer events.
class Line : public Drawn {
public:
    explicit Line(const QString& name);

    void Place(QWidget* container, double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetX1(double v);
    void SetY1(double v);
    void SetX2(double v);
    void SetY2(double v);
    void SetEnds(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OutlineChanged() override { Relayout(); }
    void Relayout();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace platform
