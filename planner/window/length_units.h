#pragma once

#include "planner/texts/length_unit.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

// The length units the window offers: one choice for all its lengths, and the
// panel diagonal's own choice of centimetres or inches.
namespace skarvel::planner {

enum class UnitChoice : unsigned char { Millimetre, Centimetre, Metre, Inch };

inline constexpr std::size_t UnitChoiceCount = static_cast<std::size_t>(UnitChoice::Inch) + 1;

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

inline constexpr std::array<UnitRow, UnitChoiceCount> UnitRows = {{
    {UnitChoice::Millimetre, QT_TRANSLATE_NOOP("PlannerUnits", "mm"), 0.1, 1, "mm"},
    {UnitChoice::Centimetre, QT_TRANSLATE_NOOP("PlannerUnits", "cm"), 1.0, 2, "cm"},
    {UnitChoice::Metre, QT_TRANSLATE_NOOP("PlannerUnits", "m"), 100.0, 4, "m"},
    {UnitChoice::Inch, QT_TRANSLATE_NOOP("PlannerUnits", "in"), 2.54, 2, "in"},
}};

// RowOf looks a unit up by its place: a row left out or out of place would
// give another unit's (or a zeroed) row.
static_assert(
    [] {
        for (std::size_t index = 0; index < UnitChoiceCount; ++index) {
            if (static_cast<std::size_t>(UnitRows[index].choice) != index ||
                UnitRows[index].symbol == nullptr)
                return false;
        }
        return true;
    }(),
    "UnitRows holds one row per unit, in the order of UnitChoice");

const UnitRow& RowOf(UnitChoice choice);

// The symbol in the user's language.
QString UnitSymbol(UnitChoice choice);

// The unit as the texts and drawings write lengths in it.
LengthUnit LengthUnitOf(UnitChoice choice);

} // namespace skarvel::planner
