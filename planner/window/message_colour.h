#pragma once

#include <QColor>

namespace skarvel::planner {

// The form's messages of what is wrong: a red that reads on light and dark
// backgrounds alike.
inline const QColor MessageColour(0xc0, 0x1c, 0x28);

} // namespace skarvel::planner
