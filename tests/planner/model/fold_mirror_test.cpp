// Fold mirrors against rays in three dimensions: the beam's edge and corner
// rays from H' met with the tilted plane of the mirror, and the pupil's rim
// carried along the axis onto it.
#include "planner/model/fold_mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace skarvel::test {
namespace {

struct Vector {
    double x;
    double y;
    double z;
};

double Dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// H' at the origin, z along the axis toward the screen, y in the plane of
// the fold. The mirror passes through (0, 0, z') with the normal
// n = (0, -sin i, cos i); within it the fold's direction e = (0, cos i, sin i)
// (n·e = 0) runs away from H' for positive y, and x runs across the fold.
struct MirrorPlane {
    double lensMirror;
    double incidence;

    Vector Normal() const { return {0.0, -std::sin(incidence), std::cos(incidence)}; }
    Vector Fold() const { return {0.0, std::cos(incidence), std::sin(incidence)}; }

    // Where the ray from a point in the direction meets the plane, in the
    // mirror's coordinates: along the fold from the axis, and across.
    struct Hit {
        double along;
        double across;
    };
    Hit Meet(Vector from, Vector direction) const
    {
        const Vector normal = Normal();
        const double t = (lensMirror * normal.z - Dot(from, normal)) / Dot(direction, normal);
        const Vector hit{from.x + t * direction.x, from.y + t * direction.y, from.z + t * direction.z};
        return {Dot({hit.x, hit.y, hit.z - lensMirror}, Fold()), hit.x};
    }
};

struct Extent {
    double along;
    double farPart;
    double across;
};

// The pyramid from H' to the picture's edges and corners.
Extent PyramidOnMirror(const MirrorPlane& plane, double lensScreen, double width, double height)
{
    double low = 0.0;
    double high = 0.0;
    double across = 0.0;
    for (const double x : {-width / 2.0, 0.0, width / 2.0})
        for (const double y : {-height / 2.0, height / 2.0}) {
            const auto hit = plane.Meet({0.0, 0.0, 0.0}, {x, y, lensScreen});
            low = std::min(low, hit.along);
            high = std::max(high, hit.along);
            across = std::max(across, 2.0 * std::fabs(hit.across));
        }
    return {high - low, std::max(high, -low), across};
}

// The pupil's rim carried along the axis: a cylinder of diameter f/N.
Extent PupilOnMirror(const MirrorPlane& plane, double pupilDiameter)
{
    double low = 0.0;
    double high = 0.0;
    double across = 0.0;
    for (int step = 0; step < 360; ++step) {
        const double angle = step * std::numbers::pi / 180.0;
        const Vector rim{pupilDiameter / 2.0 * std::cos(angle), pupilDiameter / 2.0 * std::sin(angle), 0.0};
        const auto hit = plane.Meet(rim, {0.0, 0.0, 1.0});
        low = std::min(low, hit.along);
        high = std::max(high, hit.along);
        across = std::max(across, 2.0 * std::fabs(hit.across));
    }
    return {high - low, high, across};
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST(FoldMirror, SizeIsThePyramidsFootprintWidenedByThePupils)
{
    std::mt19937_64 random(45);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checked = 0;
    while (checked < 3000) {
        const double lensScreen = 100.0 + 500.0 * unit(random);
        const double width = lensScreen * (0.2 + 1.5 * unit(random));
        const double height = width * (0.5 + 0.3 * unit(random));
        const double degrees = 5.0 + 80.0 * unit(random);
        const planner::Mirror mirror{lensScreen * (0.02 + 0.9 * unit(random)), degrees, 0.97};
        const double pupil = 2.0 + 10.0 * unit(random);
        const planner::MirrorResult result = planner::MirrorSizeOf(mirror, lensScreen, width, height, pupil);
        if (result.fault == planner::MirrorFault::EdgeMissesMirror)
            continue;
        ASSERT_TRUE(result.size) << degrees;
        ++checked;
        const MirrorPlane plane{mirror.lensMirror, Radians(degrees)};
        const Extent pyramid = PyramidOnMirror(plane, lensScreen, width, height);
        // The rim's sampled extent falls short of the true one by at most
        // 1 - cos(0.5°) of it.
        const Extent rim = PupilOnMirror(plane, pupil);
        const double scale = pyramid.along + rim.along;
        EXPECT_NEAR(result.size->alongFold, pyramid.along + rim.along, 1e-4 * scale);
        EXPECT_NEAR(result.size->farPart, pyramid.farPart, 1e-9 * scale);
        EXPECT_NEAR(result.size->acrossFold, pyramid.across + rim.across,
                    1e-4 * (pyramid.across + rim.across));
        // Without the pupil the pyramid alone, exactly.
        const auto bare = planner::MirrorSizeOf(mirror, lensScreen, width, height, 0.0).size;
        ASSERT_TRUE(bare);
        EXPECT_NEAR(bare->alongFold, pyramid.along, 1e-9 * pyramid.along);
        EXPECT_NEAR(bare->acrossFold, pyramid.across, 1e-9 * pyramid.across);
    }
}

TEST(FoldMirror, AFortyFiveDegreeMirrorCloseToTheLens)
{
    // A 200 × 150 cm picture at 300 cm, f/N = 8 cm, the mirror 20 cm on:
    // tan β = 0.25.
    const auto size = planner::MirrorSizeOf({20.0, 45.0, 0.97}, 300.0, 200.0, 150.0, 8.0).size;
    ASSERT_TRUE(size);
    const double beta = std::atan(0.25);
    const double i = Radians(45.0);
    const double far = 20.0 * std::sin(beta) / std::cos(i + beta);
    EXPECT_NEAR(size->farPart, far, 1e-12);
    EXPECT_NEAR(size->alongFold, far + 20.0 * std::sin(beta) / std::cos(i - beta) + 8.0 * std::sqrt(2.0),
                1e-12);
    EXPECT_NEAR(size->acrossFold, 200.0 * (20.0 + far / std::sqrt(2.0)) / 300.0 + 8.0, 1e-12);
    EXPECT_FALSE(size->ghost);
}

TEST(FoldMirror, AnOrdinaryMirrorShowsAGhostAndAnOddCountMirrorsThePicture)
{
    const auto ordinary =
        planner::MirrorSizeOf({20.0, 45.0, planner::OrdinaryMirrorReflectance}, 300.0, 200.0, 150.0, 8.0);
    ASSERT_TRUE(ordinary.size);
    EXPECT_TRUE(ordinary.size->ghost);
    const auto front =
        planner::MirrorSizeOf({20.0, 45.0, planner::FrontSurfaceReflectance}, 300.0, 200.0, 150.0, 8.0);
    ASSERT_TRUE(front.size);
    EXPECT_FALSE(front.size->ghost);
    for (const auto& [count, mirrored] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false},
                                          std::pair{3, true}, std::pair{4, false}})
        EXPECT_EQ(planner::PictureMirrored(static_cast<std::size_t>(count)), mirrored) << count;
}

