#pragma once

#include "planner/model/plan.h"
#include "planner/model/problem.h"

#include <vector>

namespace skarvel::planner {

// Every value of the input that cannot be used, on its own or with the other
// given one; the room's ends are checked against f once it is known.
void CheckInput(const PlanInput& input, std::vector<Problem>& problems);

} // namespace skarvel::planner
