#pragma once

#include <QStringList>

#include "platform/control.h"

class QListWidget;
class QComboBox;

namespace platform {

// The lines and the current line that a list box or a combo box keeps before its Qt widget is made,
// under the widget's own rules.
struct KeptLines {
    QStringList items;
    int current = -1;

    // The line's text; a line beyond the list reads as the empty text.
    QString At(int index) const;
    // A line beyond the list leaves none current.
    void SetCurrent(int index);
    // Takes a line out as Qt's views do: a current line below it moves up with it; the one taken passes
    // to the line now in its place, or to the new last line. True when the current line moved or went.
    bool Remove(int index);
    void Clear();
};

// A list of texts. A selection made by code raises no event; line -1 reads as the empty text.
// The list view inside is made when the list box is first shown. Until then the box keeps its lines and
// its current line itself, under the view's own rules.
class ListBox : public Control {
public:
    explicit ListBox(const QString& name);

    void AddItem(const QString& item);
    // Adds the items at the end in one step, as AddItem would one by one.
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void SetList(int index, const QString& item);
    int ListCount() const;
    int ListIndex() const;
    void SetListIndex(int index);
    QString Text() const { return List(ListIndex()); }

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;
    void showEvent(QShowEvent* event) override;
    // Click is the user's choice of a line, raised by the choice itself.
    bool ClickOnRelease() const override { return false; }

private:
    // The list view, made on first need with the kept lines, current line and place.
    QListWidget* View();
    QListWidget* list_ = nullptr;
    KeptLines kept_;
    bool byCode_ = false;
};

namespace ComboStyle {
constexpr int DropDownCombo = 0;
constexpr int DropDownList = 2;
}  // namespace ComboStyle

// A drop-down list, with or without an editable text. A selection made by code raises no event.
// The combo box inside is made when the control is first shown or dropped down. Until then the control
// keeps its items, current item and edited text itself, under the combo box's own rules.
class ComboBox : public Control {
public:
    ComboBox(const QString& name, int style = ComboStyle::DropDownCombo);

    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const;
    void SetListIndex(int index);
    QString Text() const;
    void SetText(const QString& text);
    // Opens the list, as a click on its arrow does.
    void DropDown();

    Handler Change;  // the user edited the text
    // A key released while the combo has the focus.
    std::function<void(int keyCode, int shift)> KeyUp;

protected:
    void ApplyGeometry() override;
    void AppearanceChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Click is the user's choice of an item, raised by the choice itself.
    bool ClickOnRelease() const override { return false; }

private:
    // The combo box, made on first need with the kept items, current item, text and place.
    QComboBox* Combo();
    bool Editable() const { return style_ == ComboStyle::DropDownCombo; }
    // The kept current item and, in an editable combo, the text shown for it.
    void KeepCurrent(int index);
    int style_;
    QComboBox* combo_ = nullptr;
    KeptLines kept_;
    QString text_;  // the edited text of an editable combo
    bool byCode_ = false;
};

}  // namespace platform
