#pragma once

#include <optional>

#include "platform/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// A text input, single-line or multi-line. Its text uses CR LF between lines, as files do.
class TextBox : public Control {
public:
    enum class Lines { Single, Multi };
    TextBox(const QString& name, Lines lines = Lines::Single);

    QString Text() const;
    // Setting the text raises Change, as typing does.
    void SetText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool MultiLine() const { return plain_ != nullptr; }
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    // 0 none, 1 horizontal, 2 vertical, 3 both; a multi-line box without a horizontal bar wraps.
    void SetScrollBars(int bars);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    int SelStart() const;
    void SetSelStart(int start);
    void SetFocus();
    // The number of display rows the text takes (wrapped lines count once per row).
    int DisplayRowCount() const;

    Handler Change;
    // The character typed; setting it to 0 drops the key.
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int keyCode, int shift)> KeyUp;
    Handler GotFocus;
    Handler LostFocus;

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TextEdited();
    // A multi-line box that is not shown keeps a text set by code aside, and its document takes it when
    // the box is shown or used: laying out a long text (a calendar of thousands of names) costs far more
    // than reading it, and a box of a hidden window may never be seen.
    void TakePendingText() const;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    int borderStyle_ = 1;
    mutable bool settingText_ = false;
    mutable std::optional<QString> pendingText_;  // with LF line breaks
    // The last text of a multi-line box within its limit, with LF line breaks.
    QString accepted_;
};

}  // namespace platform
