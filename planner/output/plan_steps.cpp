/*
 * Solves a plan's steps in row order, stopping at the first failure.
 */
#include "planner/output/plan_steps.h"

namespace skarvel::planner {

std::optional<FailedStep> FirstFailedStep(const PlanSteps& steps)
{
    // Without a sweep, the plan itself is row 0.
    for (std::size_t row = 0; row < StepCount(steps); ++row) {
        PlanResult result = SolveStep(steps, row);
        if (!result.Solved())
            return FailedStep{row, std::move(result)};
    }
    return std::nullopt;
}

} // namespace skarvel::planner
