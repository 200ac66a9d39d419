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

#include "platform/inner_widget.h"

namespace platform {

namespace {
const QDate kFirstDay(1753, 1, 1);
const QDate kLastDay(9999, 12, 31);
// The earliest and the latest bound the date edit takes; it ignores one beyond them.
const QDate kEarliestBound(100, 1, 1);
const QDate kLatestBound(9999, 12, 31);

// Where a part of the date edit (its text field, its arrow button) stands, as its style draws it.
QRect PartOf(QDateEdit* edit, QStyle::SubControl part) {
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, part, edit);
}
}  // namespace

DatePicker::DatePicker(const QString& name)
    : Control(name), value_(QDate::currentDate()), min_(kFirstDay), max_(kLastDay) {}

QDateEdit* DatePicker::Edit() {
    if (edit_) return edit_;
    edit_ = MakeInnerWidget<QDateEdit>(*this);
    edit_->setObjectName(objectName() + "_edit");
    edit_->setCalendarPopup(true);
    edit_->setDisplayFormat("dd.MM.yyyy");
    edit_->setDateRange(min_, max_);
    edit_->setDate(value_);
    connect(edit_, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!byCode_ && Change) Change();
    });
    ForwardMouseEventsOf(edit_);
    // The date field inside takes the presses and releases over the text: the picker hears them too.
    if (auto* field = edit_->findChild<QLineEdit*>()) ForwardMouseEventsOf(field);
    if (isVisible()) edit_->show();
    return edit_;
}

void DatePicker::WatchCalendar() {
    // The drop-down calendar is costly to build: it is made when the user first reaches for it. It lives in
    // a popup window of its own, whose hiding is the close-up.
    if (calendar_) return;
    calendar_ = Edit()->calendarWidget();
    calendar_->installEventFilter(this);
    if (calendar_->window() != calendar_) calendar_->window()->installEventFilter(this);
}

QDate DatePicker::Value() const {
    return edit_ ? edit_->date() : value_;
}

void DatePicker::SetValue(const QDate& date) {
    if (!edit_) {
        if (date.isValid()) value_ = std::clamp(date, min_, max_);
        return;
    }
    const bool before = byCode_;
    byCode_ = true;
    edit_->setDate(date);
    byCode_ = before;
}

void DatePicker::SetMinDate(const QDate& date) {
    if (!edit_) {
        if (!date.isValid() || date < kEarliestBound) return;
        min_ = date;
        max_ = std::max(max_, date);
        value_ = std::clamp(value_, min_, max_);
        return;
    }
    const bool before = byCode_;
    byCode_ = true;
    edit_->setMinimumDate(date);
    byCode_ = before;
}

void DatePicker::SetMaxDate(const QDate& date) {
    if (!edit_) {
        if (!date.isValid() || date > kLatestBound) return;
        max_ = date;
        min_ = std::min(min_, date);
        value_ = std::clamp(value_, min_, max_);
        return;
    }
    const bool before = byCode_;
    byCode_ = true;
    edit_->setMaximumDate(date);
    byCode_ = before;
}

void DatePicker::DropDown() {
    QDateEdit* edit = Edit();
    WatchCalendar();
    // The date edit opens its calendar only on a press of its arrow button (not on a key): press there.
    QRect arrow = PartOf(edit, QStyle::SC_ComboBoxArrow);
    if (arrow.isEmpty()) arrow = QRect(edit->width() - 4, 0, 4, edit->height());
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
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
    if (edit_) edit_->setGeometry(rect());
    FitFont();
}

void DatePicker::AppearanceChanged() {
    FitFont();
    Control::AppearanceChanged();
}

// The classic picker's face is narrower than ours: where the whole date would not fit the field, the
// face is narrowed until it does, so that the year never loses its last digit.
void DatePicker::FitFont() {
    if (edit_ && isVisible()) {
        FitFontNow();
    } else {
        fitPending_ = true;
    }
}

void DatePicker::FitFontNow() {
    fitPending_ = false;
    const int field = PartOf(edit_, QStyle::SC_ComboBoxEditField).width();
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
    Edit();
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
