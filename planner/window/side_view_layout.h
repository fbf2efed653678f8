#pragma once

#include "planner/window/drawn_plan.h"

#include <QMarginsF>
#include <QRectF>

// Where the side view puts the panel, the lens and the screen: one scale for
// both directions, so that distances and heights are drawn to scale.
namespace skarvel::planner {

struct SideViewLayout {
    // Drawn units per centimetre, along and across the optical axis alike.
    double scale = 0.0;
    double axisY = 0.0;
    double panelX = 0.0;
    double lensX = 0.0;
    double screenX = 0.0;
    double panelHalfHeight = 0.0;
    double lensHalfHeight = 0.0;
    double screenHalfHeight = 0.0;
};

// The heights drawn, in centimetres: the panel and the picture as they are
// when the panel is known, otherwise a nominal panel with the picture
// magnified from it; the lens with its aperture f/N when the f-number is known.
struct SideViewHeights {
    double panel = 0.0;
    double lens = 0.0;
    double screen = 0.0;
};
SideViewHeights HeightsOf(const DrawnPlan& plan);

// The largest drawing of the plan that fits the area less the margins
// (kept for labels and dimension lines), centred in what is left.
SideViewLayout LayOutSideView(const DrawnPlan& plan, const QRectF& area, const QMarginsF& margins);

} // namespace skarvel::planner
