/*
 * Follows the lamp's light through the condenser with 2×2 ray matrices and reads the results off
 * their product. CondenserMatrix builds the optics alone, LampChain puts the lamp's gap in front,
 * and LampImageOf and CondenserCornerBrightness take their answers from that chain's entries.
 * LampDistanceForPupil runs the other way and solves for the gap. PupilFootprint needs an image
 * such as LampImageOf gives, and ShareIntoLens turns a footprint into a share of the light.
 */
#include "planner/model/condenser.h"

#include <cmath>

namespace skarvel::planner {
namespace {

RayMatrix Gap(double length)
{
    return {1.0, length, 0.0, 1.0};
}

RayMatrix ThinLensMatrix(double focalLength)
{
    return {1.0, 0.0, -1.0 / focalLength, 1.0};
}

} // namespace

RayMatrix Then(const RayMatrix& second, const RayMatrix& first)
{
    return {second.a * first.a + second.b * first.c, second.a * first.b + second.b * first.d,
            second.c * first.a + second.d * first.c, second.c * first.b + second.d * first.d};
}

RayMatrix CondenserMatrix(const Condenser& condenser)
{
    const RayMatrix atPanel = ThinLensMatrix(condenser.panelFocalLength);
    // The gap is not read without a collimator.
    if (!condenser.collimatorFocalLength)
        return atPanel;
    return Then(atPanel, Then(Gap(condenser.gap), ThinLensMatrix(*condenser.collimatorFocalLength)));
}

RayMatrix LampChain(const Condenser& condenser, double lampDistance)
{
    return Then(CondenserMatrix(condenser), Gap(lampDistance));
}

std::optional<LampImage> LampImageOf(const Condenser& condenser, double lampDistance)
{
    const RayMatrix chain = LampChain(condenser, lampDistance);
    if (chain.d == 0.0)
        return std::nullopt;
    const double distance = -chain.b / chain.d;
    // Negated so that NaN fails too. A single fc = 20 with u = 30 has B = 30 and D = -0.5, so v =
    // 60 and m = -2.
    if (!(distance > 0.0) || !std::isfinite(distance))
        return std::nullopt;
    return LampImage{distance, 1.0 / chain.d};
}

std::optional<double> LampDistanceForPupil(const Condenser& condenser, double pupilDistance)
{
    const RayMatrix s = CondenserMatrix(condenser);
    const double lampDistance = -(s.b + pupilDistance * s.d) / (s.a + pupilDistance * s.c);
    // A zero denominator ends here as infinity or NaN.
    if (!(lampDistance > 0.0) || !std::isfinite(lampDistance))
        return std::nullopt;
    return lampDistance;
}

double FieldFresnelForPupil(double pupilDistance)
{
    return pupilDistance;
}

double PupilDistance(const Lens& lens, double panelLens, std::optional<double> pupilFromGlass)
{
    if (!pupilFromGlass)
        return panelLens;
    return PanelGlassFromLens(lens, panelLens) + *pupilFromGlass;
}

double PupilFootprint(double lampSize, const LampImage& image, double pupilDistance, double panelDiagonal)
{
    // 1 when the image lies in the pupil, so the panel's term vanishes; p = 40 and v = 50 give
    // 0.8, adding a fifth of the diagonal.
    const double scale = pupilDistance / image.distance;
    return lampSize * std::fabs(image.magnification) * std::fabs(scale) +
           panelDiagonal * std::fabs(1.0 - scale);
}

double ShareIntoLens(double pupilDiameter, double footprint)
{
    // A footprint of 0 returns here, before the division.
    if (!(footprint > pupilDiameter))
        return 1.0;
    const double ratio = pupilDiameter / footprint;
    return ratio * ratio;
}

double CondenserCornerBrightness(LampKind kind, const Condenser& condenser, double lampDistance,
                                 double panelDiagonal)
{
    // cos θ = |B| / √(B² + (D/2)²), by hypot so that no square overflows.
    const double reach = std::fabs(LampChain(condenser, lampDistance).b);
    const double cosine = reach / std::hypot(reach, panelDiagonal / 2.0);
    const double cubed = cosine * cosine * cosine;
    switch (kind) {
    case LampKind::Arc:
        return cubed;
    case LampKind::FlatLed:
        return cubed * cosine;
    }
    // Reached only by a value outside the enumerators.
    return cubed;
}

} // namespace skarvel::planner
