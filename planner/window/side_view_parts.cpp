/*
 * Draws the lens and the light engine's parts from a finished layout. The lens outlines are
 * returned as paths for the caller to draw, while the light's cone and its parts go straight onto
 * the painter, whose pen and brush are changed and not restored. Places along the axis pass
 * through the layout's X(), and what lies across it is measured from axisY. Sizes that must stay
 * visible at a small scale are counted in line widths instead of centimetres.
 */
#include "planner/window/side_view_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skarvel::planner {
namespace {

// How far a glass of a barrel bulges out of it, in drawn units.
double GlassBulge(const SideViewLayout& layout, double lineWidth)
{
    // The floor of one and a half lines keeps the glass visibly curved when the lens is drawn very
    // small.
    return std::max(1.5 * lineWidth, layout.lensHalfHeight * LensWidthPerHeight / 2.0);
}

} // namespace

QPen ThinPen(const QColor& colour, double width, Qt::PenStyle style)
{
    // Flat caps end a line exactly at its end points, where square ones would lengthen it by half
    // the pen's width at each end.
    QPen pen(colour, width, style, Qt::FlatCap);
    // A cosmetic pen keeps its width whatever transform the painter has.
    pen.setCosmetic(true);
    return pen;
}

double LensHalfWidth(const SideViewLayout& layout, double lineWidth)
{
    return std::max(MinimumLensHalfWidth * lineWidth, layout.lensHalfHeight * LensWidthPerHeight);
}

QPainterPath ThinLensOutline(const SideViewLayout& layout, double lineWidth)
{
    const double half = LensHalfWidth(layout, lineWidth);
    const double axis = layout.axisY;
    QPainterPath lens;
    lens.moveTo(layout.lensX, axis - layout.lensHalfHeight);
    // A quadratic curve passes halfway between its chord and its control point, so a control point
    // 2 * half out makes the lens bulge by half: with half at 6, the control point lies 12 from
    // the middle and the glass reaches 6.
    lens.quadTo(layout.lensX + 2.0 * half, axis, layout.lensX, axis + layout.lensHalfHeight);
    lens.quadTo(layout.lensX - 2.0 * half, axis, layout.lensX, axis - layout.lensHalfHeight);
    return lens;
}

QPainterPath BarrelOutline(const SideViewLayout& layout, double lineWidth)
{
    const double bulge = GlassBulge(layout, lineWidth);
    const double axis = layout.axisY;
    const double top = axis - layout.lensHalfHeight;
    const double bottom = axis + layout.lensHalfHeight;
    const double panelGlass = layout.X(layout.geometry.panelGlass);
    const double screenGlass = layout.X(layout.geometry.screenGlass);
    QPainterPath barrel;
    barrel.moveTo(panelGlass, top);
    barrel.lineTo(screenGlass, top);
    // The control point stands twice the bulge out, as for the thin lens, so the glass reaches
    // exactly one bulge beyond the barrel's end.
    barrel.quadTo(screenGlass + 2.0 * bulge, axis, screenGlass, bottom);
    barrel.lineTo(panelGlass, bottom);
    barrel.quadTo(panelGlass - 2.0 * bulge, axis, panelGlass, top);
    return barrel;
}

void PaintLightPath(QPainter& painter, const SideViewLayout& layout, const LightPathGeometry& light,
                    const QColor& colour, double penWidth)
{
    if (!light.lamp)
        return;
    const double axis = layout.axisY;
    const double half = layout.panelHalfHeight;
    const auto height = [&](double x) { return half * (1.0 + light.slopePerHeight * x); };
    // The filled cone stops at the lamp's image or at the pupil, whichever comes first: an image
    // at 30 and a pupil at 40 end it at 30, an image at 60 ends it at 40.
    const double end = light.image ? std::min(*light.image, light.pupil) : light.pupil;
    QPolygonF upper;
    upper << QPointF(layout.X(*light.lamp), axis);
    // Without a collimator the edge runs straight from the lamp to the panel's edge.
    if (light.collimator)
        upper << QPointF(layout.X(*light.collimator), axis - light.collimatorHalfHeight * layout.scale);
    upper << QPointF(layout.panelX, axis - half) << QPointF(layout.X(end), axis - height(end) * layout.scale);
    QPolygonF cone = upper;
    // Mirrors the upper edge about the axis: with the axis at 100, a point at 80 gets its twin at
    // 120. Going backwards joins the two edges at the far end, so that the polygon does not cross
    // itself.
    for (auto point = upper.crbegin(); point != upper.crend(); ++point)
        cone << QPointF(point->x(), 2.0 * axis - point->y());
    QColor fill = colour;
    fill.setAlpha(LightAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Filled without a pen, because an outline of the polygon would also draw a line across the
    // cone's open end. The two edges are stroked on their own below.
    painter.drawPolygon(cone);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ThinPen(colour, penWidth));
    painter.drawPolyline(upper);
    // The points after the first upper.size() are the mirrored ones, which make up the lower edge.
    painter.drawPolyline(QPolygonF(cone.mid(upper.size())));
    // An image beyond the pupil is reached by dashed lines, cut off at the right end of the
    // drawing when it lies farther out.
    if (light.image && *light.image > end) {
        const double to = std::min(*light.image, layout.geometry.right);
        painter.setPen(ThinPen(colour, penWidth, Qt::DashLine));
        for (const double side : {-1.0, 1.0})
            painter.drawLine(QPointF(layout.X(end), axis + side * height(end) * layout.scale),
                             QPointF(layout.X(to), axis + side * height(to) * layout.scale));
    }
}

