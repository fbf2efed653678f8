// The condenser against tracing lens by lens: the lamp's image by the lens
// equation at each Fresnel in turn, the lamp distance by imaging the pupil
// back through the Fresnels, and the footprint and the corner's angle by
// paraxial rays stepped through the gaps and bent at each Fresnel.
#include "planner/model/condenser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Condenser;

// A 15" 4:3 panel.
constexpr double PanelDiagonal = 38.1;

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

struct Element {
    double focalLength;
    // From the element before it (from the lamp for the first).
    double distance;
};

std::vector<Element> Elements(const Condenser& condenser, double lampDistance)
{
    if (!condenser.collimatorFocalLength)
        return {{condenser.panelFocalLength, lampDistance}};
    return {{*condenser.collimatorFocalLength, lampDistance}, {condenser.panelFocalLength, condenser.gap}};
}

struct Image {
    double distance;
    double magnification;
};

// Lens after lens by 1/s' = 1/f - 1/s, s the object's distance before the
// lens (negative: a virtual object, the light converging on a point behind
// it), s' the image's behind it, m the product of -s'/s.
Image ImageLensByLens(const Condenser& condenser, double lampDistance)
{
    double object = lampDistance;
    double image = 0.0;
    double magnification = 1.0;
    bool first = true;
    for (const Element& element : Elements(condenser, lampDistance)) {
        if (!first)
            object = element.distance - image;
        first = false;
        image = 1.0 / (1.0 / element.focalLength - 1.0 / object);
        magnification *= -image / object;
    }
    return {image, magnification};
}

// The lamp distance whose image lands at p: the pupil's point imaged back,
// against the light, through the Fresnel at the panel and then the collimator.
double LampDistanceImagedBack(const Condenser& condenser, double pupilDistance)
{
    const double behindPanelFresnel = 1.0 / (1.0 / condenser.panelFocalLength - 1.0 / pupilDistance);
    if (!condenser.collimatorFocalLength)
        return behindPanelFresnel;
    return 1.0 / (1.0 / *condenser.collimatorFocalLength - 1.0 / (condenser.gap - behindPanelFresnel));
}

struct Ray {
    double height;
    double slope;
};

// A ray from the lamp's plane stepped to each Fresnel and bent there:
// y += t·s, then s -= y/f. Ends just after the Fresnel at the panel.
Ray TraceToPanel(const Condenser& condenser, double lampDistance, Ray ray)
{
    for (const Element& element : Elements(condenser, lampDistance)) {
        ray.height += element.distance * ray.slope;
        ray.slope -= ray.height / element.focalLength;
    }
    return ray;
}

// The slope from a lamp point at height h that lands on the panel at y; the
// height on the panel grows linearly with the starting slope.
double SlopeToPanelPoint(const Condenser& condenser, double lampDistance, double lampHeight,
                         double panelHeight)
{
    const double atZero = TraceToPanel(condenser, lampDistance, {lampHeight, 0.0}).height;
    const double atOne = TraceToPanel(condenser, lampDistance, {lampHeight, 1.0}).height;
    return (panelHeight - atZero) / (atOne - atZero);
}

Condenser RandomCondenser(std::mt19937_64& random)
{
    if (std::bernoulli_distribution(0.25)(random))
        return {std::nullopt, LogUniform(random, 5.0, 100.0), 0.0};
    const double gap = std::bernoulli_distribution(0.3)(random) ? 0.0 : LogUniform(random, 0.1, 40.0);
    return {LogUniform(random, 5.0, 100.0), LogUniform(random, 5.0, 100.0), gap};
}

TEST(Condenser, WorkedFiguresOfTheFifteenInchPanel)
{
    // The lamp at the 22 cm collimator's focal point sees the corner at
    // tan θ = 19.05/22, whatever the field Fresnel and the gap.
    const double cosine = 22.0 / std::sqrt(22.0 * 22.0 + 19.05 * 19.05);
    for (const Condenser& condenser :
         {Condenser{22.0, 33.0, 0.0}, Condenser{22.0, 50.0, 6.0}, Condenser{std::nullopt, 22.0, 0.0}}) {
        const double arc =
            planner::CondenserCornerBrightness(planner::LampKind::Arc, condenser, 22.0, PanelDiagonal);
        const double led =
            planner::CondenserCornerBrightness(planner::LampKind::FlatLed, condenser, 22.0, PanelDiagonal);
        EXPECT_NEAR(arc, std::pow(cosine, 3), 1e-15);
        EXPECT_NEAR(led, std::pow(cosine, 4), 1e-15);
        EXPECT_NEAR(arc, 0.43, 0.005);
        EXPECT_NEAR(led, 0.33, 0.005);
    }
    // Without a gap 22 and 33 cm make one lens of 13.2 cm: a lamp at 22 cm
    // images at 33 cm, 1.5 times as large and inverted.
    const auto image = planner::LampImageOf(Condenser{22.0, 33.0, 0.0}, 22.0);
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->distance, 33.0, 1e-12);
    EXPECT_NEAR(image->magnification, -1.5, 1e-15);
    for (const double lamp : {14.0, 22.0, 40.0, 300.0}) {
        const auto pair = planner::LampImageOf(Condenser{22.0, 33.0, 0.0}, lamp);
        const auto one = planner::LampImageOf(Condenser{std::nullopt, 13.2, 0.0}, lamp);
        ASSERT_TRUE(pair && one);
        EXPECT_NEAR(pair->distance, one->distance, 1e-12 * one->distance);
        EXPECT_NEAR(pair->magnification, one->magnification, 1e-12 * std::fabs(one->magnification));
    }
    EXPECT_NEAR(*planner::LampDistanceForPupil(Condenser{22.0, 33.0, 0.0}, 33.0), 22.0, 1e-12);
}

