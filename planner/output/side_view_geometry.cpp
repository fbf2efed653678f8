#include "planner/output/side_view_geometry.h"

#include "planner/model/condenser.h"
#include "planner/model/panel.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {
namespace {

// Without a panel diagonal the panel is drawn this high relative to its
// distance from the lens, which keeps the rays' angles readable.
constexpr double NominalPanelHeightPerPanelLens = 0.4;
// Without an f-number the lens is drawn as high as the panel.
constexpr double NominalLensHeightPerPanelHeight = 1.0;
// The light path alone reaches beyond its last part by this share of its length.
constexpr double LightPathReach = 0.15;

// The lens stands in air with its principal planes at its glass only when
// t = 0 and pf = sf = f.
bool IsThick(const Lens& lens)
{
    return lens.length != 0.0 || lens.panelFocus != lens.focalLength || lens.screenFocus != lens.focalLength;
}

Condenser CondenserOf(const LightEngineInput& light)
{
    if (light.condenserFresnel)
        return Condenser{std::nullopt, *light.condenserFresnel, 0.0};
    return Condenser{light.collimatorFresnel, light.fieldFresnel.value_or(0.0),
                     light.fresnelGap.value_or(0.0)};
}

LightPathGeometry LightPathOf(const DrawnPlan& plan, const SideViewGeometry& lens)
{
    const LightEngineFigures& figures = *plan.solution.lightEngine;
    const LightEngineInput& input = plan.lightEngine;
    LightPathGeometry light;
    light.pupil = figures.pupilDistance;
    light.pupilDiameter = figures.pupilDiameter;
    if (figures.condenser && figures.condenser->lampDistance) {
        const CondenserFigures& condenser = *figures.condenser;
        const Condenser arrangement = CondenserOf(input);
        const double u = *condenser.lampDistance;
        const double gap = arrangement.collimatorFocalLength ? arrangement.gap : 0.0;
        light.lamp = -(gap + u);
        if (arrangement.collimatorFocalLength)
            light.collimator = -gap;
        // The ray from the lamp's centre with slope s0 reaches the panel at
        // B·s0 and leaves it with slope D·s0 (planner/model/condenser.h):
        // s0 = (h/2)/B brings it to the panel's edge, at u·s0 on the way
        // through the collimator.
        const RayMatrix chain = LampChain(arrangement, u);
        const double halfPanel = HeightsOf(plan).panel / 2.0;
        light.collimatorHalfHeight = halfPanel * u / std::fabs(chain.b);
        light.slopePerHeight = chain.d / chain.b;
        if (condenser.image) {
            light.image = condenser.image->distance;
            light.imageDiameter = condenser.imageDiameter;
        }
        light.lampInsideFocalLength = condenser.lampInsideFocalLength;
    }
    for (std::size_t index = 0; index < figures.mirrorCount && index < input.mirrors.size(); ++index) {
        const MirrorSize& size = figures.mirrors[index];
        light.mirrors.push_back({lens.screenGlass + input.mirrors[index].lensMirror,
                                 input.mirrors[index].angleDegrees, size.farPart,
                                 size.alongFold - size.farPart});
    }
    return light;
}

} // namespace

SideViewHeights HeightsOf(const DrawnPlan& plan)
{
    const Solution& solution = plan.solution;
    SideViewHeights heights;
    heights.panel = plan.panelDiagonal ? PanelHeight(*plan.panelDiagonal, plan.aspect)
                                       : NominalPanelHeightPerPanelLens * solution.panelLens;
    heights.screen = solution.picture ? solution.picture->height : solution.magnification * heights.panel;
    heights.lens =
        plan.fNumber ? solution.focalLength / *plan.fNumber : NominalLensHeightPerPanelHeight * heights.panel;
    return heights;
}

SideViewGeometry GeometryOf(const DrawnPlan& plan)
{
    const Solution& solution = plan.solution;
    const Lens& lens = solution.lens;
    SideViewGeometry geometry;
    geometry.panelGlass = solution.panelGlass;
    geometry.screenGlass = solution.panelGlass + lens.length;
    geometry.screen = geometry.screenGlass + solution.glassScreen;
    // Measured from the glasses, so that a thin lens has them at its glass
    // exactly.
    geometry.panelPrincipalPlane = geometry.panelGlass + PanelPrincipalPlane(lens);
    geometry.screenPrincipalPlane = geometry.screenGlass - ScreenPrincipalPlane(lens);
    geometry.panelFocalPoint = geometry.panelGlass - lens.panelFocus;
    geometry.screenFocalPoint = geometry.screenGlass + lens.screenFocus;
    geometry.thick = IsThick(lens);
    geometry.right = geometry.screen;
    if (solution.lightEngine) {
        geometry.light = LightPathOf(plan, geometry);
        geometry.left = std::min(0.0, geometry.light->lamp.value_or(0.0));
    }
    return geometry;
}

double LightPathRight(const SideViewGeometry& geometry)
{
    const LightPathGeometry& light = *geometry.light;
    double last = std::max({geometry.screenGlass, geometry.screenFocalPoint, light.pupil});
    if (light.image && *light.image < geometry.screen)
        last = std::max(last, *light.image);
    return std::min(geometry.screen, last + LightPathReach * (last - geometry.left));
}

} // namespace skarvel::planner
