#pragma once

#include "planner/model/plan.h"
#include "planner/output/sweep.h"

#include <cstddef>
#include <optional>

namespace skarvel::planner {

// A plan, and the one given value it steps through when there is a sweep.
struct PlanSteps {
    PlanInput input;
    std::optional<Sweep> sweep;
};

// The plan of one step: the plan's own, or with the swept value set.
inline PlanResult SolveStep(const PlanSteps& steps, std::size_t row)
{
    if (!steps.sweep)
        return Solve(steps.input);
    PlanInput input = steps.input;
    input.Give(steps.sweep->field, steps.sweep->ValueAt(row));
    return Solve(input);
}

inline std::size_t StepCount(const PlanSteps& steps)
{
    return steps.sweep ? steps.sweep->rows : 1;
}

struct FailedStep {
    std::size_t row = 0;
    PlanResult result;
};

// The first step without a solution, so that nothing is written before it is
// known that every step has one.
std::optional<FailedStep> FirstFailedStep(const PlanSteps& steps);

} // namespace skarvel::planner
