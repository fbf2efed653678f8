#pragma once

#include "planner/output/drawn_plan.h"

#include <optional>
#include <vector>

// Where each part of the projector stands along the optical axis, in
// centimetres from the panel (positive toward the screen), as the side view
// draws it: the lens's glasses, principal planes and focal points, and the
// light path from the lamp through the condenser to the lamp's image. The
// window's side view and the web page's both draw from it.
namespace skarvel::planner {

// The heights drawn, in centimetres: the panel and the picture as they are
// when the panel is known, otherwise a nominal panel with the picture
// magnified from it; the lens with its aperture f/N when the f-number is known.
struct SideViewHeights {
    double panel = 0.0;
    double lens = 0.0;
    double screen = 0.0;
};
SideViewHeights HeightsOf(const DrawnPlan& plan);

// A fold mirror as a mark on the unfolded path: its line crosses the axis at
// x, tilted by its angle of incidence from the screen's plane, farPart on the
// side it leans away from the lens and nearPart on the other.
struct MirrorMark {
    double x = 0.0;
    double angleDegrees = 0.0;
    double farPart = 0.0;
    double nearPart = 0.0;
};

struct LightPathGeometry {
    // The lamp and the collimator, none without a lamp distance; the Fresnel
    // at the panel stands at 0.
    std::optional<double> lamp;
    std::optional<double> collimator;
    // The light from the lamp's centre to the panel's top edge: its height at
    // the collimator, and its slope after the panel over that at the panel,
    // D/B of the condenser's chain, so that it runs at
    // y(x) = h/2·(1 + slopePerHeight·x) and meets the axis at the lamp's image.
    double collimatorHalfHeight = 0.0;
    double slopePerHeight = 0.0;
    // v and s·|m|; none when the lamp stands inside the condenser's focal
    // length or has no distance.
    std::optional<double> image;
    std::optional<double> imageDiameter;
    bool lampInsideFocalLength = false;
    // The entrance pupil, p from the panel, and its diameter f/N.
    double pupil = 0.0;
    std::optional<double> pupilDiameter;
    std::vector<MirrorMark> mirrors;
};

struct SideViewGeometry {
    double panelGlass = 0.0;
    double screenGlass = 0.0;
    // H and H'.
    double panelPrincipalPlane = 0.0;
    double screenPrincipalPlane = 0.0;
    // F and F'.
    double panelFocalPoint = 0.0;
    double screenFocalPoint = 0.0;
    double screen = 0.0;
    // A lens with a length or principal planes away from its glass: drawn as
    // a barrel with H and H', and dimensioned from its glasses.
    bool thick = false;
    std::optional<LightPathGeometry> light;
    // The stretch of the axis drawn: from the lamp (or the panel) to the screen.
    double left = 0.0;
    double right = 0.0;
};

SideViewGeometry GeometryOf(const DrawnPlan& plan);

// Where the light path drawn alone ends, from a geometry with a light path:
// beyond the lens's screen-side glass, F', the pupil and the lamp's image
// (where it forms before the screen) by a share of the stretch from the
// lamp, but not beyond the screen. The window's report and the web page draw
// the light engine this far.
double LightPathRight(const SideViewGeometry& geometry);

// The lamp's image counts as in the pupil when it stands within this many
// centimetres of it, a tenth of a millimetre: closer than any builder sets a lamp.
inline constexpr double LampImageLandsWithin = 0.01;

} // namespace skarvel::planner
