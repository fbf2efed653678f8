#pragma once

#include "planner/output/side_view_geometry.h"
#include "planner/window/drawn_plan.h"

#include <QMarginsF>
#include <QPolygonF>
#include <QRectF>

// Where the side view puts the parts: one scale for both directions, so that
// distances and heights are drawn to scale.
namespace skarvel::planner {

struct SideViewLayout {
    // Drawn units per centimetre, along and across the optical axis alike.
    double scale = 0.0;
    double axisY = 0.0;
    // The positions along the axis, in centimetres from the panel.
    SideViewGeometry geometry;
    double panelX = 0.0;
    // The lens's middle, between its glasses.
    double lensX = 0.0;
    double screenX = 0.0;
    double panelHalfHeight = 0.0;
    double lensHalfHeight = 0.0;
    double screenHalfHeight = 0.0;
    // The lines the parts' names take above the drawing, and whether a real
    // lens's g and b are dimensioned below its a and c, which a low view
    // leaves out to keep room for the drawing.
    int nameRows = 1;
    bool principalDistances = true;
    // Drawn from the lamp to just beyond the lens, larger, the screen left out.
    bool lightPathOnly = false;

    // Where a point this far from the panel along the axis is drawn.
    double X(double centimetres) const { return panelX + centimetres * scale; }
};

// The largest drawing of the plan that fits the area less the margins
// (kept for labels and dimension lines), centred in what is left.
// With lightPathOnly and a light engine, the stretch from the lamp to a
// little beyond the lens, the pupil and the lamp's image (where it forms
// before the screen), without the screen's height.
SideViewLayout LayOutSideView(const DrawnPlan& plan, const QRectF& area, const QMarginsF& margins,
                              bool lightPathOnly = false);

// The tilted picture's outline on the screen, to its own scale centred in the
// box: its top and bottom edges as wide as they are, as far apart as they
// stand on the screen.
QPolygonF KeystoneOutline(const Keystone& keystone, const QRectF& box);

} // namespace skarvel::planner
