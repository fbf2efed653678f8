#include "planner/window/length_units.h"

#include <QCoreApplication>

namespace skarvel::planner {
const UnitRow& RowOf(UnitChoice choice)
{
    return UnitRows[static_cast<std::size_t>(choice)];
}

QString UnitSymbol(UnitChoice choice)
{
    return QCoreApplication::translate("PlannerUnits", RowOf(choice).symbol);
}

LengthUnit LengthUnitOf(UnitChoice choice)
{
    const UnitRow& row = RowOf(choice);
    return {row.centimetres, UnitSymbol(choice), row.decimals};
}

} // namespace skarvel::planner
