#include "platform/date_picker.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace platform {

DatePicker::DatePicker(const QString& name) : Control(name), edit_(new QDateEdit(this)) {
    edit_->setObjectName(name + "_edit");
    edit_->setCalendarPopup(true);
    edit_->setDisplayFormat("dd.MM.yyyy");
    edit_->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    edit_->setDate(QDate::currentDate());
    setFocusProxy(edit_);
    connect(edit_, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!byCode_ && Change) Change();
    });
    ForwardMouseEventsOf(edit_);
    // The date field inside takes the presses and releases over the text: the picker hears them too.
    if (auto* field = edit_->findChild<QLineEdit*>()) ForwardMouseEventsOf(field);
}

void DatePicker::WatchCalendar() {
    // The drop-down calendar is costly to build: it is made when the user first reaches for it. It lives in
    // a popup window of its own, whose hiding is the close-up.
    if (calendar_) return;
    calendar_ = edit_->calendarWidget();
    calendar_->installEventFilter(this);
    if (calendar_->window() != calendar_) calendar_->window()->installEventFilter(this);
}

QDate DatePicker::Value() const {
    return edit_->date();
}

void DatePicker::SetValue(const QDate& date) {
    const bool before = byCode_;
    byCode_ = true;
    edit_->setDate(date);
    byCode_ = before;
}

void DatePicker::SetMinDate(const QDate& date) {
    const bool before = byCode_;
    byCode_ = true;
    edit_->setMinimumDate(date);
    byCode_ = before;
}

void DatePicker::SetMaxDate(const QDate& date) {
    const bool before = byCode_;
    byCode_ = true;
    edit_->setMaximumDate(date);
    byCode_ = before;
}

void DatePicker::DropDown() {
    WatchCalendar();
    // The date edit opens its calendar only on a press of its arrow button (not on a key): press there.
    QStyleOptionComboBox option;
    option.initFrom(edit_);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    QRect arrow =
        edit_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit_);
    if (arrow.isEmpty()) arrow = QRect(edit_->width() - 4, 0, 4, edit_->height());
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(edit_, &press);
}

void DatePicker::CloseDropDown() {
    if (!calendar_) return;
    QWidget* popup = calendar_->window();
    if (popup->isVisible()) popup->hide();
}

bool DatePicker::IsDroppedDown() const {
    return dropped_;
}

void DatePicker::ApplyGeometry() {
    Control::ApplyGeometry();
    edit_->setGeometry(rect());
    FitFont();
}

void DatePicker::AppearanceChanged() {
    FitFont();
    Control::AppearanceChanged();
}

// The classic picker's face is narrower than ours: where the whole date would not fit the field, the
// face is narrowed until it does, so that the year never loses its last digit.
void DatePicker::FitFont() {
    if (isVisible()) {
        FitFontNow();
    } else {
        fitPending_ = true;
    }
}

void DatePicker::FitFontNow() {
    fitPending_ = false;
    QStyleOptionComboBox option;
    option.initFrom(edit_);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const int field = edit_->style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, edit_)
                          .width();
    // Colours change nothing here, and every narrower face is a font to load: the fit is made again only
    // when the face or the field has changed.
    const QString key = font().key();
    if (field == fittedField_ && key == fittedKey_) return;
    fittedField_ = field;
    fittedKey_ = key;
    edit_->setFont(FittingFace(font(), field));
}

QFont DatePicker::FittingFace(const QFont& base, int field) {
    // The line edit inside keeps a margin of two pixels on each side. Hinting rounds the narrowed
    // advances, so the widest stretch that fits is found by measuring: from an estimate by proportion,
    // up while the next one still fits, down until one fits, never below 60.
    const QString widest = QStringLiteral("00.00.0000");
    QFont face = base;
    face.setStretch(QFont::Unstretched);
    const int natural = QFontMetrics(face).horizontalAdvance(widest);
    if (field <= 0 || natural + 4 <= field) return face;
    const auto fits = [&](int stretch) {
        face.setStretch(stretch);
        return QFontMetrics(face).horizontalAdvance(widest) + 4 <= field;
    };
    constexpr int Narrowest = 60, Widest = 99;
    int stretch = std::clamp(100 * (field - 4) / std::max(1, natural), Narrowest, Widest);
    if (fits(stretch)) {
        while (stretch < Widest && fits(stretch + 1)) ++stretch;
    } else {
        while (stretch > Narrowest) {
            --stretch;
            if (stretch == Narrowest || fits(stretch)) break;
        }
    }
    face.setStretch(stretch);
    return face;
}

void DatePicker::showEvent(QShowEvent* event) {
    if (fitPending_) FitFontNow();
    Control::showEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // A press or a key may open the calendar: it is watched before the date edit takes the event.
    if (watched == edit_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        WatchCalendar();
    }
    if (calendar_ && (watched == calendar_->window() || watched == calendar_)) {
        if (event->type() == QEvent::MouseButtonRelease && watched == calendar_->window()) {
            // A press on the arrow opens the calendar, which takes the release even when it comes over
            // the field: the picker hears it as a button released over it, with its click.
            const auto* me = static_cast<QMouseEvent*>(event);
            const QPointF at = mapFromGlobal(me->globalPosition());
            if (rect().contains(at.toPoint())) {
                const QMouseEvent over(QEvent::MouseButtonRelease, at, me->globalPosition(), me->button(),
                                       me->buttons(), me->modifiers());
                RaiseRelease(MakeEvent(over, false), ClickOnRelease());
            }
        }
        if (event->type() == QEvent::Show && !dropped_) {
            dropped_ = true;
            if (DropDownOpened) DropDownOpened();
        } else if (event->type() == QEvent::Hide && dropped_) {
            dropped_ = false;
            if (CloseUp) CloseUp();
        }
        return false;
    }
    return Control::eventFilter(watched, event);
}

}  // namespace platform
