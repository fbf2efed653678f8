#pragma once

#include <QIcon>

namespace skarvel {

// The program's icon: 32 x 32, 16 colours, red triangles on transparent.
QIcon ProgramIcon();

} // namespace skarvel
