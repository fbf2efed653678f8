#pragma once

#include "planner/model/plan.h"
#include "planner/model/problem.h"

#include <optional>

namespace skarvel::planner {

// Runs the light engine on a solution whose other groups are added, when
// any of its inputs is given: its figures go into the solution, its lumens
// into the light result. The problem when the solved throw refuses an input
// (a pupil at or behind the panel, a mirror beyond the screen or turned past
// the beam's edge).
std::optional<Problem> AddLightEngine(const PlanInput& input, Solution& solution);

} // namespace skarvel::planner
