// The étendue against the cone a panel point sends into the pupil and the
// emitter's light summed over its half space, and the lumens chain with its
// ceiling.
#include "planner/model/etendue.h"
#include "planner/model/light_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>

namespace skarvel::test {
namespace {

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

TEST(LightBudget, SystemEtendueIsThePanelTimesTheConeIntoThePupil)
{
    std::mt19937_64 random(11);
    for (int sample = 0; sample < 5000; ++sample) {
        const double f = LogUniform(random, 5.0, 60.0);
        const double b = f * (1.0 + LogUniform(random, 0.05, 100.0));
        const double n = LogUniform(random, 1.0, 16.0);
        const double width = LogUniform(random, 5.0, 40.0);
        const double height = width * 0.75;
        // The pupil f/N seen from the panel, g = 1/(1/f - 1/b) away; a cone
        // of half-angle θ holds the solid angle 2π(1 - cos θ).
        const double g = 1.0 / (1.0 / f - 1.0 / b);
        const double theta = std::atan(f / (2.0 * n) / g);
        const double expected = width * height * 2.0 * std::numbers::pi * (1.0 - std::cos(theta)) *
                                ((1.0 + std::cos(theta)) / 2.0);
        // A Lambertian panel point fills it with π·sin² θ = 2π(1 - cos θ)·(1 + cos θ)/2.
        EXPECT_NEAR(planner::SystemEtendue(width, height, n, b / g), expected, 1e-9 * expected);
    }
}

TEST(LightBudget, FlatEmitterEtendueIsItsAreaTimesTheCosineOverItsHalfSpace)
{
    // ∫ cos θ dΩ over the half space, by the midpoint rule in θ.
    constexpr int Steps = 100000;
    double projectedSolidAngle = 0.0;
    for (int step = 0; step < Steps; ++step) {
        const double theta = (step + 0.5) * (std::numbers::pi / 2.0) / Steps;
        projectedSolidAngle += std::cos(theta) * 2.0 * std::numbers::pi * std::sin(theta);
    }
    projectedSolidAngle *= (std::numbers::pi / 2.0) / Steps;
    for (const double diameter : {0.3, 1.0, 2.2}) {
        const double area = std::numbers::pi * diameter * diameter / 4.0;
        EXPECT_NEAR(planner::FlatEmitterEtendue(diameter), area * projectedSolidAngle, 1e-9 * area);
    }
}

TEST(LightBudget, ChainMultipliesEveryLoss)
{
    const planner::Transmissions transmissions{0.5, 0.06, 0.9};
    const planner::ScreenLumens lumens =
        planner::LumensOnScreen(10000.0, transmissions, 0.8, 0.97 * 0.97, std::nullopt);
    const double chain = 10000.0 * 0.5 * 0.8 * 0.06 * 0.9 * 0.97 * 0.97;
    EXPECT_NEAR(lumens.chain, chain, 1e-12 * chain);
    EXPECT_EQ(lumens.lumens, lumens.chain);
    EXPECT_FALSE(lumens.ceiling);
    EXPECT_FALSE(lumens.ceilingBinds);
    // A 100 W LED of 9000 lm and 2.2 cm behind a panel that takes a tenth of
    // its étendue: the ceiling is 900 lm before the panel, and binds.
    const planner::ScreenLumens capped = planner::LumensOnScreen(9000.0, transmissions, 1.0, 1.0, 0.1);
    ASSERT_TRUE(capped.ceiling);
    EXPECT_NEAR(*capped.ceiling, 900.0 * 0.06 * 0.9, 1e-9);
    EXPECT_TRUE(capped.ceilingBinds);
    EXPECT_EQ(capped.lumens, *capped.ceiling);
}

TEST(LightBudget, FigureNeverExceedsTheCeilingAndIsTheChainWithinIt)
{
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int within = 0;
    int binding = 0;
    for (int sample = 0; sample < 20000; ++sample) {
        const planner::Transmissions transmissions{unit(random), unit(random), unit(random)};
        const double ratio = LogUniform(random, 1e-3, 1e3);
        const double reflectance = 1.0 - unit(random) * 0.5;
        const double lamp = LogUniform(random, 100.0, 1e5);
        const planner::ScreenLumens lumens =
            planner::LumensOnScreen(lamp, transmissions, unit(random), reflectance, ratio);
        ASSERT_TRUE(lumens.ceiling);
        // The share étendue allows is never above 1 (to rounding).
        ASSERT_LE(*lumens.ceiling / (lamp * transmissions.panel * transmissions.lens * reflectance),
                  1.0 + 4.0 * std::numeric_limits<double>::epsilon());
        ASSERT_LE(lumens.lumens, *lumens.ceiling);
        if (lumens.chain <= *lumens.ceiling) {
            ++within;
            ASSERT_EQ(lumens.lumens, lumens.chain);
            ASSERT_FALSE(lumens.ceilingBinds);
        } else {
            ++binding;
            ASSERT_TRUE(lumens.ceilingBinds);
        }
    }
    EXPECT_GT(within, 1000);
    EXPECT_GT(binding, 1000);
}

} // namespace
} // namespace skarvel::test
