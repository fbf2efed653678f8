#pragma once

#include "planner/command/command_line.h"
#include "planner/model/plan.h"

#include <cstddef>
#include <optional>

namespace skarvel::planner {

// The plan of one step: the request's own, or with the swept value set.
inline PlanResult SolveStep(const Request& request, std::size_t row)
{
    if (!request.sweep)
        return Solve(request.input);
    PlanInput input = request.input;
    input.Give(request.sweep->field, request.sweep->ValueAt(row));
    return Solve(input);
}

inline std::size_t StepCount(const Request& request)
{
    return request.sweep ? request.sweep->rows : 1;
}

struct FailedStep {
    std::size_t row = 0;
    PlanResult result;
};

// The first step without a solution, so that nothing is written before it is
// known that every step has one.
std::optional<FailedStep> FirstFailedStep(const Request& request);

} // namespace skarvel::planner
