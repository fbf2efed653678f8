#pragma once

#include "planner/model/plan.h"

#include <cstddef>
#include <vector>

// The screen stepped across the room with the lens kept: where the panel must
// stand and how large the picture is at each distance, for the workshop.
namespace skarvel::planner {

// The distances from the room's near end to its far end, step apart, with the
// far end always the last even where the span is no whole number of steps.
// A step that would make more than maxRows rows is widened to the span over
// maxRows - 1 so that a large room cannot ask for an endless table. Empty for
// a step that is not positive and finite, or a room typed backwards.
std::vector<double> ScreenDistances(const Room& room, double step, std::size_t maxRows);

// The rows of every table over the room, the report's and the spreadsheet's
// alike, so that both step the screen the same way: a room of many metres at
// a fine step still makes a table of some pages.
inline constexpr std::size_t MaxRoomRows = 501;

// The plan solved with its focal length (a measured or prescribed lens's
// own) and each distance as lens to screen; none where a distance has no
// solution (a room's end not beyond the lens's focal length).
struct DistanceSolution {
    double lensScreen = 0.0;
    Solution solution;
};
std::vector<DistanceSolution> SolveAtDistances(const PlanInput& plan, double focalLength,
                                               const std::vector<double>& distances);

} // namespace skarvel::planner
