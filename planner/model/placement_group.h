#pragma once

#include "planner/model/plan.h"
#include "planner/model/problem.h"

#include <optional>

namespace skarvel::planner {

// Adds where the panel sits against the lens's axis: the coverage, with the
// panel's shift or the lens's image circle, and the keystone of a tilted
// projector with the level one that raises its picture by a shift. Both need
// the panel (checked with the input). A tilt too steep, or one that makes an
// edge of the picture miss the screen, is the problem returned.
std::optional<Problem> AddPlacement(const PlanInput& input, Solution& solution);

} // namespace skarvel::planner
