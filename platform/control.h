#pragma once

#include <QCursor>
#include <QFont>
#include <QWidget>
#include <cmath>
#include <functional>

#include "platform/colour.h"
#include "platform/mouse_events.h"

class QMouseEvent;

namespace platform {

constexpr double kTwipsPerPixel = 15.0;
inline int TwipsToPixels(double twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}

// Mouse pointer shapes by number.
namespace Pointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Cross = 2;
constexpr int IBeam = 3;
constexpr int SizeNS = 7;
constexpr int SizeWE = 9;
constexpr int Hourglass = 11;
constexpr int Custom = 99;
}  // namespace Pointer

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};
// "MS Sans Serif" and the other classic faces map to the Liberation faces (with Cyrillic), at the pixel
// size the point size has at 96 dpi. They are a little wider than the classic faces: a label narrows the
// face where its caption would not fit (Label::PaintedFont), as a date picker does for its date.
QFont ToQFont(const FontSpec& spec);
// ToQFont of the default FontSpec.
const QFont& DefaultQFont();

// Twips per scale unit of the coordinates inside a container widget (a form or a container control).
double TwipsPerUnitOf(const QWidget* container);
// The pixel offset of a container's client area (inside its border).
QPoint ClientOriginOf(const QWidget* container);
// Both at once, for placing a child.
struct ChildCoordinates {
    double twipsPerUnit = 1.0;
    QPoint clientOrigin;
};
ChildCoordinates ChildCoordinatesOf(const QWidget* container);

// A control of a window: a Qt widget child (never native) with its design properties in twips and its
// events as handlers. The control is owned by its window (a member or an array element), never by Qt.
class Control : public QWidget, public MouseEvents {
public:
    explicit Control(const QString& name);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Puts the control into its container at its design place, on top of the controls placed before.
    void Place(QWidget* container, double left, double top, double width, double height);

    QString Name() const { return objectName(); }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }
    virtual void Move(double left, double top, double width, double height);
    // The pixels of its container that the control would take at this place.
    QRect PlaceAt(double left, double top, double width, double height) const;

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& text);
    int MousePointer() const { return pointer_; }
    void SetMousePointer(int pointer);
    void SetMouseIcon(const QCursor& cursor);
    // 0 brings the control to the top of its container's stack, 1 sends it to the bottom.
    void ZOrder(int position = 0);

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontUnderline(bool underline);
    void SetFontSize(double size);
    void SetFontName(const QString& name);

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);

    // Twips per unit of this control's own mouse coordinates.
    virtual double EventTwipsPerUnit() const;
    // For a container: twips per unit of its children's coordinates, and where its client area begins.
    virtual double ChildTwipsPerUnit() const { return 1.0; }
    virtual QPoint ClientOrigin() const { return {}; }

protected:
    // Controls that take no pointer events (shapes, lines) let them through to what lies beneath.
    void SetAlwaysTransparent(bool transparent);
    // The events of an inner Qt widget of a compound control reach the control's handlers.
    void ForwardMouseEventsOf(QWidget* inner);
    virtual void ApplyGeometry();
    virtual void AppearanceChanged() { update(); }
    MouseEvent MakeEvent(const QMouseEvent& event, bool heldButtons) const;
    virtual bool ClickOnRelease() const { return true; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTransparency();
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool alwaysTransparent_ = false;
    int pointer_ = Pointer::Default;
    QCursor icon_;
    FontSpec font_;
    Colour backColor_ = SystemColour::ButtonFace;
    Colour foreColor_ = SystemColour::ButtonText;
};

}  // namespace platform
