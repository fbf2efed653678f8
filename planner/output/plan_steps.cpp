#include "planner/output/plan_steps.h"

#include <algorithm>

namespace skarvel::planner {

std::optional<FailedStep> FirstFailedStep(const PlanSteps& steps)
{
    for (std::size_t row = 0; row < StepCount(steps); ++row) {
        PlanResult result = SolveStep(steps, row);
        if (!result.Solved())
            return FailedStep{row, std::move(result)};
    }
    return std::nullopt;
}

std::optional<PlanSteps> RoomSteps(const PlanInput& input, const Solution& solution)
{
    constexpr double MaxSteps = 1000.0;
    constexpr std::size_t MaxRows = 1001;
    if (!input.room)
        return std::nullopt;
    const Room room = *input.room;
    PlanSteps steps{input,
                    SweepOver(Field::LensScreen, room.nearLensScreen, room.farLensScreen,
                              std::max(1.0, (room.farLensScreen - room.nearLensScreen) / MaxSteps), MaxRows)};
    // None for a room typed backwards, which the model refuses too.
    if (!steps.sweep)
        return std::nullopt;
    steps.input.given = {};
    steps.input.Give(Field::FocalLength, solution.focalLength);
    steps.input.Give(Field::LensScreen, room.nearLensScreen);
    // Every step must have a solution; the room's ends lying beyond the
    // focal length, as the solved plan shows, make sure of that.
    if (!Solve(steps.input).Solved())
        return std::nullopt;
    return steps;
}

} // namespace skarvel::planner
