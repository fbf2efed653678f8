#pragma once

#include "planner/model/field.h"
#include "planner/model/plan.h"
#include "planner/words/translate_noop.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// Which of the lens group's rows each description of the lens shows and puts
// into the plan, and its words in the choice ("PlannerForm" context): the
// window's lens group and the web page take them from here. The
// f-number belongs to every description; the focal length shows in each,
// typed for a thin lens and a data sheet, computed for the others.
namespace skarvel::planner {

inline constexpr std::size_t LensDescriptionCount =
    static_cast<std::size_t>(LensDescription::Prescription) + 1;

struct LensDescriptionRow {
    LensDescription description;
    const char* name;
    const char* toolTip;
    // The lens's own rows beside the focal length and the f-number.
    std::initializer_list<Field> rows;
    // The focal length follows from the other rows.
    bool givesFocalLength;
};

inline constexpr std::array<LensDescriptionRow, LensDescriptionCount> LensDescriptionRows = {{
    {LensDescription::Thin,
     QT_TRANSLATE_NOOP("PlannerForm", "Thin lens"),
     QT_TRANSLATE_NOOP("PlannerForm", "The focal length alone: the lens as one thin lens"),
     {},
     false},
    {LensDescription::DataSheet,
     QT_TRANSLATE_NOOP("PlannerForm", "Data sheet"),
     QT_TRANSLATE_NOOP("PlannerForm", "The focal length, the lens's length and its two focus distances, as a "
                                      "data sheet gives them"),
     {Field::LensLength, Field::LensPanelFocus, Field::LensScreenFocus},
     false},
    {LensDescription::Measured,
     QT_TRANSLATE_NOOP("PlannerForm", "Measured"),
     QT_TRANSLATE_NOOP("PlannerForm", "Measured with the sun, a small lamp and a ruler: the two focus "
                                      "distances, the length and the lamp's picture give the focal length"),
     {Field::LensLength, Field::LensPanelFocus, Field::LensScreenFocus, Field::LensLampDistance,
      Field::LensLampPicture},
     true},
    {LensDescription::Prescription,
     QT_TRANSLATE_NOOP("PlannerForm", "Prescription"),
     QT_TRANSLATE_NOOP(
         "PlannerForm",
         "The lens's surfaces from a prescription file: a trace gives the focal length and the rest"),
     {},
     true},
}};

constexpr const LensDescriptionRow& RowOf(LensDescription description)
{
    return LensDescriptionRows[static_cast<std::size_t>(description)];
}

static_assert(
    [] {
        for (std::size_t index = 0; index < LensDescriptionCount; ++index) {
            if (static_cast<std::size_t>(LensDescriptionRows[index].description) != index)
                return false;
        }
        return true;
    }(),
    "LensDescriptionRows holds one row per description, in the order of LensDescription");

// A row of the lens's own that some description leaves out. Iterators, not
// ranges: the web page's libc++ has no range algorithms.
constexpr bool IsDescribingRow(Field field)
{
    return std::any_of(LensDescriptionRows.begin(), LensDescriptionRows.end(),
                       [field](const LensDescriptionRow& row) {
                           return std::find(row.rows.begin(), row.rows.end(), field) != row.rows.end();
                       });
}

// Whether the description shows the field and puts its value into the plan;
// every field but the describing rows belongs to every description.
constexpr bool Describes(LensDescription description, Field field)
{
    return !IsDescribingRow(field) ||
           std::find(RowOf(description).rows.begin(), RowOf(description).rows.end(), field) !=
               RowOf(description).rows.end();
}

} // namespace skarvel::planner
