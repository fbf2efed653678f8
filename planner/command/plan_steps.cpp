/*
 * Solves the steps in order and returns the first unsolved one with its row, or nothing if all
 * succeed.
 */
#include "planner/command/plan_steps.h"

namespace skarvel::planner {

std::optional<FailedStep> FirstFailedStep(const Request& request)
{
    for (std::size_t row = 0; row < StepCount(request); ++row) {
        PlanResult result = SolveStep(request, row);
        if (!result.Solved())
            return FailedStep{row, std::move(result)};
    }
    return std::nullopt;
}

} // namespace skarvel::planner
