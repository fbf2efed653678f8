/*
 * A push button whose ways of being pressed all end in Click, which runs the handler through
 * Deliver. Mouse and Space arrive by Qt's clicked signal, while Enter and the shortcut call Click
 * directly and so emit no signal. Arrow keys go to FocusSibling instead.
 */
#include "calculator/window/button_control.h"

#include "calculator/window/plain_key.h"
#include "common/delivery.h"

#include <QKeyEvent>
#include <QVector>

namespace skarvel {

ButtonControl::ButtonControl(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void ButtonControl::SetClickHandler(std::function<void()> handler)
{
    onClick_ = std::move(handler);
}

void ButtonControl::Click()
{
    // A button without a handler does nothing when pressed.
    if (onClick_)
        Deliver(onClick_);
}

bool ButtonControl::event(QEvent* event)
{
    // The only shortcut a button owns is the one of its "&" letter.
    if (event->type() == QEvent::Shortcut) {
        Click();
        return true;
    }
    return QPushButton::event(event);
}

void ButtonControl::keyPressEvent(QKeyEvent* event)
{
    if (!IsPlainKey(event->modifiers())) {
        QPushButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        Deliver([this] { FocusSibling(true); });
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        Deliver([this] { FocusSibling(false); });
        return;
    default:
        // Qt handles Space here and ignores letters, which lets a plain B travel on to the
        // window's keyPressEvent.
        QPushButton::keyPressEvent(event);
    }
}

void ButtonControl::FocusSibling(bool forward)
{
    // The focus chain runs through the whole window in tab order; keep the
    // controls of this button's parent that can take the focus.
    QVector<QWidget*> siblings;
    // The chain is a ring, so the walk ends on coming back to this button. With siblings A, B, C
    // and the focus on B, the list is C, A: forward takes C, backward takes A. From C it is A, B,
    // so forward goes round to A.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == parentWidget() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isEnabled() && widget->isVisibleTo(window()))
            siblings.append(widget);
    }
    if (siblings.isEmpty())
        return;
    QWidget* const target = forward ? siblings.front() : siblings.back();
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace skarvel
