#pragma once

#include "planner/model/plan.h"

#include <optional>

// The scale of a chart's axis in plain numbers: the window's chart and the
// web page's draw their axes by the same rule.
namespace skarvel::planner {

// A round step (1, 2 or 5 times a power of ten) giving about five steps over
// the span.
double RoundStep(double span);

// An axis's ends, rounded outwards to whole steps, the step between its ticks
// and the decimals its labels need.
struct AxisScale {
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    int decimals = 0;
};

// The axis over low..high. A range narrower than a billionth of its values
// is widened about its middle, so that every step lies far above the values'
// precision and the ticks always advance; none when the range cannot be
// drawn (not finite, backwards, or beyond what a double holds).
std::optional<AxisScale> ScaleAxis(double low, double high);

// The screen distances a plan's chart spans, in centimetres: from a tenth of
// the farthest distance of interest (the plan's, or the room's end) before
// the nearest, but halfway beyond the focal length at least, to a tenth
// beyond the farthest; the ends rounded out to a round step of the unit
// (centimetres per unit) where the near end stays beyond f.
struct ScreenSpan {
    double from = 0.0;
    double to = 0.0;
};
ScreenSpan ChartScreenSpan(double focalLength, double lensScreen, std::optional<Room> room, double unit);

} // namespace skarvel::planner
