#include "platform/label.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace platform {

// Watches the label's window while the label waits off the screen for its repaint.
class Label::ScreenWatch : public QObject {
public:
    explicit ScreenWatch(Label& label) : QObject(&label), label_(label) {}
    void Watch() {
        QWidget* window = label_.window();
        if (window == watched_) return;
        Stop();
        watched_ = window;
        watched_->installEventFilter(this);
    }
    void Stop() {
        if (watched_) watched_->removeEventFilter(this);
        watched_ = nullptr;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) label_.Repaint();
        return false;
    }

private:
    Label& label_;
    QPointer<QWidget> watched_;
};

Label::Label(const QString& name) : Control(name) {}

bool Label::OnScreen() const {
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(area)) return true;
    }
    return false;
}

void Label::Repaint() {
    // A hidden label paints with its window when the window is shown.
    if (isVisible() && !OnScreen()) {
        if (!watch_) watch_ = new ScreenWatch(*this);  // a child of the label
        watch_->Watch();
        return;
    }
    if (watch_) watch_->Stop();
    update();
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption_);
    Repaint();
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    Repaint();
}

void Label::SetBackStyle(int style) {
    backStyle_ = style;
    Repaint();
}

void Label::SetBorderStyle(int style) {
    borderStyle_ = style;
    Repaint();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Repaint();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect area = rect();
    if (backStyle_ == 1) p.fillRect(area, ToQColor(BackColor()));
    if (borderStyle_ == 1) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(2, 1, -2, -1);
    }
    if (caption_.isEmpty()) return;
    int flags = Qt::AlignTop;
    if (alignment_ == AlignCenter)
        flags |= Qt::AlignHCenter;
    else if (alignment_ == AlignRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (wordWrap_) flags |= Qt::TextWordWrap;
    p.setFont(font());
    p.setPen(isEnabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour::GrayText));
    // A line break may be CR LF or a carriage return alone.
    QString shown = caption_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    p.drawText(area, flags, shown);
}

}  // namespace platform
