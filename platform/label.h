#pragma once

#include <vector>

#include "platform/control.h"

namespace platform {

class ScreenWatch;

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

    // Where and how the caption is drawn: the area inside the border, the layout flags, and the face,
    // which is the control's own unless the caption would not fit the area in it, or a word of a caption
    // on one line would lie under an opaque control stacked above the label (captions whose runs of
    // spaces leave room for the date pickers standing on them); then, as the classic face is narrower
    // than ours, the face is narrowed until the caption fits and its words clear them (down to a limit).
    QRect TextArea() const;
    int TextFlags() const;
    QFont PaintedFont() const;

    // Whether none of the label can be seen now: hidden, or wholly beyond every screen.
    bool OutOfSight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The places, in the label's coordinates, of the opaque controls stacked above it over its area.
    std::vector<QRect> CoveringControls() const;
    bool WordsClear(const QFont& face, const std::vector<QRect>& covering) const;

    // Repaints the label where the screen shows it. A label wholly off the screen (the clock of the docked
    // main window) is repainted only once its window has moved it back into view.
    void Repaint();
    ScreenWatch* watch_ = nullptr;
    QString caption_;
    int alignment_ = AlignLeft;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool wordWrap_ = true;
    // The narrowed face for the caption, size and face it was found for.
    mutable QString fittedCaption_;
    mutable QSize fittedSize_;
    mutable QFont fittedFor_;
    mutable std::vector<QRect> fittedCovering_;
    mutable QFont fitted_;
};

// Whether the text, laid out with the flags in the area's width, lies wholly inside `visible`.
bool TextFits(const QFont& font, const QRect& area, int flags, const QString& text, const QRectF& visible);

}  // namespace platform
