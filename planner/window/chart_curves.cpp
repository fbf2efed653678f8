#include "planner/window/chart_curves.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {

namespace {

// Room above the curves on the value axes.
constexpr double Headroom = 0.05;

bool Finite(const QList<QPointF>& points)
{
    return std::all_of(points.cbegin(), points.cend(),
                       [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

} // namespace

ChartCurves ComputeChartCurves(const DrawnPlan& plan, const LengthUnit& unit, int panelLensPoints)
{
    const Solution& solution = plan.solution;
    const double f = solution.focalLength;
    const auto [from, to] = ChartScreenSpan(f, solution.lensScreen, plan.room, unit.centimetres);

    ChartCurves curves;
    curves.sizeIsMagnification = !plan.panelDiagonal;
    const double sizePerMagnification = plan.panelDiagonal ? *plan.panelDiagonal / unit.centimetres : 1.0;
    curves.focalLength = f / unit.centimetres;
    curves.sizePerMagnification = sizePerMagnification;
    curves.lensScreenFrom = from / unit.centimetres;
    curves.lensScreenTo = to / unit.centimetres;
    // Thin lens: V = (b − f) / f and g = f·b / (b − f).
    for (const double b : {from, to})
        curves.pictureSize.append({b / unit.centimetres, (b - f) / f * sizePerMagnification});
    curves.panelLens.reserve(panelLensPoints);
    const double spacing = (to - from) / (panelLensPoints - 1);
    for (int i = 0; i < panelLensPoints; ++i) {
        const double b = i + 1 == panelLensPoints ? to : from + spacing * i;
        curves.panelLens.append({b / unit.centimetres, f * b / (b - f) / unit.centimetres});
    }
    if (plan.room)
        curves.room = std::pair(plan.room->nearLensScreen / unit.centimetres,
                                plan.room->farLensScreen / unit.centimetres);
    const double x = solution.lensScreen / unit.centimetres;
    curves.planPictureSize = {x, solution.magnification * sizePerMagnification};
    curves.planPanelLens = {x, solution.panelLens / unit.centimetres};
    return curves;
}

std::optional<CurveValues> CurveValuesAt(const ChartCurves& curves, double lensScreen)
{
    const double f = curves.focalLength;
    if (!(lensScreen > f))
        return std::nullopt;
    // Thin lens as above, in the window's unit: V = (b − f) / f, g = f·b / (b − f).
    return CurveValues{(lensScreen - f) / f * curves.sizePerMagnification, f * lensScreen / (lensScreen - f)};
}

std::optional<ChartScales> ScaleChart(const ChartCurves& curves)
{
    if (curves.pictureSize.isEmpty() || curves.panelLens.isEmpty() || !Finite(curves.pictureSize) ||
        !Finite(curves.panelLens) || !Finite({curves.planPictureSize, curves.planPanelLens}))
        return std::nullopt;
    const auto lensScreen = ScaleAxis(curves.lensScreenFrom, curves.lensScreenTo);
    double sizeHigh = curves.planPictureSize.y();
    for (const QPointF& point : curves.pictureSize)
        sizeHigh = std::max(sizeHigh, point.y());
    const auto size = ScaleAxis(0.0, sizeHigh * (1.0 + Headroom));
    if (!lensScreen || !size)
        return std::nullopt;
    // A curve's height is its value over its axis's top. The panel distance
    // stays below the picture size at every b when g(b) / G < D(b) / Dtop,
    // that is G > g(b) · Dtop / D(b); as g falls and D rises with b, the
    // bound is highest at the near end, but every point is taken. The plan's
    // marks lie on the curves.
    double panelLensHigh = 0.0;
    for (const QPointF& point : curves.panelLens) {
        const std::optional<CurveValues> values = CurveValuesAt(curves, point.x());
        if (!values || !(values->pictureSize > 0.0))
            return std::nullopt;
        panelLensHigh = std::max(panelLensHigh, point.y() * size->to / values->pictureSize);
    }
    const auto panelLens = ScaleAxis(0.0, panelLensHigh * (1.0 + Headroom));
    if (!panelLens)
        return std::nullopt;
    return ChartScales{*lensScreen, *size, *panelLens};
}

} // namespace skarvel::planner
