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

} // namespace skarvel::planner
