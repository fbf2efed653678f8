#pragma once

#include "planner/window/input_table.h"
#include "planner/window/length_units.h"

#include <QString>

namespace skarvel::planner {

// The unit shown beside a field, in the user's language; empty for none.
QString UnitTextOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit);

} // namespace skarvel::planner
