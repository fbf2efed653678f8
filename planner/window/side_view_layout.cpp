/*
 * Turns a plan's centimetres into drawn positions that the painting code can use as they are. The
 * plan gives heights and places along the axis, the smaller of two fits gives the one scale, and
 * the rest follows from that scale and the middle of the area. A tilted picture's outline is
 * fitted into its box in the same way, with a scale of its own.
 */
#include "planner/window/side_view_layout.h"

#include <algorithm>

namespace skarvel::planner {
SideViewLayout LayOutSideView(const DrawnPlan& plan, const QRectF& area, const QMarginsF& margins,
                              bool lightPathOnly)
{
    const SideViewHeights heights = HeightsOf(plan);
    const QRectF inner = area.marginsRemoved(margins);
    SideViewLayout layout;
    layout.geometry = GeometryOf(plan);
    SideViewGeometry& geometry = layout.geometry;
    // Without a light engine the request falls back to the whole view, so read the flag from the
    // layout, not from the argument.
    layout.lightPathOnly = lightPathOnly && geometry.light;
    if (layout.lightPathOnly)
        geometry.right = LightPathRight(geometry);
    const double length = geometry.right - geometry.left;
    double height = std::max({heights.panel, heights.lens, layout.lightPathOnly ? 0.0 : heights.screen});
    if (geometry.light)
        height = std::max({height, 2.0 * geometry.light->collimatorHalfHeight,
                           geometry.light->pupilDiameter.value_or(0.0)});

    // With 400 by 200 units free, a length of 100 cm and a height of 40 cm, the fits are 4 and 5,
    // and 4 wins. Margins larger than the area give 0 instead of a negative scale, which would
    // mirror the drawing.
    layout.scale = std::max(0.0, std::min(inner.width() / length, inner.height() / height));
    const double left = inner.center().x() - length * layout.scale / 2.0;
    layout.axisY = inner.center().y();
    // The panel is the zero of the axis, so a left end at -10 cm puts it 10 cm to the right of the
    // drawing's edge. X() reads scale and panelX, so both must be set before the lines below.
    layout.panelX = left - geometry.left * layout.scale;
    layout.lensX = layout.X((geometry.panelGlass + geometry.screenGlass) / 2.0);
    layout.screenX = layout.X(geometry.screen);
    layout.panelHalfHeight = heights.panel * layout.scale / 2.0;
    layout.lensHalfHeight = heights.lens * layout.scale / 2.0;
    layout.screenHalfHeight = heights.screen * layout.scale / 2.0;
    return layout;
}

QPolygonF KeystoneOutline(const Keystone& keystone, const QRectF& box)
{
    // The wider edge has to fit, whichever it is: edges of 120 and 100 at a height of 80 in a box
    // of 60 by 60 give 0.5, so the outline is 60 and 50 wide and 40 high.
    const double scale = std::min(box.width() / std::max(keystone.topWidth, keystone.bottomWidth),
                                  box.height() / keystone.heightOnScreen);
    const double centre = box.center().x();
    const double top = box.center().y() - keystone.heightOnScreen * scale / 2.0;
    const double bottom = top + keystone.heightOnScreen * scale;
    const double topHalf = keystone.topWidth * scale / 2.0;
    const double bottomHalf = keystone.bottomWidth * scale / 2.0;
    return QPolygonF({QPointF(centre - topHalf, top), QPointF(centre + topHalf, top),
                      QPointF(centre + bottomHalf, bottom), QPointF(centre - bottomHalf, bottom)});
}

} // namespace skarvel::planner
