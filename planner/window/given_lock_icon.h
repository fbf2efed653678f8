#pragma once

#include <QIcon>

class QPalette;

namespace skarvel::planner {

// A padlock drawn in the palette's colours: shut and filled for a given value
// (the icon's On state), open and hollow for a computed one (Off), so that
// the two givens stand out from the other fields at a glance.
QIcon GivenLockIcon(const QPalette& palette, int size);

} // namespace skarvel::planner