TEST(Condenser, LampImageFollowsTheFresnelsLensByLens)
{
    std::mt19937_64 random(2026);
    int real = 0;
    int none = 0;
    for (int sample = 0; sample < 20000; ++sample) {
        const Condenser condenser = RandomCondenser(random);
        const double lamp = LogUniform(random, 1.0, 200.0);
        const Image traced = ImageLensByLens(condenser, lamp);
        const auto image = planner::LampImageOf(condenser, lamp);
        if (!(traced.distance > 0.0)) {
            EXPECT_FALSE(image) << "u " << lamp;
            ++none;
            continue;
        }
        // Far images come from near-cancelling terms: a relative bound on v
        // and on 1/v both.
        if (traced.distance > 1e6)
            continue;
        ASSERT_TRUE(image) << "u " << lamp << " v " << traced.distance;
        ++real;
        EXPECT_NEAR(image->distance, traced.distance, 1e-9 * traced.distance);
        EXPECT_NEAR(image->magnification, traced.magnification, 1e-9 * std::fabs(traced.magnification));
    }
    EXPECT_GT(real, 5000);
    EXPECT_GT(none, 2000);
}

TEST(Condenser, WithoutAGapTheFresnelsFollowTheClosedForm)
{
    std::mt19937_64 random(13);
    for (int sample = 0; sample < 10000; ++sample) {
        const double fc = LogUniform(random, 5.0, 100.0);
        const double ff = LogUniform(random, 5.0, 100.0);
        const double one = 1.0 / (1.0 / fc + 1.0 / ff);
        const double lamp = one * (1.0 + LogUniform(random, 1e-3, 100.0));
        const double v = 1.0 / (1.0 / fc + 1.0 / ff - 1.0 / lamp);
        const auto image = planner::LampImageOf(Condenser{fc, ff, 0.0}, lamp);
        ASSERT_TRUE(image);
        EXPECT_NEAR(image->distance, v, 1e-9 * v);
        EXPECT_NEAR(image->magnification, -v / lamp, 1e-9 * v / lamp);
        // Inside the focal length and at it: no image.
        EXPECT_FALSE(planner::LampImageOf(Condenser{fc, ff, 0.0}, one * LogUniform(random, 1e-3, 0.999)));
        const double pupil = one * (1.0 + LogUniform(random, 1e-3, 100.0));
        const auto solved = planner::LampDistanceForPupil(Condenser{fc, ff, 0.0}, pupil);
        ASSERT_TRUE(solved);
        const double u = 1.0 / (1.0 / fc + 1.0 / ff - 1.0 / pupil);
        EXPECT_NEAR(*solved, u, 1e-9 * u);
        EXPECT_FALSE(
            planner::LampDistanceForPupil(Condenser{fc, ff, 0.0}, one * LogUniform(random, 1e-3, 0.999)));
    }
    EXPECT_FALSE(planner::LampImageOf(Condenser{std::nullopt, 22.0, 0.0}, 22.0));
    EXPECT_FALSE(planner::LampImageOf(Condenser{22.0, 33.0, 0.0}, 13.2 * (1.0 - 1e-12)));
    EXPECT_TRUE(planner::LampImageOf(Condenser{22.0, 33.0, 0.0}, 13.2 * (1.0 + 1e-9)));
}

TEST(Condenser, SolvedLampDistanceLandsTheImageInThePupil)
{
    std::mt19937_64 random(99);
    int solved = 0;
    int unsolved = 0;
    for (int sample = 0; sample < 20000; ++sample) {
        const Condenser condenser = RandomCondenser(random);
        const double pupil = LogUniform(random, 2.0, 200.0);
        const double back = LampDistanceImagedBack(condenser, pupil);
        const auto lamp = planner::LampDistanceForPupil(condenser, pupil);
        if (!(back > 0.0)) {
            EXPECT_FALSE(lamp) << "p " << pupil;
            ++unsolved;
            continue;
        }
        if (back > 1e6)
            continue;
        ASSERT_TRUE(lamp) << "p " << pupil << " u " << back;
        ++solved;
        EXPECT_NEAR(*lamp, back, 1e-9 * back);
        const auto image = planner::LampImageOf(condenser, *lamp);
        ASSERT_TRUE(image);
        EXPECT_NEAR(image->distance, pupil, 1e-9 * pupil);
        EXPECT_NEAR(ImageLensByLens(condenser, *lamp).distance, pupil, 1e-9 * pupil);
    }
    EXPECT_GT(solved, 5000);
    EXPECT_GT(unsolved, 1000);
}

