/*
 * Runs a list box and a combo box that each live in two states. Before the inner Qt widget exists,
 * the lines, the current index and a combo's edited text sit in plain members; afterwards the
 * widget alone holds them, and the methods test its pointer to pick the side. View() and Combo()
 * make the switch once, on first show or drop-down, copying the kept state into the widget and
 * then clearing it. Changes made by code run inside ByCode, whose flag the signal handlers read,
 * so that Click and Change stay with the user.
 */
#include "platform/list_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>

#include "platform/inner_widget.h"

namespace platform {

namespace {
// Runs a change made by code with the control's user events muted.
template <class F>
void ByCode(bool& flag, F&& change) {
    // The earlier value is put back rather than false, so a nested call leaves the outer change
    // still muted.
    const bool before = flag;
    flag = true;
    change();
    flag = before;
}

// Sets the colour pair of lists and entry fields and the pair of buttons as well, since a combo
// without an edit field may be drawn like a button.
void ApplyColours(QWidget* inner, Colour back, Colour fore, const QFont& font) {
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Base, ToQColor(back));
    pal.setColor(QPalette::Button, ToQColor(back));
    pal.setColor(QPalette::Text, ToQColor(fore));
    pal.setColor(QPalette::ButtonText, ToQColor(fore));
    inner->setPalette(pal);
    inner->setFont(font);
}
}  // namespace

QString KeptLines::At(int index) const {
    return index >= 0 && index < items.size() ? items[index] : QString();
}

void KeptLines::SetCurrent(int index) {
    current = index >= 0 && index < items.size() ? index : -1;
}

bool KeptLines::Remove(int index) {
    if (index < 0 || index >= items.size()) return false;
    items.removeAt(index);
    const bool moved = index <= current;
    if (index < current) {
        --current;
    } else if (index == current) {
        // The list is already shorter here: taking the last of three lines gives min(2, 1) = 1,
        // and taking the only line gives min(0, -1) = -1, none current.
        current = std::min(index, int(items.size()) - 1);
    }
    return moved;
}

void KeptLines::Clear() {
    items.clear();
    current = -1;
}

ListBox::ListBox(const QString& name) : Control(name) {
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
}

QListWidget* ListBox::View() {
    if (list_) return list_;
    list_ = MakeInnerWidget<QListWidget>(*this);
    list_->setObjectName(objectName() + "_list");
    ByCode(byCode_, [&] {
        list_->addItems(kept_.items);
        list_->setCurrentRow(kept_.current);
    });
    // The view holds the lines from here on, and the other methods read it as soon as list_ is
    // set; a kept copy would only go stale.
    kept_.Clear();
    // A choice selects a line; the list getting the focus only makes its first line current, which is
    // no choice.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // A selection that has just become empty is no choice either.
        if (!byCode_ && Click && !list_->selectedItems().isEmpty()) Click();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick) DblClick();
    });
    // A Qt item view receives the mouse on its viewport, not on the view itself.
    ForwardMouseEventsOf(list_->viewport());
    // Colours and font set earlier had no view to go to, so they are applied now.
    AppearanceChanged();
    // Qt keeps a child made under an already visible parent hidden until it is shown itself.
    if (isVisible()) list_->show();
    return list_;
}

void ListBox::showEvent(QShowEvent* event) {
    View();
    Control::showEvent(event);
}

void ListBox::AddItem(const QString& item) {
    if (!list_) {
        kept_.items.append(item);
        return;
    }
    ByCode(byCode_, [&] { list_->addItem(item); });
}

void ListBox::AddItems(const QStringList& items) {
    if (!list_) {
        kept_.items.append(items);
        return;
    }
    ByCode(byCode_, [&] { list_->addItems(items); });
}

void ListBox::RemoveItem(int index) {
    if (!list_) {
        kept_.Remove(index);
        return;
    }
    // takeItem hands the item over to the caller, so the pointer deletes it; for a row beyond the
    // list it is null and nothing happens.
    ByCode(byCode_, [&] { std::unique_ptr<QListWidgetItem> gone(list_->takeItem(index)); });
}

void ListBox::Clear() {
    if (!list_) {
        kept_.Clear();
        return;
    }
    ByCode(byCode_, [&] { list_->clear(); });
}

QString ListBox::List(int index) const {
    if (!list_) return kept_.At(index);
    const QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::SetList(int index, const QString& item) {
    if (!list_) {
        if (index >= 0 && index < kept_.items.size()) kept_.items[index] = item;
        return;
    }
    // A new text leaves the selection as it is, so there is no event to mute.
    if (QListWidgetItem* it = list_->item(index)) it->setText(item);
}

int ListBox::ListCount() const {
    return list_ ? list_->count() : int(kept_.items.size());
}
int ListBox::ListIndex() const {
    return list_ ? list_->currentRow() : kept_.current;
}

void ListBox::SetListIndex(int index) {
    if (!list_) {
        kept_.SetCurrent(index);
        return;
    }
    ByCode(byCode_, [&] { list_->setCurrentRow(index); });
}

void ListBox::ApplyGeometry() {
    Control::ApplyGeometry();
    // A list not yet made needs no placing: MakeInnerWidget gives it the control's area.
    if (list_) list_->setGeometry(rect());
}

void ListBox::AppearanceChanged() {
    if (list_) ApplyColours(list_, BackColor(), ForeColor(), font());
}

ComboBox::ComboBox(const QString& name, int style) : Control(name), style_(style) {
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
}

QComboBox* ComboBox::Combo() {
    if (combo_) return combo_;
    combo_ = MakeInnerWidget<QComboBox>(*this);
    combo_->setObjectName(objectName() + "_combo");
    combo_->setEditable(Editable());
    combo_->setInsertPolicy(QComboBox::NoInsert);
    ByCode(byCode_, [&] {
        combo_->addItems(kept_.items);
        // Adding items makes Qt choose the first one, so the kept index is set after them, even
        // when it is -1.
        combo_->setCurrentIndex(kept_.current);
        // Setting the index rewrites the edit field, so the kept text must come last.
        if (Editable()) combo_->setEditText(text_);
    });
    kept_.Clear();
    text_.clear();
    // Only the user's choice raises Click.
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!byCode_ && Click) Click();
    });
    // A drop-down list has no line edit. textEdited reports the user's edits, not a text set with
    // setEditText.
    if (combo_->lineEdit()) {
        connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (!byCode_ && Change) Change();
        });
        ForwardMouseEventsOf(combo_->lineEdit());
    }
    ForwardMouseEventsOf(combo_);
    AppearanceChanged();
    if (isVisible()) combo_->show();
    return combo_;
}

