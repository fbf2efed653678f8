#include "calculator/window/edit_control.h"

#include "common/delivery.h"
#include "common/qt_text.h"

#include <QSignalBlocker>

#include <limits>

namespace skarvel {

EditControl::EditControl(QWidget* parent) : QLineEdit(parent)
{
    // Any length: Qt would cut every text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // textEdited comes for user changes only, once per change, never for setText.
    connect(this, &QLineEdit::textEdited, this, [this] { RunChangeHandler(); });
}

std::string EditControl::Text() const
{
    return text().toStdString();
}

void EditControl::SetText(std::string_view text)
{
    const QString replacement = ToQString(text);
    if (replacement == this->text())
        return;
    {
        const QSignalBlocker quiet(this);
        setText(replacement);
    }
    RunChangeHandler();
}

void EditControl::SetChangeHandler(std::function<void()> handler)
{
    onChange_ = std::move(handler);
}

void EditControl::RunChangeHandler()
{
    if (onChange_)
        Deliver(onChange_);
}

} // namespace skarvel
