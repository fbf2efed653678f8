#pragma once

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

} // namespace skarvel::planner
