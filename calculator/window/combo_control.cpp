#include "calculator/window/combo_control.h"

#include "calculator/window/plain_key.h"
#include "calculator/window/qt_text.h"
#include "common/delivery.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace skarvel {

ComboControl::ComboControl(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    QLineEdit* const field = lineEdit();
    field->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Any length: Qt would cut every text at 32767 characters.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Qt would pick an item on its own when editing ends with a text that
    // matches one; the field's text alone never selects an item here.
    disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    disconnect(field, &QLineEdit::returnPressed, this, nullptr);
    // Every change of the field's text that we did not make ourselves: the
    // user's, and any from outside our code.
    connect(field, &QLineEdit::textChanged, this, [this] {
        Deliver([this] {
            if (!writing_)
                itemIndex_ = -1;
        });
    });
    // A choice in the list comes here (keys and wheel are handled below), and
    // so does an item chosen from outside our code.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        Deliver([this, index] {
            if (!writing_ && index >= 0)
                itemIndex_ = index;
        });
    });
    connect(this, &QComboBox::activated, this,
            [this](int index) { Deliver([this, index] { Select(index); }); });
}

void ComboControl::SetItems(std::span<const std::string_view> items)
{
    const QScopedValueRollback ours(writing_, true);
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string_view item : items)
        addItem(ToQString(item));
    itemIndex_ = -1;
}

void ComboControl::SetStartText(std::string_view text)
{
    const QScopedValueRollback ours(writing_, true);
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    lineEdit()->setText(ToQString(text));
    itemIndex_ = -1;
}

void ComboControl::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        itemIndex_ = -1;
        return;
    }
    Select(index);
}

std::string ComboControl::Text() const
{
    return lineEdit()->text().toStdString();
}

void ComboControl::Select(int index)
{
    const QScopedValueRollback ours(writing_, true);
    itemIndex_ = index;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    lineEdit()->setText(itemText(index));
    lineEdit()->selectAll();
}

void ComboControl::Step(int items)
{
    if (count() == 0)
        return;
    Select(itemIndex_ < 0 ? 0 : std::clamp(itemIndex_ + items, 0, count() - 1));
}

bool ComboControl::Complete(const QString& typed)
{
    QLineEdit* const field = lineEdit();
    field->setContextMenuPolicy(Qt::DefaultContextMenu);
    const QString before =
        field->hasSelectedText() ? field->text().left(field->selectionStart()) : field->text();
    const QString wanted = before + typed;
    for (int index = 0; index < count(); ++index) {
        const QString item = itemText(index);
        if (!item.startsWith(wanted, Qt::CaseInsensitive))
            continue;
        Select(index);
        // The typed characters stay as typed; the rest of the item is selected.
        const QScopedValueRollback ours(writing_, true);
        field->setText(wanted + item.mid(wanted.size()));
        field->setSelection(static_cast<int>(wanted.size()), static_cast<int>(item.size() - wanted.size()));
        return true;
    }
    return false;
}

void ComboControl::keyPressEvent(QKeyEvent* event)
{
    Deliver([this, event] {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool plain = IsPlainKey(modifiers);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            if (plain) {
                Step(-1);
                return;
            }
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            if (plain) {
                Step(1);
                return;
            }
            break;
        case Qt::Key_Backspace:
            itemIndex_ = -1;
            break;
        default:
            if (plain && event->text().size() == 1 && event->text().at(0).isPrint() &&
                Complete(event->text()))
                return;
            break;
        }
        QComboBox::keyPressEvent(event);
    });
}

void ComboControl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    const int notches = wheel_.Add(delta);
    if (notches != 0)
        Deliver([this, notches] { Step(-notches); });
}

} // namespace skarvel
