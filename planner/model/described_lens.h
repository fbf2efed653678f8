#pragma once

#include "planner/model/lens.h"
#include "planner/model/plan.h"
#include "planner/model/problem.h"

#include <optional>
#include <vector>

// The lens a measurement or a prescription gives: it brings its own focal
// length, so the plan needs one geometric value beside it.
namespace skarvel::planner {

// The lens of a measured or prescribed description, or none for a thin lens
// or first-order data (whose f is a given) and for a description at fault,
// whose faults are added to problems. Values the description gives itself
// (the focal length; beside a prescription the length and focus distances
// too) are refused when given as well, each naming what it says twice.
std::optional<Lens> DescribedLens(const PlanInput& input, std::vector<Problem>& problems);

} // namespace skarvel::planner
