// The distances to a real lens's glass: the thin lens gives today's figures
// bit for bit, and a thick lens built from two thin ones puts the panel and
// the screen where tracing through both thin lenses in turn puts them.
#include "planner/model/lens.h"
#include "tests/planner/model/two_lenses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace skarvel::test {
namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

TEST(Lens, ThinLensKeepsEveryDistanceBitForBit)
{
    std::mt19937_64 random(20261216);
    for (int sample = 0; sample < 10000; ++sample) {
        const double f = LogUniform(random, 1e-3, 1e300);
        const double g = f * (1.0 + LogUniform(random, 1e-12, 1e6));
        const double b = f * (1.0 + LogUniform(random, 1e-12, 1e6));
        const planner::Lens lens = planner::ThinLens(f);
        EXPECT_EQ(lens.length, 0.0);
        EXPECT_EQ(planner::PanelPrincipalPlane(lens), 0.0);
        EXPECT_EQ(planner::ScreenPrincipalPlane(lens), 0.0);
        EXPECT_EQ(planner::PrincipalPlaneOffset(lens), 0.0);
        const double a = planner::PanelGlassFromLens(lens, g);
        const double c = planner::GlassScreenFromLens(lens, b);
        ASSERT_EQ(a, g) << "f " << f;
        ASSERT_EQ(c, b) << "f " << f;
        ASSERT_EQ(planner::PanelLensFromGlass(lens, a), g);
        ASSERT_EQ(planner::LensScreenFromGlass(lens, c), b);
        ASSERT_EQ(planner::PanelScreenFromGlass(lens, a, c), g + b);
        ASSERT_EQ(planner::PrincipalPlaneSpan(lens, g + b), g + b);
    }
}

TEST(Lens, GlassDistancesFollowAThickLensTracedLensByLens)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checked = 0;
    while (checked < 5000) {
        // Positive and negative elements, separations up to 20 cm; principal
        // planes inside, outside and crossed all occur.
        const TwoLenses lenses{(unit(random) - 0.3) / 10.0, (unit(random) - 0.3) / 10.0, 20.0 * unit(random)};
        const planner::Lens lens = lenses.FirstOrder();
        if (!(lens.focalLength > 1.0 && lens.focalLength < 1000.0))
            continue;
        const double a = lens.panelFocus + lens.focalLength * LogUniform(random, 0.01, 100.0);
        if (a <= 0.0)
            continue;
        const double c = lenses.Trace(a).glassScreen;
        if (c <= 0.0)
            continue;
        ++checked;
        const double g = planner::PanelLensFromGlass(lens, a);
        const double b = planner::LensScreenFromGlass(lens, c);
        const double f = lens.focalLength;
        // The thin-lens equation on the principal-plane distances.
        EXPECT_NEAR(1.0 / g + 1.0 / b, 1.0 / f, 1e-9 / f) << "a " << a << " c " << c;
        EXPECT_NEAR(planner::PanelGlassFromLens(lens, g), a, 1e-12 * (a + std::fabs(f - lens.panelFocus)));
        EXPECT_NEAR(planner::GlassScreenFromLens(lens, b), c, 1e-12 * (c + std::fabs(f - lens.screenFocus)));
        // L = a + t + c = g + b + (t + pf + sf - 2f) to a few units in the last place.
        const double panelScreen = planner::PanelScreenFromGlass(lens, a, c);
        EXPECT_EQ(panelScreen, a + lens.length + c);
        const double scale =
            a + c + lens.length + 2.0 * f + std::fabs(lens.panelFocus) + std::fabs(lens.screenFocus);
        EXPECT_NEAR(g + b + planner::PrincipalPlaneOffset(lens), panelScreen, 4.0 * Epsilon * scale);
        EXPECT_NEAR(planner::PrincipalPlaneSpan(lens, panelScreen), g + b, 4.0 * Epsilon * scale);
    }
}

// The principal planes of two thin lenses, directly: a ray parallel to the
// axis from the panel side leaves the second lens at height 1 - dφ1 and
// seems to bend once, at H', which therefore lies f·(1 - (1 - dφ1)) = f·dφ1
// before the second lens (into the lens from the screen-side glass).
TEST(Lens, PrincipalPlanesLieWhereTheRaysSeemToBend)
{
    const TwoLenses lenses{1.0 / 20.0, -1.0 / 40.0, 8.0};
    const planner::Lens lens = lenses.FirstOrder();
    const double f = lens.focalLength;
    EXPECT_NEAR(planner::ScreenPrincipalPlane(lens), f * lenses.distance * lenses.first, 1e-12 * f);
    EXPECT_NEAR(planner::PanelPrincipalPlane(lens), f * lenses.distance * lenses.second, 1e-12 * f);
    // A telephoto pair: H' lies outside the barrel, before the panel-side glass.
    EXPECT_GT(planner::ScreenPrincipalPlane(lens), lens.length);
}

} // namespace
} // namespace skarvel::test
