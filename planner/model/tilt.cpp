#include "planner/model/tilt.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {

// With s = sin ε, c = cos ε and u = tan α, the sums of angles need no
// trigonometry beyond s and c: cos(ε ± α) = cos α·(c ∓ s·u) and
// tan(ε ± α) = (s ± c·u)/(c ∓ s·u), so the edges' heights are
// D·(s ± c·u)/(c ∓ s·u), the widths W·c·cos α / cos(ε ± α) = W·c/(c ∓ s·u)
// and their ratio (c + s·u)/(c - s·u). Both edges meet the screen while
// cos(|ε| + α) > 0, that is c - |s|·u > 0 (c > 0 below 45°).
TiltResult KeystoneOf(double tiltDegrees, double lensScreen, double pictureWidth, double pictureHeight)
{
    if (!(std::fabs(tiltDegrees) < MaxTiltDegrees))
        return {std::nullopt, TiltFault::TooSteep};
    const double tilt = tiltDegrees * (std::numbers::pi / 180.0);
    const double s = std::sin(tilt);
    const double c = std::cos(tilt);
    const double u = pictureHeight / 2.0 / lensScreen;
    if (!(c - std::fabs(s) * u > 0.0))
        return {std::nullopt, TiltFault::EdgeMissesScreen};
    const double up = c - s * u;
    const double down = c + s * u;
    Keystone keystone;
    keystone.horizontalDistance = lensScreen * c;
    keystone.topEdge = keystone.horizontalDistance * (s + c * u) / up;
    keystone.bottomEdge = keystone.horizontalDistance * (s - c * u) / down;
    keystone.centreHeight = (keystone.topEdge + keystone.bottomEdge) / 2.0;
    keystone.heightOnScreen = keystone.topEdge - keystone.bottomEdge;
    keystone.topWidth = pictureWidth * c / up;
    keystone.bottomWidth = pictureWidth * c / down;
    keystone.ratio = down / up;
    return {keystone, TiltFault::None};
}

std::optional<SameRaise> SameRaiseByShift(const Keystone& keystone, double focalLength, double panelWidth,
                                          double panelHeight)
{
    const double beyond = keystone.horizontalDistance - focalLength;
    if (!(beyond > 0.0))
        return std::nullopt;
    SameRaise raise;
    raise.magnification = beyond / focalLength;
    // The lens inverts, so a raised picture needs a negative shift; subtracting from 0.0 avoids
    // negative zero without tilt.
    raise.shift = {0.0, 0.0 - keystone.centreHeight / raise.magnification};
    raise.neededImageCircle = NeededImageCircle(panelWidth, panelHeight, raise.shift);
    return raise;
}

} // namespace skarvel::planner
