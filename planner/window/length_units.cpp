/*
 * Looks up a unit's translated symbol and joins it with the centimetre factor and decimals from
 * the unit table into a LengthUnit.
 */
#include "planner/window/length_units.h"

#include <QCoreApplication>

namespace skarvel::planner {

QString UnitSymbol(UnitChoice choice)
{
    return QCoreApplication::translate("PlannerUnits", UnitSymbols[static_cast<std::size_t>(choice)]);
}

LengthUnit LengthUnitOf(UnitChoice choice)
{
    const UnitRow& row = RowOf(choice);
    return {row.centimetres, UnitSymbol(choice), row.decimals};
}

} // namespace skarvel::planner
