#pragma once

#include "planner/model/coverage.h"

#include <optional>

// A projector tilted up (ε > 0) or down by ε from the normal of a vertical
// screen, b measured along the lens axis from H' to where the axis meets the
// screen. The picture W × H is the one the plan gives at b across the axis,
// so its top and bottom edges leave H' at ±α from the axis, tan α = (H/2)/b,
// and meet the screen, D = b·cos ε away from H' horizontally, at the heights
// D·tan(ε ± α) above H'. A corner ray (±W/2, H/2, b) in the lens's frame,
// turned by ε about the horizontal axis, runs b·cos ε - (H/2)·sin ε toward
// the screen, so it reaches the screen scaled by D over that: the top edge is
// W·b·cos ε / (b·cos ε - (H/2)·sin ε) = W·cos ε·cos α / cos(ε + α) wide, the
// bottom edge W·cos ε·cos α / cos(ε - α).
namespace skarvel::planner {

// The steepest tilt taken, either way.
inline constexpr double MaxTiltDegrees = 45.0;

enum class TiltFault : unsigned char {
    None,
    // |ε| ≥ 45°.
    TooSteep,
    // |ε| + α ≥ 90°: an edge of the picture runs parallel to the screen or
    // away from it.
    EdgeMissesScreen,
};

struct Keystone {
    // D, from H' to the screen, horizontally.
    double horizontalDistance = 0.0;
    // Heights above H' on the screen: D·tan(ε + α), D·tan(ε - α), and the
    // picture's centre halfway between them.
    double topEdge = 0.0;
    double bottomEdge = 0.0;
    double centreHeight = 0.0;
    // topEdge - bottomEdge.
    double heightOnScreen = 0.0;
    double topWidth = 0.0;
    double bottomWidth = 0.0;
    // Top over bottom width: cos(ε - α) / cos(ε + α), above 1 tilted up.
    double ratio = 0.0;
};

struct TiltResult {
    // The keystone, or the fault; never both.
    std::optional<Keystone> keystone;
    TiltFault fault = TiltFault::None;
};

// b, W and H positive and finite, as a solved plan gives them.
TiltResult KeystoneOf(double tiltDegrees, double lensScreen, double pictureWidth, double pictureHeight);

// The level projector at the same D whose picture's centre stands as high,
// raised by shifting the panel instead: focused at D its magnification is
// V_D = (D - f)/f (1/g + 1/D = 1/f, V = D/g), and by the shift's rule the
// panel moves by y = -h/V_D (down for a picture raised).
struct SameRaise {
    double magnification = 0.0;
    PanelShift shift;
    double neededImageCircle = 0.0;
};

// None when D is not beyond f: the level projector forms no picture there.
std::optional<SameRaise> SameRaiseByShift(const Keystone& keystone, double focalLength, double panelWidth,
                                          double panelHeight);

} // namespace skarvel::planner
