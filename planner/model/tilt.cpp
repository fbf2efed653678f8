/*
 * Turns a tilted throw into the keystone outline on the screen, then finds the panel shift that
 * raises the picture equally without tilt, from the Keystone that KeystoneOf fills.
 */
#include "planner/model/tilt.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {

TiltResult KeystoneOf(double tiltDegrees, double lensScreen, double pictureWidth, double pictureHeight)
{
    // The negated comparison refuses a NaN tilt too.
    if (!(std::fabs(tiltDegrees) < MaxTiltDegrees))
        return {std::nullopt, TiltFault::TooSteep};
    const double tilt = tiltDegrees * (std::numbers::pi / 180.0);
    const double half = std::atan(pictureHeight / 2.0 / lensScreen);
    // From 90° on, the outer edge ray runs parallel to the screen or away from it.
    if (!(std::fabs(tilt) + half < std::numbers::pi / 2.0))
        return {std::nullopt, TiltFault::EdgeMissesScreen};
    Keystone keystone;
    keystone.horizontalDistance = lensScreen * std::cos(tilt);
    keystone.topEdge = keystone.horizontalDistance * std::tan(tilt + half);
    keystone.bottomEdge = keystone.horizontalDistance * std::tan(tilt - half);
    keystone.centreHeight = (keystone.topEdge + keystone.bottomEdge) / 2.0;
    keystone.heightOnScreen = keystone.topEdge - keystone.bottomEdge;
    // Width grows with an edge's depth along the lens axis, which is lensScreen * cos(tilt) *
    // cos(half) / cos(tilt ± half).
    const double across = pictureWidth * std::cos(tilt) * std::cos(half);
    keystone.topWidth = across / std::cos(tilt + half);
    keystone.bottomWidth = across / std::cos(tilt - half);
    keystone.ratio = std::cos(tilt - half) / std::cos(tilt + half);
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
