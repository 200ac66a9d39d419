#include "platform/text_box.h"

#include "platform/inner_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace platform {

namespace {
QString ToCrLf(QString text) {
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// The text as typed, line breaks as LF. The document's plain text would turn a no-break space into a
// plain one; its raw text keeps every character but marks the breaks with separators of its own.
QString TypedText(const QPlainTextEdit& box) {
    QString text = box.document()->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case 0xFDD0:  // the beginning and the end of a frame
            case 0xFDD1:
                c = QChar('\n');
                break;
            default:
                break;
        }
    }
    return text;
}
QString FromCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}
// The text a document given it hands back as typed text: every break the document makes (a lone CR or
// LF, its own separators) is a line break.
QString DocumentText(const QString& text) {
    QString typed = FromCrLf(text);
    for (QChar& c : typed) {
        switch (c.unicode()) {
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case 0xFDD0:
            case 0xFDD1:
                c = QChar('\n');
                break;
            default:
                break;
        }
    }
    return typed;
}
constexpr int kLineEditLimit = 32767;  // a line edit's own limit
}  // namespace

TextBox::TextBox(const QString& name, Lines lines) : Control(name), lines_(lines) {
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusPolicy(Qt::StrongFocus);
    if (lines_ == Lines::Multi) pendingText_ = QString();
}

void TextBox::Build() const {
    if (Built()) return;
    auto* self = const_cast<TextBox*>(this);
    QWidget* inner = nullptr;
    if (lines_ == Lines::Multi) {
        plain_ = MakeInnerWidget<QPlainTextEdit>(*self);
        plain_->setObjectName(objectName() + "_edit");
        ApplyScrollBars();
        if (locked_) plain_->setReadOnly(true);
        // An empty text leaves the fresh document as it is.
        if (pendingText_ && pendingText_->isEmpty()) pendingText_.reset();
        TakePendingText();
        if (cursor_ > 0) {
            QTextCursor cursor = plain_->textCursor();
            cursor.setPosition(cursor_);
            plain_->setTextCursor(cursor);
        }
        connect(plain_, &QPlainTextEdit::textChanged, self, [self] { self->TextEdited(); });
        self->ForwardMouseEventsOf(plain_->viewport());
        plain_->installEventFilter(self);
        inner = plain_;
    } else {
        line_ = MakeInnerWidget<QLineEdit>(*self);
        line_->setObjectName(objectName() + "_edit");
        line_->setMaxLength(LineLimit());
        if (locked_) line_->setReadOnly(true);
        ApplyAlignment();
        if (!lineText_.isEmpty()) line_->setText(lineText_);
        if (cursor_ != line_->cursorPosition()) line_->setCursorPosition(cursor_);
        connect(line_, &QLineEdit::textChanged, self, [self] { self->TextEdited(); });
        self->ForwardMouseEventsOf(line_);
        inner = line_;
    }
    self->AppearanceChanged();
    if (isVisible()) inner->show();
}

QWidget* TextBox::Inner() const {
    return plain_ ? static_cast<QWidget*>(plain_) : static_cast<QWidget*>(line_);
}

int TextBox::LineLimit() const {
    return maxLength_ > 0 ? maxLength_ : kLineEditLimit;
}

QString TextBox::Text() const {
    if (pendingText_) return ToCrLf(*pendingText_);
    if (plain_) return ToCrLf(TypedText(*plain_));
    return line_ ? line_->text() : lineText_;
}

void TextBox::SetText(const QString& text) {
    if (lines_ == Lines::Single) {
        if (line_) {
            line_->setText(maxLength_ > 0 ? text.left(maxLength_) : text);
            return;
        }
        KeepLineText(text);
        return;
    }
    // The limit counts a line break as CR LF, whatever break the text came with; a break is not cut in two.
    QString value = DocumentText(text);
    if (maxLength_ > 0) {
        qsizetype kept = 0;
        for (int length = 0; kept < value.size(); ++kept) {
            length += value[kept] == '\n' ? 2 : 1;
            if (length > maxLength_) break;
        }
        value.truncate(kept);
    }
    if (plain_ && isVisible()) {
        pendingText_.reset();
        plain_->setPlainText(value);
        return;
    }
    // Raises Change as the document would, once it holds the text; its cursor would stand at the start.
    pendingText_ = std::move(value);
    cursor_ = 0;
    TextEdited();
}

void TextBox::TakePendingText() const {
    if (!plain_ || !pendingText_) return;
    const QString text = std::move(*pendingText_);
    pendingText_.reset();
    settingText_ = true;
    plain_->setPlainText(text);
    settingText_ = false;
}

void TextBox::showEvent(QShowEvent* event) {
    Build();
    TakePendingText();
    Control::showEvent(event);
}

