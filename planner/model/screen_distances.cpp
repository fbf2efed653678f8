#include "planner/model/screen_distances.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {

std::vector<double> ScreenDistances(const Room& room, double step, std::size_t maxRows)
{
    const double span = room.farLensScreen - room.nearLensScreen;
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(span) || span < 0.0 || maxRows < 2)
        return {};
    const double used = std::max(step, span / static_cast<double>(maxRows - 1));
    std::vector<double> distances;
    // Each distance from the near end by multiplication, so that no rounding
    // builds up; one that falls within a millionth of a step of the far end is
    // the far end itself.
    for (std::size_t index = 0;; ++index) {
        const double distance = room.nearLensScreen + static_cast<double>(index) * used;
        if (distance >= room.farLensScreen - used * 1e-6)
            break;
        distances.push_back(distance);
    }
    distances.push_back(room.farLensScreen);
    return distances;
}

std::vector<DistanceSolution> SolveAtDistances(const PlanInput& plan, double focalLength,
                                               const std::vector<double>& distances)
{
    PlanInput input = plan;
    input.given = {};
    input.room.reset();
    // A measured or prescribed lens gives its focal length itself, and
    // refuses another beside it.
    if (!input.LensGivesFocalLength())
        input.Give(Field::FocalLength, focalLength);
    std::vector<DistanceSolution> steps;
    steps.reserve(distances.size());
    for (const double distance : distances) {
        input.Give(Field::LensScreen, distance);
        const PlanResult result = Solve(input);
        if (result.Solved())
            steps.push_back({distance, result.Solutions()[0]});
    }
    return steps;
}

} // namespace skarvel::planner
