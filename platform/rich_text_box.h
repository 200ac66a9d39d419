#pragma once

#include "platform/control.h"

class QPlainTextEdit;
class QProgressBar;

namespace platform {

// A box of plain text with CR between paragraphs.
class RichTextBox : public Control {
public:
    explicit RichTextBox(const QString& name);

    QString Text() const;
    void SetText(const QString& text);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;

private:
    QPlainTextEdit* edit_;
    bool locked_ = false;
};

// A progress bar from 0 to 100.
class ProgressBar : public Control {
public:
    explicit ProgressBar(const QString& name);

    int Value() const;
    void SetValue(int value);

protected:
    void ApplyGeometry() override;

private:
    QProgressBar* bar_;
};

}  // namespace platform