TEST(FoldMirror, MirrorsOutsideTheThrowOrTooSteepAreRefused)
{
    using planner::MirrorFault;
    const struct {
        planner::Mirror mirror;
        MirrorFault fault;
    } cases[] = {
        {{0.0, 45.0, 0.97}, MirrorFault::OutsideThrow},
        {{-5.0, 45.0, 0.97}, MirrorFault::OutsideThrow},
        {{300.0, 45.0, 0.97}, MirrorFault::OutsideThrow},
        {{20.0, 0.0, 0.97}, MirrorFault::AngleOutOfRange},
        {{20.0, 90.0, 0.97}, MirrorFault::AngleOutOfRange},
        {{20.0, -30.0, 0.97}, MirrorFault::AngleOutOfRange},
        // β = atan(0.25) ≈ 14.04°: the far edge runs along a mirror at 76°.
        {{20.0, 76.0, 0.97}, MirrorFault::EdgeMissesMirror},
        {{20.0, 75.9, 0.97}, MirrorFault::None},
    };
    for (const auto& [mirror, fault] : cases) {
        const auto result = planner::MirrorSizeOf(mirror, 300.0, 200.0, 150.0, 8.0);
        EXPECT_EQ(result.fault, fault) << mirror.lensMirror << " " << mirror.angleDegrees;
        EXPECT_EQ(result.size.has_value(), fault == MirrorFault::None);
    }
}

} // namespace
} // namespace skarvel::test
