#pragma once

#include "planner/model/plan.h"

#include <optional>

// What the side view, the chart and the report draw, in the window and on
// the web page: one solution of the model together with the inputs that
// shape the drawing.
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

} // namespace skarvel::planner
