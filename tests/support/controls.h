#pragma once

#include <QDate>
#include <QDateEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/date_picker.h"

// The items of a list control (a list box, a combo box, a line list), in their order.
template <typename List>
QStringList Items(const List& list) {
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
    return items;
}

// Closes a picker's drop-down calendar on a day, as the user does.
inline void Pick(platform::DatePicker& picker, const QDate& day) {
    picker.DropDown();
    picker.SetValue(day);
    picker.CloseDropDown();
}

// The room a date edit leaves for its text beside its arrow button, as its style lays it out.
inline int FieldWidth(QDateEdit* edit) {
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.frame = true;
    return edit->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, edit)
        .width();
}
