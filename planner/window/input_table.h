#pragma once

#include "planner/model/field.h"
#include "planner/model/field_table.h"
#include "planner/words/form_words.h"

#include <array>

// How the form shows every quantity of the field table
// (planner/model/field_table.h); its words are planner/words/form_words.h's.
// The form builds its rows group by group in the field table's order.
namespace skarvel::planner {

// How a field's number is shown and what it means inside.
enum class UnitKind : unsigned char {
    // The panel diagonal, in centimetres or inches by its own choice.
    PanelLength,
    // A length in the window's unit.
    Length,
    // "4:3" or any w:h.
    Aspect,
    // UnitOf gives this for Kind::Count, and UnitTextOf shows it as a translatable "px".
    Pixels,
    // A plain number (magnification, f-number, screen gain).
    Plain,
    // Typed in per cent, a fraction inside.
    Percent,
    // Shown as "lm" through translation, whereas the per cent sign is a fixed text.
    Lumens,
    // Given for Kind::Luminance and shown as "cd/m²", also through translation.
    CandelaPerSquareMetre,
};

// The form's fields in reading order: group by group.
inline constexpr std::array<Field, QuantityCount> FormOrder = ShownOrder();

// How the field's number is shown: the field table's kind, and the panel
// diagonal's own choice of centimetres or inches.
constexpr UnitKind UnitOf(Field field)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a Kind is added. Where a new kind needs a new UnitKind, UnitTextOf needs a case for it
    // as well.
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        // The one place where the field itself matters and not just its kind. The panel diagonal
        // keeps its own unit when the window's unit changes, while other lengths follow the
        // window's unit.
        return field == Field::PanelDiagonal ? UnitKind::PanelLength : UnitKind::Length;
    case Kind::Number:
        // Leads to an empty unit text, so nothing is shown beside the number.
        return UnitKind::Plain;
    case Kind::Fraction:
        // The number in the field is a hundred times the value inside: a transmission typed as 50
        // stands for 0.5. Initial texts are in the typed form, which is why the table holds "50"
        // and not "0.5".
        return UnitKind::Percent;
    case Kind::Count:
        // Every count is taken to be one of pixels. A count of something else would also be shown
        // with "px" unless it gets a case of its own, as the panel diagonal has among the lengths.
        return UnitKind::Pixels;
    case Kind::Aspect:
        // Kept apart from Plain, though neither has a unit text, because its value is written as a
        // ratio such as "4:3" and not as a single number.
        return UnitKind::Aspect;
    case Kind::Lumens:
        return UnitKind::Lumens;
    case Kind::Luminance:
        return UnitKind::CandelaPerSquareMetre;
    // Typed as text: "arc" or "led", and mirrors as Z:ANGLE:REFLECTANCE with
    // ";" between them.
    case Kind::Choice:
    // Plain here means just that no unit is shown; it does not say that the text can be read as a
    // number.
    case Kind::MirrorList:
        return UnitKind::Plain;
    }
    // Gives a result for a kind without a case above; such a field would appear without a unit.
    return UnitKind::Plain;
}

} // namespace skarvel::planner