void ComboBox::showEvent(QShowEvent* event) {
    Combo();
    Control::showEvent(event);
}

// With three items, index 5 leaves current at -1 and an editable combo's text empty. A drop-down
// list stores no text here: Text() looks up its current item.
void ComboBox::KeepCurrent(int index) {
    kept_.SetCurrent(index);
    // An editable combo shows the text of the item that becomes current, and none for no item.
    if (Editable()) text_ = kept_.At(kept_.current);
}

void ComboBox::AddItem(const QString& item) {
    if (!combo_) {
        kept_.items.append(item);
        // The first item becomes current in an editable combo, which keeps the text it shows.
        if (Editable() && kept_.items.size() == 1) kept_.current = 0;
        return;
    }
    ByCode(byCode_, [&] {
        // Qt makes the first item added to an empty combo current. An editable combo then gets
        // back the text it showed, and a drop-down list goes back to no current item.
        const QString text = Text();
        combo_->addItem(item);
        if (combo_->isEditable())
            combo_->setEditText(text);
        else if (combo_->count() == 1)
            combo_->setCurrentIndex(-1);
    });
}

void ComboBox::RemoveItem(int index) {
    if (!combo_) {
        // The text follows the current item only when that item moves or goes.
        if (kept_.Remove(index)) KeepCurrent(kept_.current);
        return;
    }
    ByCode(byCode_, [&] { combo_->removeItem(index); });
}

void ComboBox::Clear() {
    if (!combo_) {
        kept_.Clear();
        text_.clear();
        return;
    }
    ByCode(byCode_, [&] {
        combo_->clear();
        // A combo with a text but no items has nothing to remove, so the text is emptied in a step
        // of its own.
        if (combo_->isEditable()) combo_->setEditText(QString());
    });
}

QString ComboBox::List(int index) const {
    if (!combo_) return kept_.At(index);
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}
int ComboBox::ListCount() const {
    return combo_ ? combo_->count() : int(kept_.items.size());
}
int ComboBox::ListIndex() const {
    return combo_ ? combo_->currentIndex() : kept_.current;
}
void ComboBox::SetListIndex(int index) {
    if (!combo_) {
        KeepCurrent(index);
        return;
    }
    ByCode(byCode_, [&] { combo_->setCurrentIndex(index); });
}
QString ComboBox::Text() const {
    if (!combo_) return Editable() ? text_ : kept_.At(kept_.current);
    return combo_->currentText();
}

void ComboBox::SetText(const QString& text) {
    if (!combo_) {
        // A drop-down list shows only its items: a text not among them leaves no item current.
        if (Editable()) {
            // The current index stays, so the text and the current item may differ.
            text_ = text;
        } else {
            // With items A, B, B, the text B gives 1, the first match, and C gives -1.
            KeepCurrent(int(kept_.items.indexOf(text)));
        }
        return;
    }
    ByCode(byCode_, [&] {
        if (combo_->isEditable()) {
            combo_->setEditText(text);
        } else {
            // findText matches the whole text and its case by default, and gives -1 for no match,
            // as indexOf does for the kept items.
            combo_->setCurrentIndex(combo_->findText(text));
        }
    });
}

void ComboBox::DropDown() {
    Combo()->showPopup();
}

void ComboBox::ApplyGeometry() {
    Control::ApplyGeometry();
    if (combo_) combo_->setGeometry(rect());
}

void ComboBox::AppearanceChanged() {
    if (!combo_) return;
    ApplyColours(combo_, BackColor(), ForeColor(), font());
    // The opened list is a window of its own, which takes neither the palette nor the font from the box:
    // it gets them here, and plain list items, since some styles draw it as a grey menu.
    QAbstractItemView* list = combo_->view();
    // The exact type test makes the swap happen once: later colour or font changes find the plain
    // delegate and make no other.
    if (combo_->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    ApplyColours(list, BackColor(), ForeColor(), font());
    // Read back after ApplyColours, so that the colours just set there stay while the window roles
    // are added.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, ToQColor(BackColor()));
    pal.setColor(QPalette::WindowText, ToQColor(ForeColor()));
    list->setPalette(pal);
    list->viewport()->setPalette(pal);
    list->setAutoFillBackground(true);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The edit field hands its focus to the combo, so its keys arrive there.
    if (event->type() == QEvent::KeyRelease && KeyUp && combo_ &&
        (watched == combo_ || watched == combo_->lineEdit())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        KeyUp(key->key(), ShiftOf(key->modifiers()));
    }
    // KeyUp only listens: the release still goes on to the base class, whose answer decides
    // whether it is filtered out.
    return Control::eventFilter(watched, event);
}

}  // namespace platform
