#pragma once

#include "planner/model/plan.h"

#include <nlohmann/json.hpp>

// What the page's side view and chart draw, from the model's figures, so
// that the page's script scales and places but computes no optics.
namespace skarvel::planner::web {

// In centimetres: {"side": the heights drawn (panel, lens, screen: the panel
// and the picture as they are with a panel, otherwise a nominal panel; the
// lens with its aperture f/N with an f-number); "chart": the lens-to-screen distances plotted with, at each,
// the picture diagonal (the magnification without a panel) and the panel's distance from the lens, the room,
// and the three axes' scales in the given unit}.
nlohmann::json DrawingJson(const PlanInput& input, const Solution& solution, double unitCentimetres);

} // namespace skarvel::planner::web
