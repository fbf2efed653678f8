#include "calculator/window/edit_control.h"

#include "common/delivery.h"
#include "common/qt_text.h"

#include <limits>

namespace skarvel {

EditControl::EditControl(QWidget* parent) : QLineEdit(parent)
{
    // Any length: Qt would cut every text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged comes once for every change, whoever makes it, but also for
    // a user's edit that leaves the text as it was (typing "x" over "x").
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == knownText_)
            return;
        knownText_ = text;
        RunChangeHandler();
    });
}

std::string EditControl::Text() const
{
    return text().toStdString();
}

void EditControl::SetText(std::string_view text)
{
    const QString replacement = ToQString(text);
    if (replacement != this->text())
        setText(replacement); // runs the change handler through textChanged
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
