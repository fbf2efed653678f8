/*
 * Chooses a form field's unit text by its UnitKind and builds a length's tooltip around that same
 * text, so that the label and the tooltip name the same unit when both are given the same choices.
 */
#include "planner/window/field_unit_text.h"

#include <QCoreApplication>

namespace skarvel::planner {

// The symbols belong to the form's translation context, beside its fields.
QString UnitTextOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit)
{
    switch (UnitOf(input)) {
    // The panel diagonal has a unit choice of its own: it can read "in" while the other lengths
    // read "mm".
    case UnitKind::PanelLength:
        return UnitSymbol(panelDiagonalUnit);
    case UnitKind::Length:
        return UnitSymbol(unit);
    case UnitKind::Pixels:
        return QCoreApplication::translate("skarvel::planner::PlanForm", "px");
    case UnitKind::Percent:
        return QStringLiteral("%");
    case UnitKind::Lumens:
        return QCoreApplication::translate("skarvel::planner::PlanForm", "lm");
    case UnitKind::CandelaPerSquareMetre:
        return QCoreApplication::translate("skarvel::planner::PlanForm", "cd/m²");
    case UnitKind::Plain: {
        // The view's size is passed along because a string_view need not end in a null character.
        const std::string_view symbol = SymbolOf(FieldRowOf(input));
        return QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
    }
    // A ratio such as 4:3 has no unit, so it leaves the switch for the empty text.
    case UnitKind::Aspect:
        break;
    }
    return {};
}

} // namespace skarvel::planner

namespace skarvel::planner {

QString UnitToolTipOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit)
{
    const UnitKind kind = UnitOf(input);
    if (kind != UnitKind::Length && kind != UnitKind::PanelLength)
        return {};
    return QCoreApplication::translate("skarvel::planner::PlanForm",
                                       "In %1. A length may be typed in another unit after its number, "
                                       "such as 3.5 m, 350 mm or 12 in.")
        .arg(UnitTextOf(input, unit, panelDiagonalUnit));
}

} // namespace skarvel::planner
