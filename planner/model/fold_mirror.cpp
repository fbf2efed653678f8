#include "planner/model/fold_mirror.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {

MirrorResult MirrorSizeOf(const Mirror& mirror, double lensScreen, double pictureWidth, double pictureHeight,
                          double pupilDiameter)
{
    const double z = mirror.lensMirror;
    if (!(z > 0.0 && z < lensScreen))
        return {std::nullopt, MirrorFault::OutsideThrow};
    if (!(mirror.angleDegrees > 0.0 && mirror.angleDegrees < 90.0))
        return {std::nullopt, MirrorFault::AngleOutOfRange};
    // tan β = (H/2)/b, so sin β and cos β are (H/2) and b over their
    // hypotenuse, and cos(i ± β) = cos i·cos β ∓ sin i·sin β: one sine and
    // one cosine of i and a root, no angle β itself.
    const double incidence = mirror.angleDegrees * std::numbers::pi / 180.0;
    const double sinIncidence = std::sin(incidence);
    const double cosIncidence = std::cos(incidence);
    const double ray = std::hypot(pictureHeight / 2.0, lensScreen);
    const double sinBeta = pictureHeight / 2.0 / ray;
    const double cosBeta = lensScreen / ray;
    const double farCosine = cosIncidence * cosBeta - sinIncidence * sinBeta;
    if (!(farCosine > 0.0))
        return {std::nullopt, MirrorFault::EdgeMissesMirror};
    const double spread = z * sinBeta;
    MirrorSize size;
    size.farPart = spread / farCosine;
    size.alongFold = size.farPart + spread / (cosIncidence * cosBeta + sinIncidence * sinBeta) +
                     pupilDiameter / cosIncidence;
    const double farDepth = z + sinIncidence * size.farPart;
    size.acrossFold = pictureWidth * (farDepth / lensScreen) + pupilDiameter;
    size.ghost = mirror.reflectance < GhostBelowReflectance;
    return {size, MirrorFault::None};
}

bool PictureMirrored(std::size_t mirrorCount)
{
    return mirrorCount % 2 == 1;
}

} // namespace skarvel::planner
