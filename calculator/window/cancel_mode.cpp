/*
 * Sends the mouse holder a synchronous event, its type registered once on first use, then checks
 * the grab again.
 */
#include "calculator/window/cancel_mode.h"

#include <QCoreApplication>
#include <QWidget>

namespace skarvel {

QEvent::Type CancelModeEvent()
{
    static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

void EnterCancelMode()
{
    QWidget* const grabber = QWidget::mouseGrabber();
    if (grabber == nullptr)
        return;
    QEvent cancel(CancelModeEvent());
    QCoreApplication::sendEvent(grabber, &cancel);
    // The handler may already have released the mouse itself.
    if (QWidget::mouseGrabber() == grabber)
        grabber->releaseMouse();
}

} // namespace skarvel
