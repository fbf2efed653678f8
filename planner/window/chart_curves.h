#pragma once

#include "planner/output/chart_scale.h"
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
    // What the curves are made from, in the window's unit: the focal length,
    // and the picture size per unit of magnification (1 for the
    // magnification itself).
    double focalLength = 0.0;
    double sizePerMagnification = 1.0;
};

// From a tenth of the farthest screen distance of interest (the room's far
// end or the plan's) before the nearest (the room's near end or the plan's)
// to as much beyond the farthest, both ends rounded outwards to a round step,
// so that the room fills most of the axis and the axis stays put while the
// plan moves inside the room. The near end stays halfway beyond the focal
// length at least, where the curves still fit the plot. The picture size
// grows in proportion to the screen distance, so its line needs only its
// ends; the panel distance has panelLensPoints points (at least two), evenly
// spaced.
ChartCurves ComputeChartCurves(const DrawnPlan& plan, const LengthUnit& unit, int panelLensPoints);

// The curves' values at a lens-to-screen distance in the window's unit; none
// at or before the focal length, where there is no real picture.
struct CurveValues {
    double pictureSize = 0.0;
    double panelLens = 0.0;
};
std::optional<CurveValues> CurveValuesAt(const ChartCurves& curves, double lensScreen);

// The chart's three axes. Both value axes start at zero, so that a curve's
// height is in proportion to its value; the panel distance's axis reaches
// high enough that its curve stays below the picture size's everywhere, so
// the two curves, drawn to different scales, never cross as though that
// meant something. None when the curves cannot be drawn.
struct ChartScales {
    AxisScale lensScreen;
    AxisScale pictureSize;
    AxisScale panelLens;
};
std::optional<ChartScales> ScaleChart(const ChartCurves& curves);

} // namespace skarvel::planner
