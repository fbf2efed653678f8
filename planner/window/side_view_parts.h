#pragma once

#include "planner/output/side_view_geometry.h"
#include "planner/window/side_view_layout.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

// The side view's parts as drawn: the lens's outlines and the light path,
// in the view's pens.
namespace skarvel::planner {

// Thicknesses of the parts, in thin lines.
inline constexpr double PanelThickness = 3.0;
inline constexpr double ScreenThickness = 2.0;
// The lens is drawn as a biconvex outline this wide relative to its height,
// never thinner than a few thin lines.
inline constexpr double LensWidthPerHeight = 0.18;
inline constexpr double MinimumLensHalfWidth = 2.5;
// Gap between the field Fresnel and the panel, in text line heights.
inline constexpr double FresnelGapLines = 0.3;
// How far the field Fresnel reaches beyond the panel's ends, in text line
// heights.
inline constexpr double FresnelOverhangLines = 0.3;
// The light's fill, over the background, and the lamp's radius in lines.
inline constexpr int LightAlpha = 50;
inline constexpr double LampRadiusLines = 0.25;

// A thin line of the device's width, whatever the painter's scale.
QPen ThinPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

// The lens is drawn as a biconvex outline, its half width in drawn units.
double LensHalfWidth(const SideViewLayout& layout, double lineWidth);

// A thin lens: a biconvex outline at its one glass.
QPainterPath ThinLensOutline(const SideViewLayout& layout, double lineWidth);

// A real lens: its barrel from glass to glass, each glass bulging out of it.
QPainterPath BarrelOutline(const SideViewLayout& layout, double lineWidth);

// The light from the lamp over the Fresnels through the panel, converging to
// the lamp's image: filled up to the pupil (or the image, where it comes
// first), its edges dashed on to an image beyond the pupil.
void PaintLightPath(QPainter& painter, const SideViewLayout& layout, const LightPathGeometry& light,
                    const QColor& colour, double penWidth);

// The lamp, the Fresnels, the pupil, the lamp's image as large as it forms,
// and the mirrors as their lines across the unfolded path.
void PaintLightParts(QPainter& painter, const SideViewLayout& layout, const LightPathGeometry& light,
                     const QColor& part, const QColor& guide, double penWidth, double line);

} // namespace skarvel::planner
