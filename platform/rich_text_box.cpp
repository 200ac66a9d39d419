#include "platform/rich_text_box.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace platform {

RichTextBox::RichTextBox(const QString& name) : Control(name), edit_(new QPlainTextEdit(this)) {
    edit_->setObjectName(name + "_edit");
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusProxy(edit_);
    ForwardMouseEventsOf(edit_->viewport());
    AppearanceChanged();
}

QString RichTextBox::Text() const {
    QString text = edit_->toPlainText();
    text.replace(QChar('\n'), QChar('\r'));
    return text;
}

void RichTextBox::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QChar('\r'), QChar('\n'));
    edit_->setPlainText(plain);
    setAccessibleName(text.left(200));
}

void RichTextBox::SetLocked(bool locked) {
    locked_ = locked;
    edit_->setReadOnly(locked);
}

void RichTextBox::ApplyGeometry() {
    Control::ApplyGeometry();
    edit_->setGeometry(rect());
}

void RichTextBox::AppearanceChanged() {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, ToQColor(BackColor()));
    pal.setColor(QPalette::Text, ToQColor(ForeColor()));
    edit_->setPalette(pal);
    edit_->setFont(font());
}

ProgressBar::ProgressBar(const QString& name) : Control(name), bar_(new QProgressBar(this)) {
    bar_->setObjectName(name + "_bar");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    ForwardMouseEventsOf(bar_);
}

int ProgressBar::Value() const {
    return bar_->value();
}

void ProgressBar::SetValue(int value) {
    bar_->setValue(std::clamp(value, 0, 100));
    setAccessibleName(QString::number(bar_->value()) + "%");
}

void ProgressBar::ApplyGeometry() {
    Control::ApplyGeometry();
    bar_->setGeometry(rect());
}

}  // namespace platform
