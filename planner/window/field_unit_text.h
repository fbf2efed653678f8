#pragma once

#include "planner/window/input_table.h"
#include "planner/window/length_units.h"

#include <QString>

namespace skarvel::planner {

// The unit shown beside a field, in the user's language; empty for none.
QString UnitTextOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit);

// The tooltip of a length's unit and field: the unit it is shown in, and that
// a length may be typed in another unit; empty for a field that is no length.
QString UnitToolTipOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit);

} // namespace skarvel::planner
