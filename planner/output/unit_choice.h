#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The length units a plan may be shown in: one choice for all its lengths,
// and the panel diagonal's own choice of centimetres or inches.
namespace skarvel::planner {

enum class UnitChoice : unsigned char { Millimetre, Centimetre, Metre, Inch };

inline constexpr std::size_t UnitChoiceCount = static_cast<std::size_t>(UnitChoice::Inch) + 1;

struct UnitRow {
    UnitChoice choice;
    double centimetres;
    // Decimals of a computed length: about a tenth of a millimetre.
    int decimals;
    // The unit's name in a plan file.
    std::string_view fileKey;
};

inline constexpr std::array<UnitRow, UnitChoiceCount> UnitRows = {{
    {UnitChoice::Millimetre, 0.1, 1, "mm"},
    {UnitChoice::Centimetre, 1.0, 2, "cm"},
    {UnitChoice::Metre, 100.0, 4, "m"},
    {UnitChoice::Inch, 2.54, 2, "in"},
}};

// RowOf looks a unit up by its place: a row left out or out of place would
// give another unit's (or a zeroed) row.
static_assert(
    [] {
        for (std::size_t index = 0; index < UnitChoiceCount; ++index) {
            if (static_cast<std::size_t>(UnitRows[index].choice) != index || UnitRows[index].fileKey.empty())
                return false;
        }
        return true;
    }(),
    "UnitRows holds one row per unit, in the order of UnitChoice");

const UnitRow& RowOf(UnitChoice choice);

} // namespace skarvel::planner