void PaintLightParts(QPainter& painter, const SideViewLayout& layout, const LightPathGeometry& light,
                     const QColor& part, const QColor& guide, double penWidth, double line)
{
    const double axis = layout.axisY;
    const double overhang = FresnelOverhangLines * line;
    painter.setPen(ThinPen(part, penWidth * ScreenThickness));
    // The gap is counted in lines, not centimetres, so the Fresnel stays clear of the panel's own
    // line at any scale.
    const double fresnelX = layout.panelX - FresnelGapLines * line;
    const double fresnelHalf = layout.panelHalfHeight + overhang;
    painter.drawLine(QPointF(fresnelX, axis - fresnelHalf), QPointF(fresnelX, axis + fresnelHalf));
    if (light.collimator) {
        // A collimator at the panel itself would fall on the panel's line, so it moves two gaps
        // towards the lamp, one gap beyond the field Fresnel. The exact comparison singles out a
        // position of zero; any other is drawn where it is.
        const double x =
            layout.X(*light.collimator) - (*light.collimator == 0.0 ? 2.0 * FresnelGapLines * line : 0.0);
        const double collimatorHalf = light.collimatorHalfHeight * layout.scale + overhang;
        painter.drawLine(QPointF(x, axis - collimatorHalf), QPointF(x, axis + collimatorHalf));
    }
    if (light.lamp) {
        painter.setPen(ThinPen(part, penWidth));
        painter.setBrush(guide);
        const double radius = LampRadiusLines * line;
        painter.drawEllipse(QPointF(layout.X(*light.lamp), axis), radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
    if (light.pupilDiameter) {
        // The pupil as an aperture stop: its edges, and the stop beyond them.
        const double x = layout.X(light.pupil);
        const double half = *light.pupilDiameter * layout.scale / 2.0;
        painter.setPen(ThinPen(part, penWidth * ScreenThickness));
        // Each stroke starts at the pupil's edge and runs outwards by the overhang, which leaves
        // the opening itself free.
        for (const double side : {-1.0, 1.0})
            painter.drawLine(QPointF(x, axis + side * half), QPointF(x, axis + side * (half + overhang)));
    }
    // An image beyond the right end is left out, as it would land outside the drawing. In the
    // light path's own view that end is the shortened one.
    if (light.image && light.imageDiameter && *light.image <= layout.geometry.right) {
        const double x = layout.X(*light.image);
        // A tiny image still gets a line two pen widths long, so that it does not vanish.
        const double half = std::max(penWidth, *light.imageDiameter * layout.scale / 2.0);
        painter.setPen(ThinPen(guide, penWidth * ScreenThickness));
        painter.drawLine(QPointF(x, axis - half), QPointF(x, axis + half));
    }
    painter.setPen(ThinPen(part, penWidth * ScreenThickness));
    for (const MirrorMark& mirror : light.mirrors) {
        // The mirror leans away from the lens on its far side: its line runs
        // at its angle of incidence from the screen's plane.
        const double radians = mirror.angleDegrees * std::numbers::pi / 180.0;
        // The vector is one centimetre long in drawn units. At 0 degrees it points straight up,
        // parallel to the screen; at 45 it leans equally up and towards the screen. The near part
        // is then laid off below the axis and the far part above it, and the two may differ in
        // length.
        const QPointF along(std::sin(radians) * layout.scale, -std::cos(radians) * layout.scale);
        const QPointF at(layout.X(mirror.x), axis);
        painter.drawLine(at - along * mirror.nearPart, at + along * mirror.farPart);
    }
}

} // namespace skarvel::planner
