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

} // namespace skarvel::planner
