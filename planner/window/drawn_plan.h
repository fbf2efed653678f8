#pragma once

#include "planner/model/plan.h"
#include "planner/texts/length_unit.h"

#include <QLocale>
#include <QString>

#include <optional>

// What the side view, the chart and the report draw: one solution of the
// model together with the inputs that shape the drawing.
namespace skarvel::planner {

struct DrawnPlan {
    Solution solution;
    // Without it the picture has no size; the side view then draws the panel
    // at a nominal height and the chart plots the magnification.
    std::optional<double> panelDiagonal;
    Aspect aspect;
    // The lens is drawn with its aperture f/N when the f-number is known.
    std::optional<double> fNumber;
    std::optional<Room> room;
};

// A length in the unit and the locale's number format, with the unit's symbol.
QString LengthText(double centimetres, const LengthUnit& unit, const QLocale& locale);

// A plain number in the locale's format.
QString NumberText(double value, int decimals, const QLocale& locale);

} // namespace skarvel::planner
