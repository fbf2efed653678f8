/*
 * Indexes the unit table by enum value: Inch reads row 3.
 */
#include "planner/output/unit_choice.h"

namespace skarvel::planner {

const UnitRow& RowOf(UnitChoice choice)
{
    return UnitRows[static_cast<std::size_t>(choice)];
}

} // namespace skarvel::planner
