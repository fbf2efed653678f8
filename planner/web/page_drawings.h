#pragma once

#include "planner/model/plan.h"
#include "planner/output/unit_choice.h"

#include <nlohmann/json.hpp>

// What the page's side view and chart draw, from the model's figures, so
// that the page's script scales and places but computes no optics.
namespace skarvel::planner::web {

// In centimetres: {"side": the window's side view's figures
// (planner/output/side_view_geometry.h): the heights drawn (panel, lens,
// screen), the glasses, H and H', F and F', the screen, whether the lens is
// thick, the stretch drawn, the light path with its mirrors and where it
// ends drawn alone, the keystone's widths and height with a tilt, and the
// notes below the drawing as sentences in the window's words; "chart": the
// lens-to-screen distances plotted with, at each, the picture diagonal (the
// magnification without a panel) and the panel's distance from the lens, the
// room, and the three axes' scales in the given unit}.
nlohmann::json DrawingJson(const PlanInput& input, const Solution& solution, UnitChoice unit);

} // namespace skarvel::planner::web
