#pragma once

// The walk over the layout table that builds a window's controls, shared by
// the calculator window and the start-up baseline.

#include "calculator/window/layout_table.h"
#include "calculator/window/qt_text.h"

#include <QFont>
#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

namespace skarvel {

inline QFont FontOf(FontRole role)
{
    const FontDesign& design = DesignOf(role);
    QFont font(ToQString(design.family));
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    return font;
}

// Every control of the table with its row's name, in the table's order.
using ControlsByName = std::vector<std::pair<std::string_view, QWidget*>>;

// Builds the table's controls in its order, each inside its parent (the form
// for a row without one) and named by its row; create(row, parent) makes the
// control of one row.
template <class Create> ControlsByName BuildControls(QWidget& form, Create&& create)
{
    ControlsByName controls;
    controls.reserve(CalculatorLayout.size());
    for (const ControlRow& row : CalculatorLayout) {
        // The table's check makes every parent an earlier row.
        QWidget* const parent =
            row.parent.empty() ? &form : controls[RowOf(CalculatorLayout, row.parent)].second;
        QWidget* const control = create(row, parent);
        control->setObjectName(ToQString(row.name));
        controls.emplace_back(row.name, control);
    }
    return controls;
}

} // namespace skarvel
