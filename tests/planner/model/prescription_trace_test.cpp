// The first-order data of a prescription: the published values of a singlet
// and a triplet, the thick-lens closed form, and for random lenses a real ray
// traced by Snell's law close to the axis; a lens turned round keeps its
// focal length and swaps its focal distances.
#include "planner/model/lens.h"
#include "planner/model/prescription.h"

#include "tests/planner/model/prescription_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace skarvel::test {
namespace {

using planner::PrescriptionError;
using planner::Surface;

// In millimetres, as the prescription.
struct FirstOrder {
    double focalLength;
    double length;
    double panelFocus;
    double screenFocus;
};

std::optional<FirstOrder> Traced(const std::vector<Surface>& surfaces)
{
    const planner::TracedLens traced = planner::TraceSurfaces(surfaces);
    if (!traced.lens)
        return std::nullopt;
    const planner::Lens& lens = *traced.lens;
    return FirstOrder{lens.focalLength * 10.0, lens.length * 10.0, lens.panelFocus * 10.0,
                      lens.screenFocus * 10.0};
}

// A real ray parallel to the axis at height h, through every surface by
// Snell's law in vector form, in the meridional plane (z along the axis,
// toward the screen). Close to the axis its focal length h/tan U' and the
// point where it meets the axis are the paraxial ones to (h/R)².
struct RealFocus {
    double focalLength;
    double screenFocus;
};

RealFocus TraceRealRay(const std::vector<Surface>& surfaces, double height)
{
    double z = -1.0; // 1 mm before the first glass
    double y = height;
    double dz = 1.0;
    double dy = 0.0;
    double vertex = 0.0;
    double before = 1.0;
    for (const Surface& surface : surfaces) {
        // The surface through (vertex, 0): c(z² + y²) - 2z = 0 about its vertex.
        // The ray p + s·d meets it where c·s² - 2B·s + C = 0 with
        // B = dz - c(p·d), C = c|p|² - 2pz; the root near the vertex is
        // s = C / (B + √(B² - cC)), which holds for a plane (c = 0) as well.
        const double c = surface.radius == 0.0 ? 0.0 : 1.0 / surface.radius;
        const double pz = z - vertex;
        const double b = dz - c * (pz * dz + y * dy);
        const double q = c * (pz * pz + y * y) - 2.0 * pz;
        const double s = q / (b + std::sqrt(b * b - c * q));
        z += s * dz;
        y += s * dy;
        // The unit normal there, toward the screen: (1 - c·z, -c·y) about the vertex.
        const double nz = 1.0 - c * (z - vertex);
        const double ny = -c * y;
        // Snell: d' = μd + (cos θ' - μ cos θ)N with μ = n/n'.
        const double mu = before / surface.index;
        const double cosIn = dz * nz + dy * ny;
        const double cosOut = std::sqrt(1.0 - mu * mu * (1.0 - cosIn * cosIn));
        dz = mu * dz + (cosOut - mu * cosIn) * nz;
        dy = mu * dy + (cosOut - mu * cosIn) * ny;
        vertex += surface.thickness;
        before = surface.index;
    }
    vertex -= surfaces.back().thickness;
    const double crossing = z - y * dz / dy;
    return {-height * dz / dy, crossing - vertex};
}

TEST(PrescriptionTrace, BiconvexSingletMatchesPublishedValuesAndTheThickLensForm)
{
    const std::optional<FirstOrder> traced = Traced(Singlet());
    ASSERT_TRUE(traced);
    EXPECT_NEAR(traced->focalLength, 98.426, 5e-4);
    EXPECT_NEAR(traced->panelFocus, 95.0725, 5e-5);
    EXPECT_NEAR(traced->screenFocus, 95.0725, 5e-5);
    EXPECT_NEAR(traced->focalLength - traced->panelFocus, 3.3535, 5e-5);
    EXPECT_EQ(traced->length, 10.0);
    // The thick lens in closed form: 1/f = (n - 1)(1/R1 - 1/R2 + (n - 1)d/(nR1R2)),
    // back focal distance f(1 - (n - 1)d/(nR1)), front f(1 + (n - 1)d/(nR2)).
    const double n = 1.5168;
    const double d = 10.0;
    const double r1 = 100.0;
    const double r2 = -100.0;
    const double f = 1.0 / ((n - 1.0) * (1.0 / r1 - 1.0 / r2 + (n - 1.0) * d / (n * r1 * r2)));
    EXPECT_NEAR(traced->focalLength, f, 1e-12 * f);
    EXPECT_NEAR(traced->screenFocus, f * (1.0 - (n - 1.0) * d / (n * r1)), 1e-12 * f);
    EXPECT_NEAR(traced->panelFocus, f * (1.0 + (n - 1.0) * d / (n * r2)), 1e-12 * f);
}

TEST(PrescriptionTrace, CookeTripletTurnedRoundAndScaledForAProjector)
{
    const std::optional<FirstOrder> listed = Traced(Triplet());
    ASSERT_TRUE(listed);
    EXPECT_NEAR(listed->focalLength, 50.00, 5e-3);
    // Listed from the long-conjugate side: its screen-side focus here is the
    // short-conjugate side's.
    EXPECT_NEAR(listed->screenFocus, 41.24, 5e-3);
    EXPECT_NEAR(listed->panelFocus, 37.10, 5e-3);
    EXPECT_NEAR(listed->length, 4.831 + 5.86 + 0.975 + 4.822 + 3.127, 1e-12);

    // The short-conjugate side first, toward the panel.
    const std::optional<FirstOrder> projector = Traced(Scaled(Reversed(Triplet()), 6.6));
    ASSERT_TRUE(projector);
    EXPECT_NEAR(projector->focalLength, 330.0, 5e-2);
    EXPECT_NEAR(projector->panelFocus, 272.17, 5e-3);
    EXPECT_NEAR(projector->screenFocus, 244.87, 5e-3);

    // The screen 3 m from the front glass puts the panel 311.7 mm behind the
    // rear glass (the lens equation on the principal planes' distances).
    const planner::Lens lens = *planner::TraceSurfaces(Scaled(Reversed(Triplet()), 6.6)).lens;
    const double b = planner::LensScreenFromGlass(lens, 300.0);
    const double g = 1.0 / (1.0 / lens.focalLength - 1.0 / b);
    EXPECT_NEAR(planner::PanelGlassFromLens(lens, g), 31.17, 5e-3);
}

TEST(PrescriptionTrace, RandomLensesAgreeWithARealRayNearTheAxis)
{
    std::mt19937_64 random(20261216);
    int checked = 0;
    while (checked < 300) {
        const std::vector<Surface> surfaces = RandomPrescription(random);
        const std::optional<FirstOrder> traced = Traced(surfaces);
        if (!traced || traced->focalLength > 1e4)
            continue;
        ++checked;
        const RealFocus real = TraceRealRay(surfaces, 1e-4);
        const RealFocus turned = TraceRealRay(Reversed(surfaces), 1e-4);
        const double f = traced->focalLength;
        EXPECT_NEAR(traced->focalLength, real.focalLength, 1e-7 * f) << testing::PrintToString(checked);
        EXPECT_NEAR(traced->screenFocus, real.screenFocus, 1e-7 * f);
        EXPECT_NEAR(traced->panelFocus, turned.screenFocus, 1e-7 * f);
        EXPECT_NEAR(turned.focalLength, f, 1e-7 * f);
    }
}

TEST(PrescriptionTrace, TurnedRoundKeepsFocalLengthAndSwapsTheFoci)
{
    std::mt19937_64 random(5);
    int checked = 0;
    while (checked < 2000) {
        const std::vector<Surface> surfaces = RandomPrescription(random);
        const std::optional<FirstOrder> forward = Traced(surfaces);
        if (!forward)
            continue;
        ++checked;
        const std::optional<FirstOrder> turned = Traced(Reversed(surfaces));
        ASSERT_TRUE(turned);
        const double f = forward->focalLength;
        EXPECT_NEAR(turned->focalLength, f, 1e-10 * f);
        EXPECT_NEAR(turned->panelFocus, forward->screenFocus, 1e-10 * f);
        EXPECT_NEAR(turned->screenFocus, forward->panelFocus, 1e-10 * f);
        EXPECT_NEAR(turned->length, forward->length, 1e-14 * forward->length); // summed the other way
    }
}

struct TraceRow {
    const char* name;
    std::vector<Surface> surfaces;
    PrescriptionError error;
    std::size_t surface;
};

void PrintTo(const TraceRow& row, std::ostream* out)
{
    *out << row.name;
}

class TraceFaults : public testing::TestWithParam<TraceRow> {};

TEST_P(TraceFaults, NameTheFaultAndItsSurface)
{
    const planner::TracedLens traced = planner::TraceSurfaces(GetParam().surfaces);
    EXPECT_FALSE(traced.lens);
    EXPECT_EQ(traced.error, GetParam().error);
    EXPECT_EQ(traced.surface, GetParam().surface);
}

const std::vector<Surface> Biconcave = {{-100.0, 5.0, 1.5}, {100.0, 0.0, 1.0}};
// A Kepler telescope of two thick lenses whose foci meet: parallel light
// leaves parallel.
const std::vector<Surface> Telescope = {
    {100.0, 10.0, 1.5}, {-100.0, 0.0, 1.0}, {100.0, 10.0, 1.5}, {-100.0, 0.0, 1.0}};

std::vector<Surface> Focused(std::vector<Surface> telescope)
{
    // The separation that makes the pair afocal: the two inner focal
    // distances, each f minus the principal plane's depth (the singlet's
    // closed form, n = 1.5, d = 10, R = 100).
    const double f = 1.0 / (0.5 * (0.02 - 0.5 * 10.0 / (1.5 * 100.0 * 100.0)));
    const double focus = f * (1.0 - 0.5 * 10.0 / (1.5 * 100.0));
    telescope[1].thickness = 2.0 * focus;
    return telescope;
}

INSTANTIATE_TEST_SUITE_P(
    PrescriptionTrace, TraceFaults,
    testing::Values(
        TraceRow{"One", {{100.0, 0.0, 1.0}}, PrescriptionError::TooFewSurfaces, 0},
        TraceRow{"TooMany", std::vector<Surface>(201, Surface{0.0, 1.0, 1.0}),
                 PrescriptionError::TooManySurfaces, 201},
        TraceRow{
            "IndexZero", {{100.0, 5.0, 0.0}, {-100.0, 0.0, 1.0}}, PrescriptionError::IndexNotPositive, 1},
        TraceRow{"ThicknessNegative",
                 {{100.0, -5.0, 1.5}, {-100.0, 0.0, 1.0}},
                 PrescriptionError::ThicknessNegative,
                 1},
        TraceRow{
            "LastInGlass", {{100.0, 5.0, 1.5}, {-100.0, 0.0, 1.5}}, PrescriptionError::LastIndexNotAir, 2},
        TraceRow{
            "RadiusInfinite", {{100.0, 5.0, 1.5}, {-HUGE_VAL, 0.0, 1.0}}, PrescriptionError::NotFinite, 2},
        TraceRow{"PlaneParallelPlate", {{0.0, 5.0, 1.5}, {0.0, 0.0, 1.0}}, PrescriptionError::Afocal, 0},
        TraceRow{"KeplerTelescope", Focused(Telescope), PrescriptionError::Afocal, 0},
        TraceRow{"Biconcave", Biconcave, PrescriptionError::Diverging, 0},
        TraceRow{
            "BeyondADouble", {{1e-300, 1e300, 1.5}, {-1e-300, 0.0, 1.0}}, PrescriptionError::OutOfRange, 0}));

} // namespace
} // namespace skarvel::test
