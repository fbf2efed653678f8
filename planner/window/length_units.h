#pragma once

#include "planner/output/unit_choice.h"
#include "planner/texts/length_unit.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>

// The window's words for the length units of planner/output/unit_choice.h.
namespace skarvel::planner {

// The symbol shown beside a field, translated ("in" is "Zoll" in German),
// indexed by UnitChoice.
inline constexpr std::array<const char*, UnitChoiceCount> UnitSymbols = {
    QT_TRANSLATE_NOOP("PlannerUnits", "mm"),
    QT_TRANSLATE_NOOP("PlannerUnits", "cm"),
    QT_TRANSLATE_NOOP("PlannerUnits", "m"),
    QT_TRANSLATE_NOOP("PlannerUnits", "in"),
};
static_assert(std::find(UnitSymbols.begin(), UnitSymbols.end(), nullptr) == UnitSymbols.end(),
              "UnitSymbols holds one symbol per unit");

// The symbol in the user's language.
QString UnitSymbol(UnitChoice choice);

// The unit as the texts and drawings write lengths in it.
LengthUnit LengthUnitOf(UnitChoice choice);

} // namespace skarvel::planner
