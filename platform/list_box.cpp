#include "platform/list_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace platform {

namespace {
// Runs a change made by code with the control's user events muted.
template <class F>
void ByCode(bool& flag, F&& change) {
    const bool before = flag;
    flag = true;
    change();
    flag = before;
}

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

ListBox::ListBox(const QString& name) : Control(name), list_(new QListWidget(this)) {
    list_->setObjectName(name + "_list");
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusProxy(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!byCode_ && Click) Click();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick) DblClick();
    });
    ForwardMouseEventsOf(list_->viewport());
    AppearanceChanged();
}

void ListBox::AddItem(const QString& item) {
    ByCode(byCode_, [&] { list_->addItem(item); });
}

void ListBox::AddItems(const QStringList& items) {
    ByCode(byCode_, [&] { list_->addItems(items); });
}

void ListBox::RemoveItem(int index) {
    ByCode(byCode_, [&] { std::unique_ptr<QListWidgetItem> gone(list_->takeItem(index)); });
}

void ListBox::Clear() {
    ByCode(byCode_, [&] { list_->clear(); });
}

QString ListBox::List(int index) const {
    const QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::SetList(int index, const QString& item) {
    if (QListWidgetItem* it = list_->item(index)) it->setText(item);
}

int ListBox::ListCount() const {
    return list_->count();
}
int ListBox::ListIndex() const {
    return list_->currentRow();
}

void ListBox::SetListIndex(int index) {
    ByCode(byCode_, [&] { list_->setCurrentRow(index); });
}

void ListBox::ApplyGeometry() {
    Control::ApplyGeometry();
    list_->setGeometry(rect());
}

void ListBox::AppearanceChanged() {
    ApplyColours(list_, BackColor(), ForeColor(), font());
}

ComboBox::ComboBox(const QString& name, int style) : Control(name), combo_(new QComboBox(this)) {
    combo_->setObjectName(name + "_combo");
    combo_->setEditable(style == ComboStyle::DropDownCombo);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    SetBackColor(SystemColour::WindowBackground);
    SetForeColor(SystemColour::WindowText);
    setFocusProxy(combo_);
    // Only the user's choice raises Click.
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!byCode_ && Click) Click();
    });
    if (combo_->lineEdit()) {
        connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (!byCode_ && Change) Change();
        });
        ForwardMouseEventsOf(combo_->lineEdit());
    }
    ForwardMouseEventsOf(combo_);
    AppearanceChanged();
}

void ComboBox::AddItem(const QString& item) {
    ByCode(byCode_, [&] {
        const QString text = Text();
        combo_->addItem(item);
        if (combo_->isEditable())
            combo_->setEditText(text);
        else if (combo_->count() == 1)
            combo_->setCurrentIndex(-1);
    });
}

void ComboBox::RemoveItem(int index) {
    ByCode(byCode_, [&] { combo_->removeItem(index); });
}

void ComboBox::Clear() {
    ByCode(byCode_, [&] {
        combo_->clear();
        if (combo_->isEditable()) combo_->setEditText(QString());
    });
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}
int ComboBox::ListCount() const {
    return combo_->count();
}
int ComboBox::ListIndex() const {
    return combo_->currentIndex();
}
void ComboBox::SetListIndex(int index) {
    ByCode(byCode_, [&] { combo_->setCurrentIndex(index); });
}
QString ComboBox::Text() const {
    return combo_->currentText();
}

void ComboBox::SetText(const QString& text) {
    ByCode(byCode_, [&] {
        if (combo_->isEditable()) {
            combo_->setEditText(text);
        } else {
            combo_->setCurrentIndex(combo_->findText(text));
        }
    });
}

void ComboBox::DropDown() {
    combo_->showPopup();
}

void ComboBox::ApplyGeometry() {
    Control::ApplyGeometry();
    combo_->setGeometry(rect());
}

void ComboBox::AppearanceChanged() {
    ApplyColours(combo_, BackColor(), ForeColor(), font());
    // The opened list is a window of its own, which takes neither the palette nor the font from the box:
    // it gets them here, and plain list items, since some styles draw it as a grey menu.
    QAbstractItemView* list = combo_->view();
    if (combo_->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    ApplyColours(list, BackColor(), ForeColor(), font());
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, ToQColor(BackColor()));
    pal.setColor(QPalette::WindowText, ToQColor(ForeColor()));
    list->setPalette(pal);
    list->viewport()->setPalette(pal);
    list->setAutoFillBackground(true);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The edit field hands its focus to the combo, so its keys arrive there.
    if (event->type() == QEvent::KeyRelease && KeyUp &&
        (watched == combo_ || watched == combo_->lineEdit())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        const int shift = (mods & Qt::ShiftModifier ? ShiftMask : 0) |
                          (mods & Qt::ControlModifier ? CtrlMask : 0) |
                          (mods & Qt::AltModifier ? AltMask : 0);
        KeyUp(key->key(), shift);
    }
    return Control::eventFilter(watched, event);
}

}  // namespace platform
