#pragma once

#include <QDate>
#include <QFont>

#include "platform/control.h"

class QCalendarWidget;
class QDateEdit;

namespace platform {

// A date field with a drop-down calendar, holding whole days. A date set by code raises no event;
// CloseUp comes when the drop-down calendar closes, after the user's Change.
// The date edit inside is costly: it is made when the picker is first shown or dropped down. Until then
// the picker keeps its day and range itself, under the edit's own rules (a day outside the range is
// brought into it, a day that is not one is ignored, a bound past the other moves it along).
class DatePicker : public Control {
public:
    explicit DatePicker(const QString& name);

    QDate Value() const;
    void SetValue(const QDate& date);
    void SetMinDate(const QDate& date);
    void SetMaxDate(const QDate& date);
    // Opens and closes the drop-down calendar as the user's click does.
    void DropDown();
    void CloseDropDown();
    bool IsDroppedDown() const;

    Handler Change;
    Handler CloseUp;
    Handler DropDownOpened;

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitFont();
    void FitFontNow();
    // The widest stretch of the face at which the widest date fits a field of that many pixels.
    static QFont FittingFace(const QFont& base, int field);
    void WatchCalendar();
    // The date edit, made on first need with the kept day, range and place.
    QDateEdit* Edit();
    QDateEdit* edit_ = nullptr;
    QDate value_;
    QDate min_;
    QDate max_;
    QCalendarWidget* calendar_ = nullptr;
    bool byCode_ = false;
    bool dropped_ = false;
    // The fit loads the narrowed faces: a picker that is not shown fits its face when it is first shown.
    bool fitPending_ = false;
    int fittedField_ = -1;
    QString fittedKey_;
};

}  // namespace platform
