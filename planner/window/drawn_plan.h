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
    // The condenser's arrangement, the lamp's size and the mirrors' places,
    // which the light path is drawn with beside the solution's figures.
    LightEngineInput lightEngine;
};

// Why the input gives no plan to draw: the drawings ask for the values while
// fewer than two are given, and say that two given values have no solution.
enum class Unsolved : unsigned char { TooFewValues, NoSolution };

Unsolved UnsolvedOf(const PlanInput& input);

// A length with three significant digits at least and two decimals fewer
// than the unit's at least, for figures that are read rather than measured
// off (a guide value, a pixel): the side view and the results write the same
// figure the same way with it.
QString RoundedLengthText(double centimetres, const LengthUnit& unit, const QLocale& locale);

} // namespace skarvel::planner
