#include "planner/window/side_view_layout.h"

#include "planner/model/panel.h"

#include <algorithm>

namespace skarvel::planner {
namespace {

// Without a panel diagonal the panel is drawn this high relative to its
// distance from the lens, which keeps the rays' angles readable.
constexpr double NominalPanelHeightPerPanelLens = 0.4;
// Without an f-number the lens is drawn as high as the panel.
constexpr double NominalLensHeightPerPanelHeight = 1.0;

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

SideViewLayout LayOutSideView(const DrawnPlan& plan, const QRectF& area, const QMarginsF& margins)
{
    const Solution& solution = plan.solution;
    const SideViewHeights heights = HeightsOf(plan);
    const QRectF inner = area.marginsRemoved(margins);
    const double length = solution.panelLens + solution.lensScreen;
    const double height = std::max({heights.panel, heights.lens, heights.screen});

    SideViewLayout layout;
    layout.scale = std::max(0.0, std::min(inner.width() / length, inner.height() / height));
    const double left = inner.center().x() - length * layout.scale / 2.0;
    layout.axisY = inner.center().y();
    layout.panelX = left;
    layout.lensX = left + solution.panelLens * layout.scale;
    layout.screenX = left + length * layout.scale;
    layout.panelHalfHeight = heights.panel * layout.scale / 2.0;
    layout.lensHalfHeight = heights.lens * layout.scale / 2.0;
    layout.screenHalfHeight = heights.screen * layout.scale / 2.0;
    return layout;
}

} // namespace skarvel::planner
