#pragma once

#include <optional>

#include "platform/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// A text input, single-line or multi-line. Its text uses CR LF between lines, as files do.
//
// Its Qt editor is built when the box is first shown or truly needs it (focus, display rows): a box of a
// window that stays hidden (the calendar's names, the timetable's class and subject) never builds one.
// Until then the box keeps its text, cursor and settings itself and answers as the editor would.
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
    bool MultiLine() const { return lines_ == Lines::Multi; }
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
    bool Built() const { return line_ || plain_; }
    // Builds the editor from the kept text, cursor and settings; from then on the editor holds them.
    void Build() const;
    QWidget* Inner() const;
    void ApplyScrollBars() const;
    void ApplyAlignment() const;
    // A single-line box without its editor takes a text as the editor would.
    void KeepLineText(const QString& text);
    void TextEdited();
    // A single-line box's limit, as its editor has it.
    int LineLimit() const;
    // A multi-line box that is not shown keeps a text set by code aside, and its document takes it when
    // the box is shown or used: laying out a long text (a calendar of thousands of names) costs far more
    // than reading it, and a box of a hidden window may never be seen.
    void TakePendingText() const;

    const Lines lines_;
    mutable QLineEdit* line_ = nullptr;
    mutable QPlainTextEdit* plain_ = nullptr;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    bool alignmentSet_ = false;
    int borderStyle_ = 1;
    int scrollBars_ = 0;
    mutable bool settingText_ = false;
    // Before the editor is built: the text of a single-line box, and the cursor of either kind.
    QString lineText_;
    int cursor_ = 0;
    // The text a multi-line document has yet to take, with LF line breaks (always there before the build).
    mutable std::optional<QString> pendingText_;
    // The last text of a multi-line box within its limit, with LF line breaks.
    QString accepted_;
};

}  // namespace platform
