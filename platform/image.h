#pragma once

#include <QImage>

#include "platform/control.h"
#include "platform/lazy_picture.h"

namespace platform {

// A picture on the window; it catches the pointer even without handlers.
class Image : public Control {
public:
    explicit Image(const QString& name);

    const QImage& Picture() const { return picture_.Get(); }
    // Without Stretch the control takes the size of its picture.
    void SetPicture(const QImage& picture);
    // The picture is drawn when it is first shown or read; a control without Stretch draws it at once,
    // as it needs the picture's size.
    void SetPictureLater(std::function<QImage()> draw);
    // A stretched picture painted over the area that the window repaints and never kept: one as large
    // as its window would stay in memory all day. Read by the code, it is drawn whole then.
    void SetPicturePainter(std::function<void(QPainter&, const QRect& area)> paint);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line
    void SetBorderStyle(int style);
    // The text that a screen reader gives for what the picture shows.
    void SetAccessibleText(const QString& text) { setAccessibleName(text); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPicture picture_;
    std::function<void(QPainter&, const QRect&)> painter_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// Draws a picture unsmoothed: stretched over the area, or at its own size from the corner.
void DrawPicture(QPainter& painter, const QImage& picture, const QRect& area, bool stretch);

}  // namespace platform