TEST(Condenser, FieldFresnelForThePupilImagesTheCollimatedLampThere)
{
    for (const double gap : {0.0, 0.5, 8.0, 40.0})
        for (const double pupil : {20.0, 33.0, 61.5}) {
            const double ff = planner::FieldFresnelForPupil(pupil);
            const Condenser condenser{22.0, ff, gap};
            EXPECT_NEAR(ImageLensByLens(condenser, 22.0).distance, pupil, 1e-9 * pupil) << gap;
            const auto image = planner::LampImageOf(condenser, 22.0);
            ASSERT_TRUE(image);
            EXPECT_NEAR(image->distance, pupil, 1e-12 * pupil) << gap;
        }
}

TEST(Condenser, FootprintIsWhereTheLampsEdgeRaysThroughThePanelsEdgesCrossThePupilsPlane)
{
    std::mt19937_64 random(5);
    int checked = 0;
    while (checked < 5000) {
        const Condenser condenser = RandomCondenser(random);
        const double lamp = LogUniform(random, 1.0, 200.0);
        const auto image = planner::LampImageOf(condenser, lamp);
        if (!image || image->distance > 1e4)
            continue;
        ++checked;
        const double lampSize = LogUniform(random, 0.05, 5.0);
        const double pupil = LogUniform(random, 2.0, 200.0);
        double low = 0.0;
        double high = 0.0;
        for (const double lampHeight : {-lampSize / 2.0, lampSize / 2.0})
            for (const double panelHeight : {-PanelDiagonal / 2.0, PanelDiagonal / 2.0}) {
                const double slope = SlopeToPanelPoint(condenser, lamp, lampHeight, panelHeight);
                const Ray ray = TraceToPanel(condenser, lamp, {lampHeight, slope});
                const double atPupil = ray.height + pupil * ray.slope;
                low = std::min(low, atPupil);
                high = std::max(high, atPupil);
            }
        const double footprint = planner::PupilFootprint(lampSize, *image, pupil, PanelDiagonal);
        EXPECT_NEAR(footprint, high - low, 1e-9 * (high - low) + 1e-9);
    }
}

TEST(Condenser, CornerBrightnessFollowsTheRayThatLandsOnThePanelsCorner)
{
    std::mt19937_64 random(17);
    for (int sample = 0; sample < 5000; ++sample) {
        const Condenser condenser = RandomCondenser(random);
        const double lamp = LogUniform(random, 1.0, 200.0);
        const double slope = SlopeToPanelPoint(condenser, lamp, 0.0, PanelDiagonal / 2.0);
        const double cosine = std::cos(std::atan(std::fabs(slope)));
        EXPECT_NEAR(
            planner::CondenserCornerBrightness(planner::LampKind::Arc, condenser, lamp, PanelDiagonal),
            std::pow(cosine, 3), 1e-9);
        EXPECT_NEAR(
            planner::CondenserCornerBrightness(planner::LampKind::FlatLed, condenser, lamp, PanelDiagonal),
            std::pow(cosine, 4), 1e-9);
    }
}

TEST(Condenser, ShareIntoTheLensIsTheAreasRatioAndNeverAboveOne)
{
    EXPECT_EQ(planner::ShareIntoLens(8.0, 16.0), 0.25);
    EXPECT_EQ(planner::ShareIntoLens(8.0, 8.0), 1.0);
    EXPECT_EQ(planner::ShareIntoLens(8.0, 2.0), 1.0);
    // A lamp imaged exactly into the pupil with no size: all of it.
    EXPECT_EQ(planner::ShareIntoLens(8.0, 0.0), 1.0);
    std::mt19937_64 random(3);
    for (int sample = 0; sample < 10000; ++sample) {
        const double share =
            planner::ShareIntoLens(LogUniform(random, 0.1, 30.0), LogUniform(random, 1e-3, 1e3));
        ASSERT_GT(share, 0.0);
        ASSERT_LE(share, 1.0);
    }
}

TEST(Condenser, PupilIsThePanelSidePrincipalPlaneUnlessPlacedFromTheGlass)
{
    // A triplet whose panel-side principal plane lies 5.783 cm into it.
    const planner::Lens lens{33.0, 12.5, 27.217, 24.487};
    EXPECT_EQ(planner::PupilDistance(lens, 36.0, std::nullopt), 36.0);
    // The panel-side glass stands 36 - 5.783 cm from the panel.
    EXPECT_NEAR(planner::PupilDistance(lens, 36.0, 4.0), 36.0 - 5.783 + 4.0, 1e-12);
    EXPECT_NEAR(planner::PupilDistance(lens, 36.0, -1.0), 36.0 - 5.783 - 1.0, 1e-12);
}

} // namespace
} // namespace skarvel::test
