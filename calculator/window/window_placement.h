#pragma once

#include <QPoint>
#include <QSize>

namespace skarvel {

// Where a window's outer frame goes to stand in the middle of a screen: half
// of each (signed) difference, truncated toward zero; nothing keeps the
// window on a screen smaller than it.
QPoint CentredPosition(QSize screen, QSize outerWindow);

} // namespace skarvel
