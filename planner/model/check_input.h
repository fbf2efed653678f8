#pragma once

#include "planner/model/lens.h"
#include "planner/model/plan.h"
#include "planner/model/problem.h"

#include <optional>
#include <vector>

namespace skarvel::planner {

// Every value of the input that cannot be used, on its own or with the other
// given one; the room's ends are checked against f once it is known. A
// measured or prescribed lens (planner/model/described_lens.h) gives f
// itself, so one geometric value is given beside it: described is that lens,
// none when it is at fault (its faults are the describer's).
void CheckInput(const PlanInput& input, const std::optional<Lens>& described, std::vector<Problem>& problems);

} // namespace skarvel::planner