void TextBox::TextEdited() {
    if (plain_ && maxLength_ > 0 && !settingText_) {
        // The limit counts a line break as its two characters CR LF, as Text() gives them. An edit that
        // would pass it is refused whole, wherever the cursor stands, as the classic box refuses it.
        if (Text().size() > maxLength_) {
            // The cursor goes back to where the refused characters would have begun.
            const int inserted = int(TypedText(*plain_).size() - accepted_.size());
            const int cursorAt = plain_->textCursor().position() - inserted;
            settingText_ = true;
            plain_->setPlainText(accepted_);
            QTextCursor cursor = plain_->textCursor();
            cursor.setPosition(std::clamp(cursorAt, 0, int(accepted_.size())));
            plain_->setTextCursor(cursor);
            settingText_ = false;
            return;
        }
    }
    if (lines_ == Lines::Multi) accepted_ = pendingText_ ? *pendingText_ : TypedText(*plain_);
    if (settingText_) return;
    setAccessibleName(Text());
    if (Change) Change();
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    if (lines_ == Lines::Multi) return;
    if (line_) {
        line_->setMaxLength(LineLimit());
        return;
    }
    // The editor takes its text anew under the new limit.
    KeepLineText(lineText_);
}

void TextBox::KeepLineText(const QString& text) {
    // The editor's own rules: cut to the limit, the cursor at the end, Change only for a new text.
    const QString value = text.left(LineLimit());
    cursor_ = int(value.size());
    if (value == lineText_) return;
    lineText_ = value;
    TextEdited();
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    if (plain_) plain_->setReadOnly(locked);
    if (line_) line_->setReadOnly(locked);
}

void TextBox::SetAlignment(int alignment) {
    alignment_ = alignment;
    alignmentSet_ = true;
    ApplyAlignment();
}

void TextBox::ApplyAlignment() const {
    if (!line_ || !alignmentSet_) return;
    const Qt::Alignment a = alignment_ == 2   ? Qt::AlignHCenter
                            : alignment_ == 1 ? Qt::AlignRight
                                              : Qt::AlignLeft;
    line_->setAlignment(a | Qt::AlignVCenter);
}

void TextBox::SetScrollBars(int bars) {
    if (lines_ == Lines::Single) return;
    scrollBars_ = bars;
    ApplyScrollBars();
}

void TextBox::ApplyScrollBars() const {
    if (!plain_) return;
    const bool horizontal = scrollBars_ == 1 || scrollBars_ == 3;
    const bool vertical = scrollBars_ == 2 || scrollBars_ == 3;
    plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::SetBorderStyle(int style) {
    borderStyle_ = style;
    AppearanceChanged();
}

int TextBox::SelStart() const {
    if (!Built()) return cursor_;
    TakePendingText();
    return plain_ ? plain_->textCursor().position() : line_->cursorPosition();
}

void TextBox::SetSelStart(int start) {
    if (!Built()) {
        // The editor's rules: a document's cursor is kept within the text; a line edit's cursor stays
        // where it was for a place past the end.
        if (lines_ == Lines::Multi) {
            cursor_ = std::clamp(start, 0, int(pendingText_->size()));
        } else if (start <= lineText_.size()) {
            cursor_ = std::max(0, start);
        }
        return;
    }
    TakePendingText();
    if (plain_) {
        QTextCursor c = plain_->textCursor();
        c.setPosition(std::clamp(start, 0, int(plain_->toPlainText().size())));
        plain_->setTextCursor(c);
    } else {
        line_->setCursorPosition(start);
    }
}

void TextBox::SetFocus() {
    Build();
    TakePendingText();
    Inner()->setFocus();
}

int TextBox::DisplayRowCount() const {
    if (lines_ == Lines::Single) return 1;
    Build();
    TakePendingText();
    int rows = 0;
    for (QTextBlock block = plain_->document()->begin(); block.isValid(); block = block.next()) {
        rows += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    }
    return rows;
}

void TextBox::ApplyGeometry() {
    Control::ApplyGeometry();
    if (QWidget* inner = Inner()) inner->setGeometry(rect());
}

void TextBox::AppearanceChanged() {
    QWidget* inner = Inner();
    if (!inner) return;
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Base, ToQColor(BackColor()));
    pal.setColor(QPalette::Text, ToQColor(ForeColor()));
    inner->setPalette(pal);
    inner->setFont(font());
    if (plain_) plain_->setFrameShape(borderStyle_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    if (line_) line_->setFrame(borderStyle_ == 1);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    QWidget* inner = Inner();
    if ((inner && watched == inner) || (plain_ && watched == plain_->viewport())) {
        // Keys and the focus reach the document: it takes a text kept aside first.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn ||
            event->type() == QEvent::InputMethod)
            TakePendingText();
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (KeyDown) {
                    int code = key->key();
                    KeyDown(code, 0);
                    if (code == 0) return true;
                }
                if (KeyPress && !key->text().isEmpty()) {
                    int ascii = key->text().at(0).unicode();
                    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ascii = 13;
                    KeyPress(ascii);
                    if (ascii == 0) return true;
                }
                break;
            }
            case QEvent::KeyRelease:
                if (KeyUp) KeyUp(static_cast<QKeyEvent*>(event)->key(), 0);
                break;
            case QEvent::FocusIn:
                if (GotFocus) GotFocus();
                break;
            case QEvent::FocusOut:
                if (LostFocus) LostFocus();
                break;
            default:
                break;
        }
    }
    return Control::eventFilter(watched, event);
}

}  // namespace platform
