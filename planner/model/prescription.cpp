#include "planner/model/prescription.h"

#include <cmath>

namespace skarvel::planner {
namespace {

constexpr double MillimetresPerCentimetre = 10.0;

// Below this fraction of the power the surfaces give the ray on its way, the
// rest is rounding: such a lens is afocal, its focal length a matter of the
// last bits.
constexpr double AfocalFraction = 1e-9;

// A paraxial ray in reduced form: its height y and its slope u times the
// index n of the medium it runs in.
struct Ray {
    double y = 0.0;
    double nu = 0.0;
};

bool Finite(Ray ray)
{
    return std::isfinite(ray.y) && std::isfinite(ray.nu);
}

} // namespace

PrescriptionError CheckSurface(const Surface& surface, bool last)
{
    if (!std::isfinite(surface.radius) || !std::isfinite(surface.thickness) || !std::isfinite(surface.index))
        return PrescriptionError::NotFinite;
    if (surface.index <= 0.0)
        return PrescriptionError::IndexNotPositive;
    if (last)
        return surface.index == 1.0 ? PrescriptionError::None : PrescriptionError::LastIndexNotAir;
    if (surface.thickness < 0.0)
        return PrescriptionError::ThicknessNegative;
    return PrescriptionError::None;
}

// The y-nu trace. Light runs along +z from the panel; heights y are positive
// up, slopes u = dy/dz, a radius R is positive with its centre toward +z and
// its curvature is c = 1/R (0 for a plane). At a surface from index n to n'
// a ray keeps its height and bends by the surface's power φ = c(n' - n):
// n'u' = nu - yφ. Over a thickness d in index n it climbs y' = y + (d/n)·nu.
// Both steps are linear, so the lens from its panel-side glass to its
// screen-side glass is one matrix M = [[A, B], [C, D]] on (y, nu), and its
// columns are the traces of the ray (1, 0) and of the ray (0, 1) entering at
// the panel-side glass.
//   The power is Φ = -C (the parallel ray (1, 0) leaves with slope C; in air
// it crosses the axis 1/Φ beyond H'), and f = 1/Φ.
//   Screen-side focus: the parallel ray leaves the last glass at height A
// with slope C and meets the axis sf = -A/C = A/Φ beyond it.
//   Panel-side focus: a ray from the axis pf before the first glass with
// slope u arrives at height pf·u and leaves with slope C·pf·u + D·u, which is
// 0 (parallel, toward the screen's focus at infinity) for pf = -D/C = D/Φ.
// A thin lens of power φ is A = D = 1, C = -φ: pf = sf = 1/φ = f.
TracedLens TraceSurfaces(std::span<const Surface> surfaces)
{
    if (surfaces.size() < MinSurfaceCount)
        return {std::nullopt, PrescriptionError::TooFewSurfaces, 0};
    if (surfaces.size() > MaxSurfaceCount)
        return {std::nullopt, PrescriptionError::TooManySurfaces, MaxSurfaceCount + 1};
    Ray parallel{1.0, 0.0};
    Ray fromAxis{0.0, 1.0};
    double bent = 0.0; // Σ|yφ|: the power the parallel ray meets, for the afocal test
    double length = 0.0;
    double before = 1.0;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Surface& surface = surfaces[i];
        const bool last = i + 1 == surfaces.size();
        const PrescriptionError fault = CheckSurface(surface, last);
        if (fault != PrescriptionError::None)
            return {std::nullopt, fault, i + 1};
        const double curvature = surface.radius == 0.0 ? 0.0 : 1.0 / surface.radius;
        const double power = curvature * (surface.index - before);
        bent += std::fabs(parallel.y * power);
        parallel.nu -= parallel.y * power;
        fromAxis.nu -= fromAxis.y * power;
        if (!last) {
            const double reduced = surface.thickness / surface.index;
            parallel.y += reduced * parallel.nu;
            fromAxis.y += reduced * fromAxis.nu;
            length += surface.thickness;
        }
        before = surface.index;
    }
    if (!Finite(parallel) || !Finite(fromAxis) || !std::isfinite(bent) || !std::isfinite(length))
        return {std::nullopt, PrescriptionError::OutOfRange, 0};
    const double power = -parallel.nu;
    if (std::fabs(power) <= AfocalFraction * bent)
        return {std::nullopt, PrescriptionError::Afocal, 0};
    if (power < 0.0)
        return {std::nullopt, PrescriptionError::Diverging, 0};
    const Lens lens{1.0 / power / MillimetresPerCentimetre, length / MillimetresPerCentimetre,
                    fromAxis.nu / power / MillimetresPerCentimetre,
                    parallel.y / power / MillimetresPerCentimetre};
    if (!std::isfinite(lens.focalLength) || !std::isfinite(lens.panelFocus) ||
        !std::isfinite(lens.screenFocus) || lens.focalLength <= 0.0)
        return {std::nullopt, PrescriptionError::OutOfRange, 0};
    return {lens, PrescriptionError::None, 0};
}

} // namespace skarvel::planner
