#include "planner/window/chart_curves.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {

namespace {

constexpr double StepsWanted = 5.0;

} // namespace

double RoundStep(double span)
{
    const double raw = span / StepsWanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= raw)
            return multiple * power;
    return 10.0 * power;
}

ChartCurves ComputeChartCurves(const DrawnPlan& plan, const LengthUnit& unit, int panelLensPoints)
{
    const Solution& solution = plan.solution;
    const double f = solution.focalLength;
    double nearest = solution.lensScreen;
    double farthest = solution.lensScreen;
    if (plan.room) {
        nearest = std::min(nearest, plan.room->nearLensScreen);
        farthest = std::max(farthest, plan.room->farLensScreen);
    }
    const double plainFrom = f + (nearest - f) / 2.0;
    const double plainTo = farthest + (farthest - plainFrom) / 4.0;
    const double step = RoundStep((plainTo - plainFrom) / unit.centimetres) * unit.centimetres;
    const double roundFrom = std::floor(plainFrom / step) * step;
    const double from = roundFrom > f ? roundFrom : plainFrom;
    const double to = std::ceil(plainTo / step) * step;

    ChartCurves curves;
    curves.sizeIsMagnification = !plan.panelDiagonal;
    const double sizePerMagnification = plan.panelDiagonal ? *plan.panelDiagonal / unit.centimetres : 1.0;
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

} // namespace skarvel::planner
