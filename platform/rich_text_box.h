#pragma once

#include <QElapsedTimer>

#include "platform/control.h"

class QPlainTextEdit;

namespace platform {

// A box of plain text with CR between paragraphs. The text lives in the control; the view shows it. Text
// appended inside a Batch reaches the view once, when the outermost batch ends, so that filling the box
// line by line costs what putting the finished text into it costs.
class RichTextBox : public Control {
public:
    explicit RichTextBox(const QString& name);

    QString Text() const;
    void SetText(const QString& text);
    // The text + more, as Text() + more would be set.
    void AppendText(const QString& more);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

    // While a batch lives the view is not refreshed; the last one to end shows the text.
    class Batch {
    public:
        explicit Batch(RichTextBox& box);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RichTextBox& box_;
    };

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;

private:
    void TextChanged();
    void ShowTextInView();

    QPlainTextEdit* edit_;
    // The text as CR-separated paragraphs; behind the view when the user has typed since it was taken.
    mutable QString text_;
    mutable bool viewAhead_ = false;
    bool viewBehind_ = false;
    bool showing_ = false;
    int batches_ = 0;
    bool locked_ = false;
};

// A progress bar from 0 to 100. A value set while the program is busy shows at the next paint, and a long
// busy run of settings repaints it every few hundredths of a second, so that the bar stays alive.
class ProgressBar : public Control {
public:
    explicit ProgressBar(const QString& name);

    int Value() const { return value_; }
    void SetValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    bool paintPending_ = false;
    int settingsUnpainted_ = 0;
    QElapsedTimer sincePaint_;
};

}  // namespace platform
