#pragma once

#include <QEvent>

namespace skarvel {

// Sent to the control that holds the mouse before an error is reported, so
// that no drag stays in progress while a box is open.
QEvent::Type CancelModeEvent();

// Ends any drag: the control holding the mouse is told, then let go of.
void EnterCancelMode();

} // namespace skarvel
