/*
 * Finds the least size of a tilted flat mirror that still catches a projected beam, widened by the
 * lens pupil, and tells from the number of mirrors whether the picture comes out reversed.
 */
#include "planner/model/fold_mirror.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {

MirrorResult MirrorSizeOf(const Mirror& mirror, double lensScreen, double pictureWidth, double pictureHeight,
                          double pupilDiameter)
{
    const double z = mirror.lensMirror;
    // Written as a negated range so that a NaN distance is refused too.
    if (!(z > 0.0 && z < lensScreen))
        return {std::nullopt, MirrorFault::OutsideThrow};
    if (!(mirror.angleDegrees > 0.0 && mirror.angleDegrees < 90.0))
        return {std::nullopt, MirrorFault::AngleOutOfRange};
    const double incidence = mirror.angleDegrees * std::numbers::pi / 180.0;
    const double beta = std::atan2(pictureHeight / 2.0, lensScreen);
    const double farCosine = std::cos(incidence + beta);
    if (!(farCosine > 0.0))
        return {std::nullopt, MirrorFault::EdgeMissesMirror};
    // With z' = 100, b = 200, H = 150 and i = 45°, spread is 35.1, the far part 84.9 and the near
    // part 38.6: 123.4 along the fold before the pupil is added.
    const double spread = z * std::sin(beta);
    MirrorSize size;
    size.farPart = spread / farCosine;
    size.alongFold = size.farPart + spread / std::cos(incidence - beta) + pupilDiameter / std::cos(incidence);
    const double farDepth = z + std::sin(incidence) * size.farPart;
    size.acrossFold = pictureWidth * (farDepth / lensScreen) + pupilDiameter;
    size.ghost = mirror.reflectance < GhostBelowReflectance;
    return {size, MirrorFault::None};
}

bool PictureMirrored(std::size_t mirrorCount)
{
    return mirrorCount % 2 == 1;
}

} // namespace skarvel::planner
