#pragma once

#include <QWidget>
#include <functional>

#include "platform/colour.h"
#include "platform/control.h"

namespace platform {

namespace FormBorder {
constexpr int None = 0;
constexpr int FixedSingle = 1;
constexpr int Sizable = 2;
constexpr int FixedDialog = 3;
constexpr int FixedToolWindow = 4;
constexpr int SizableToolWindow = 5;
}  // namespace FormBorder

// A window of the program. The object lives while the window is loaded: its constructor is the design,
// its Load, Activate and Unload run as the program loads, activates and unloads it.
class Form : public QWidget, public MouseEvents {
public:
    explicit Form(const QString& name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);

    // Place and size in twips; the size is that of the window's content.
    double Left() const;
    double Top() const;
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, Top()); }
    void SetTop(double v) { Move(Left(), v); }
    void SetWidth(double v) { Resize(v, height_); }
    void SetHeight(double v) { Resize(width_, v); }
    void Move(double left, double top);
    void Resize(double width, double height);

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    // The window's frame and whether it appears in the task bar.
    void SetWindowStyle(int borderStyle, bool showInTaskbar);
    int BorderStyle() const { return borderStyle_; }
    bool Visible() const { return isVisible(); }

    // The lifecycle, run by the program.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // Saves what Unload saves, and nothing else, leaving the window loaded: a session manager asks for
    // it before it may end the program. A window that saves nothing has nothing to do.
    virtual void Form_Save() {}

    // Set by the program: the window system's close request unloads the window, and its activation
    // among the program's windows runs Activate.
    std::function<void()> CloseRequested;
    std::function<void()> Activated;
    std::function<void()> Hidden;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Colour backColor_ = SystemColour::ButtonFace;
    int borderStyle_ = FormBorder::Sizable;
};

}  // namespace platform
