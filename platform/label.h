#pragma once

#include "platform/control.h"

namespace platform {

enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// A text on the window. A transparent label still catches the pointer over its whole area.
class Label : public Control {
public:
    explicit Label(const QString& name);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int style);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line
    void SetBorderStyle(int style);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class ScreenWatch;
    // Repaints the label where the screen shows it. A label wholly off the screen (the clock of the docked
    // main window) is repainted only once its window has moved it back into view.
    void Repaint();
    bool OnScreen() const;
    ScreenWatch* watch_ = nullptr;
    QString caption_;
    int alignment_ = AlignLeft;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool wordWrap_ = true;
};

}  // namespace platform
