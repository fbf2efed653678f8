#pragma once

#include "planner/window/drawn_plan.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <utility>

// The chart's figures for one lens: how the picture size and the panel's
// distance from the lens change with the distance from the lens to the screen.
namespace skarvel::planner {

struct ChartCurves {
    // Over the lens-to-screen distance, in the window's unit: the picture
    // diagonal (the magnification when the panel is unknown) and the panel's
    // distance from the lens.
    QList<QPointF> pictureSize;
    QList<QPointF> panelLens;
    bool sizeIsMagnification = false;
    double lensScreenFrom = 0.0;
    double lensScreenTo = 0.0;
    // The room's screen distances, when the plan has a room.
    std::optional<std::pair<double, double>> room;
    QPointF planPictureSize;
    QPointF planPanelLens;
};

// From halfway between the focal length and the nearest screen distance of
// interest (the plan's or the room's) to a quarter beyond the farthest, both
// ends rounded outwards to a round step, so that the axis stays put while the
// plan changes a little. The picture size grows in proportion to the screen
// distance, so its line needs only its ends; the panel distance has
// panelLensPoints points (at least two), evenly spaced.
ChartCurves ComputeChartCurves(const DrawnPlan& plan, const LengthUnit& unit, int panelLensPoints);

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
