#pragma once

#include <QImage>

#include "platform/control.h"
#include "platform/lazy_picture.h"

namespace platform {

namespace ScaleMode {
constexpr int Twips = 1;
constexpr int Pixels = 3;
}  // namespace ScaleMode

// A container with a background colour and picture; its children and mouse events use its scale.
class PictureBox : public Control {
public:
    explicit PictureBox(const QString& name);

    const QImage& Picture() const { return picture_.Get(); }
    void SetPicture(const QImage& picture);
    // The picture is drawn when it is first shown or read.
    void SetPictureLater(std::function<QImage()> draw);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line (3-D look)
    void SetBorderStyle(int style);
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    double EventTwipsPerUnit() const override;
    double ChildTwipsPerUnit() const override;
    QPoint ClientOrigin() const override;
    // Extra drawing over the background, in pixels of the client area.
    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateClientArea();
    LazyPicture picture_;
    int borderStyle_ = 1;
    int scaleMode_ = ScaleMode::Twips;
};

// A clipping container, with or without a border and caption.
class Frame : public Control {
public:
    explicit Frame(const QString& name);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line
    void SetBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int borderStyle_ = 1;
};

}  // namespace platform
