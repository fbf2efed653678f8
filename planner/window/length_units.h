#pragma once

#include "planner/texts/length_unit.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

// The length units the window offers: one choice for all its lengths, and the
// panel diagonal's own choice of centimetres or inches.
namespace skarvel::planner {

enum class UnitChoice : unsigned char { Millimetre, Centimetre, Metre, Inch };

struct UnitRow {
    UnitChoice choice;
    // The symbol shown beside a field, translated ("in" is "Zoll" in German).
    const char* symbol;
    double centimetres;
    // Decimals of a computed length: about a tenth of a millimetre.
    int decimals;
    // The unit's name in a plan file.
    std::string_view fileKey;
};

inline constexpr std::array<UnitRow, 4> UnitRows = {{
    {UnitChoice::Millimetre, QT_TRANSLATE_NOOP("PlannerUnits", "mm"), 0.1, 1, "mm"},
    {UnitChoice::Centimetre, QT_TRANSLATE_NOOP("PlannerUnits", "cm"), 1.0, 2, "cm"},
    {UnitChoice::Metre, QT_TRANSLATE_NOOP("PlannerUnits", "m"), 100.0, 4, "m"},
    {UnitChoice::Inch, QT_TRANSLATE_NOOP("PlannerUnits", "in"), 2.54, 2, "in"},
}};

const UnitRow& RowOf(UnitChoice choice);

// The symbol in the user's language.
QString UnitSymbol(UnitChoice choice);

// The unit as the texts and drawings write lengths in it.
LengthUnit LengthUnitOf(UnitChoice choice);

} // namespace skarvel::planner
