#include "platform/text_box.h"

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
}  // namespace

TextBox::TextBox(const QString& name, Lines lines) : Control(name) {
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusPolicy(Qt::StrongFocus);
    QWidget* inner = nullptr;
    if (lines == Lines::Multi) {
        plain_ = new QPlainTextEdit(this);
        plain_->setObjectName(name + "_edit");
        plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] { TextEdited(); });
        ForwardMouseEventsOf(plain_->viewport());
        plain_->installEventFilter(this);
        inner = plain_;
    } else {
        line_ = new QLineEdit(this);
        line_->setObjectName(name + "_edit");
        connect(line_, &QLineEdit::textChanged, this, [this] { TextEdited(); });
        ForwardMouseEventsOf(line_);
        inner = line_;
    }
    setFocusProxy(inner);
    AppearanceChanged();
}

QString TextBox::Text() const {
    if (pendingText_) return ToCrLf(*pendingText_);
    return plain_ ? ToCrLf(TypedText(*plain_)) : line_->text();
}

void TextBox::SetText(const QString& text) {
    QString value = text;
    if (maxLength_ > 0 && value.size() > maxLength_) {
        value.truncate(maxLength_);
        // A line break is not cut in two.
        if (plain_ && value.endsWith('\r')) value.chop(1);
    }
    if (!plain_) {
        line_->setText(value);
        return;
    }
    if (isVisible()) {
        pendingText_.reset();
        plain_->setPlainText(FromCrLf(value));
        return;
    }
    // Raises Change as the document would, once it holds the text.
    pendingText_ = FromCrLf(value);
    TextEdited();
}

void TextBox::TakePendingText() const {
    if (!pendingText_) return;
    const QString text = std::move(*pendingText_);
    pendingText_.reset();
    settingText_ = true;
    plain_->setPlainText(text);
    settingText_ = false;
}

void TextBox::showEvent(QShowEvent* event) {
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
    if (plain_) accepted_ = pendingText_ ? *pendingText_ : TypedText(*plain_);
    if (settingText_) return;
    setAccessibleName(Text());
    if (Change) Change();
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    if (line_) line_->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    if (plain_) plain_->setReadOnly(locked);
    if (line_) line_->setReadOnly(locked);
}

void TextBox::SetAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment a = alignment == 2   ? Qt::AlignHCenter
                            : alignment == 1 ? Qt::AlignRight
                                             : Qt::AlignLeft;
    if (line_) line_->setAlignment(a | Qt::AlignVCenter);
}

void TextBox::SetScrollBars(int bars) {
    if (!plain_) return;
    const bool horizontal = bars == 1 || bars == 3;
    const bool vertical = bars == 2 || bars == 3;
    plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::SetBorderStyle(int style) {
    borderStyle_ = style;
    AppearanceChanged();
}

int TextBox::SelStart() const {
    TakePendingText();
    return plain_ ? plain_->textCursor().position() : line_->cursorPosition();
}

void TextBox::SetSelStart(int start) {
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
    TakePendingText();
    if (plain_) plain_->setFocus();
    if (line_) line_->setFocus();
}

int TextBox::DisplayRowCount() const {
    if (!plain_) return 1;
    TakePendingText();
    int rows = 0;
    for (QTextBlock block = plain_->document()->begin(); block.isValid(); block = block.next()) {
        rows += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    }
    return rows;
}

void TextBox::ApplyGeometry() {
    Control::ApplyGeometry();
    if (plain_) plain_->setGeometry(rect());
    if (line_) line_->setGeometry(rect());
}

void TextBox::AppearanceChanged() {
    QWidget* inner = plain_ ? static_cast<QWidget*>(plain_) : static_cast<QWidget*>(line_);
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
    QWidget* inner = plain_ ? static_cast<QWidget*>(plain_) : static_cast<QWidget*>(line_);
    if (watched == inner || (plain_ && watched == plain_->viewport())) {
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
