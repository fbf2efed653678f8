#pragma once

#include "planner/model/plan.h"
#include "planner/texts/length_unit.h"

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

} // namespace skarvel::planner
