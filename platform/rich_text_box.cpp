#include "platform/rich_text_box.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>

namespace platform {

namespace {
// The paragraphs of a text with CR alone between them, as the box keeps them.
QString AsParagraphs(const QString& text) {
    if (!text.contains(QChar('\n'))) return text;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    plain.replace(QChar('\n'), QChar('\r'));
    return plain;
}
}  // namespace

RichTextBox::RichTextBox(const QString& name) : Control(name), edit_(new QPlainTextEdit(this)) {
    edit_->setObjectName(name + "_edit");
    edit_->setUndoRedoEnabled(false);
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusProxy(edit_);
    ForwardMouseEventsOf(edit_->viewport());
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    AppearanceChanged();
}

QString RichTextBox::Text() const {
    if (viewAhead_) {
        text_ = edit_->toPlainText();
        text_.replace(QChar('\n'), QChar('\r'));
        viewAhead_ = false;
    }
    return text_;
}

void RichTextBox::SetText(const QString& text) {
    text_ = AsParagraphs(text);
    viewAhead_ = false;
    ShowTextInView();
}

void RichTextBox::AppendText(const QString& more) {
    if (viewAhead_) Text();
    // A CR LF split over two appends is still one paragraph break.
    if (more.startsWith(QChar('\n')) && text_.endsWith(QChar('\r'))) {
        text_ += AsParagraphs(more.mid(1));
    } else {
        text_ += AsParagraphs(more);
    }
    ShowTextInView();
}

void RichTextBox::ShowTextInView() {
    viewBehind_ = true;
    if (batches_ > 0) return;
    QString plain = text_;
    plain.replace(QChar('\r'), QChar('\n'));
    showing_ = true;
    edit_->setPlainText(plain);
    showing_ = false;
    viewBehind_ = false;
    setAccessibleName(text_.left(200));
}

void RichTextBox::TextChanged() {
    if (!showing_) viewAhead_ = true;
}

RichTextBox::Batch::Batch(RichTextBox& box) : box_(box) {
    ++box_.batches_;
}

RichTextBox::Batch::~Batch() {
    if (--box_.batches_ == 0 && box_.viewBehind_) box_.ShowTextInView();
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

namespace {
// How long a busy run of settings may leave the bar unpainted, and how many settings go by between two
// looks at the clock.
constexpr qint64 kLongestUnpaintedMs = 40;
constexpr int kSettingsPerClockLook = 16;
}  // namespace

ProgressBar::ProgressBar(const QString& name) : Control(name) {
    sincePaint_.start();
}

void ProgressBar::SetValue(int value) {
    value = std::clamp(value, 0, 100);
    if (value == value_) return;
    value_ = value;
    if (!isVisible()) return;
    // One pending repaint serves any number of settings; a long busy run still paints now and then.
    if (!paintPending_) {
        paintPending_ = true;
        update();
    }
    if (++settingsUnpainted_ % kSettingsPerClockLook == 0 && sincePaint_.elapsed() >= kLongestUnpaintedMs) {
        repaint();
    }
}

void ProgressBar::paintEvent(QPaintEvent*) {
    paintPending_ = false;
    settingsUnpainted_ = 0;
    sincePaint_.restart();
    // What a screen reader reads is what the bar shows.
    const QString shown = QString::number(value_) + QLatin1Char('%');
    if (accessibleName() != shown) setAccessibleName(shown);
    QPainter painter(this);
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = 100;
    option.progress = value_;
    option.textVisible = false;
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

}  // namespace platform
