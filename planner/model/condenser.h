#pragma once

#include "planner/model/lens.h"

#include <cstddef>
#include <optional>

// The condenser: the Fresnel lenses that carry the lamp's light through the
// panel and converge it into the projection lens.
//
// One axis runs from the lamp toward the screen; lengths in centimetres.
// Double: a collimator Fresnel of focal length fc at u from the lamp, then,
// d further on, the field Fresnel of focal length ff at the panel. Single:
// one condenser Fresnel at the panel, the lamp at u from it. Both Fresnels
// are thin lenses and the panel stands in the plane of the one at it.
//
// A paraxial ray is (y, s): its height above the axis and its slope, both
// positive away from the axis on the same side. A gap t takes it to
// (y + t·s, s), T(t) = [1 t; 0 1]; a thin lens of focal length f (positive:
// converging) to (y, s - y/f), L(f) = [1 0; -1/f 1]. From the lamp to just
// after the Fresnel at the panel the chain is M = S·T(u) with the condenser's
// own S = L(ff)·T(d)·L(fc), or S = L(fc) for a single one; M = [A B; C D]
// and AD - BC = 1, as for every product of T and L.
namespace skarvel::planner {

enum class LampKind : unsigned char {
    // A metal-halide arc, seen side-on: it shines about equally in every
    // direction the condenser takes.
    Arc,
    // A flat LED chip, a Lambertian emitter.
    FlatLed,
};
inline constexpr std::size_t LampKindCount = static_cast<std::size_t>(LampKind::FlatLed) + 1;

struct Condenser {
    // fc, the Fresnel next to the lamp; none for a single condenser.
    std::optional<double> collimatorFocalLength;
    // The Fresnel at the panel: ff, or the single condenser's fc.
    double panelFocalLength = 0.0;
    // d, the collimator to the Fresnel at the panel; 0 for a single one.
    double gap = 0.0;
};

struct RayMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
};

// The first applied on the right: Then(second, first) = second·first.
RayMatrix Then(const RayMatrix& second, const RayMatrix& first);

// S: from the collimator (or the single condenser) to just after the Fresnel
// at the panel.
RayMatrix CondenserMatrix(const Condenser& condenser);

// M = S·T(u).
RayMatrix LampChain(const Condenser& condenser, double lampDistance);

struct LampImage {
    // v, from the Fresnel at the panel toward the lens: the point where the
    // rays of the lamp's centre meet, y + v·s = 0 for (y, s) = (B, D)·s0, so
    // v = -B/D.
    double distance = 0.0;
    // m, the image's height over the lamp's, negative when inverted: a lamp
    // point (h, 0) arrives as (A·h, C·h) and stands at v at A·h + v·C·h =
    // h·(AD - BC)/D, so m = 1/D.
    double magnification = 0.0;
};

// None when the light leaves the Fresnel at the panel parallel or spreading
// (v not positive, or D = 0): the lamp stands inside the condenser's focal
// length, or at its focal point, and forms no image for the lens to take in.
// With d = 0 the two Fresnels are one lens of power 1/fe = 1/fc + 1/ff, and
// this is 1/v = 1/fe - 1/u with m = -v/u.
std::optional<LampImage> LampImageOf(const Condenser& condenser, double lampDistance);

// The u that puts the lamp's image into the pupil at p beyond the Fresnel at
// the panel. With S = [a b; c e], M = [a, a·u + b; c, c·u + e], and v = p
// asks for B + p·D = 0: u = -(b + p·e)/(a + p·c); with d = 0 this is
// 1/u = 1/fc + 1/ff - 1/p. None when no lamp in front of the condenser does
// it (the pupil lies inside the condenser's reach, u would not be positive).
std::optional<double> LampDistanceForPupil(const Condenser& condenser, double pupilDistance);

// The field Fresnel that puts the image into the pupil with the lamp at the
// collimator's focal point: the collimator sends the light on parallel
// (s = 0 whatever d), and the field Fresnel brings parallel light to its
// focal point, so ff = p.
double FieldFresnelForPupil(double pupilDistance);

// The pupil's distance from the panel: the panel-side principal plane, g
// from the panel, unless the pupil's place is given as a distance into the
// lens from its panel-side glass, which stands a = g - (f - pf) from the
// panel.
double PupilDistance(const Lens& lens, double panelLens, std::optional<double> pupilFromGlass);

// The beam's diameter in the plane of the pupil, p from the panel: each lamp
// point's rays fill the panel (diagonal D) and converge to its image point
// at v, so at p they fill a disc of D·|1 - p/v| around the line from the
// panel's centre to that image point, which crosses the pupil's plane at
// p/v of the image point's height. The lamp's edges, at ±s/2, make the
// footprint s·|m|·|p/v| + D·|1 - p/v|.
double PupilFootprint(double lampSize, const LampImage& image, double pupilDistance, double panelDiagonal);

// The share of the light through the panel that enters the pupil of
// diameter f/N, the footprint taken as a uniformly lit disc:
// min(1, (f/N ÷ footprint)²).
double ShareIntoLens(double pupilDiameter, double footprint);

// The condenser's brightness at the panel's corner relative to its centre,
// cos^k θ, θ the angle from the axis at which the lamp sends the ray that
// lands on the panel's corner. From the lamp's centre a ray of slope s0
// reaches the panel at B·s0, so tan θ = (D/2)/|B|; B = u when d = 0 or the
// lamp stands at the collimator's focal point (B = u + d - u·d/fc), so then
// tan θ = (D/2)/u. At angle θ the light travels u/cos θ to the collimator
// (cos² θ by the inverse square) and meets it obliquely (cos θ): cos³ θ for
// a lamp that shines alike in every direction (k = 3, an arc), and the
// emitter's own cos θ more for a Lambertian one (k = 4, a flat LED). The
// condenser keeps each ring of light on its ring of the panel.
double CondenserCornerBrightness(LampKind kind, const Condenser& condenser, double lampDistance,
                                 double panelDiagonal);

} // namespace skarvel::planner
