// However far apart the two givens lie, no distance is ever shown nearer to
// the lens than its focal length: rounding must not put the panel or the
// screen at or inside f when the other one is far away.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Reason;

TEST(PlannerExtremes, DistancesNeverRoundBelowTheFocalLength)
{
    std::mt19937_64 random(161226);
    std::uniform_real_distribution<double> exponent(-15.0, 18.0);
    const Field partners[] = {Field::PanelLens, Field::LensScreen, Field::PanelScreen, Field::Magnification};
    for (int sample = 0; sample < 20000; ++sample) {
        const double f = std::pow(10.0, exponent(random) / 6.0);
        const double ratio = std::pow(10.0, std::fabs(exponent(random)));
        const Field partner = partners[sample % 4];
        planner::PlanInput input;
        input.Give(Field::FocalLength, f);
        // A distance beyond f (beyond 4f for panel to screen), or any magnification.
        input.Give(partner, partner == Field::Magnification ? std::pow(10.0, exponent(random))
                            : partner == Field::PanelScreen ? 4.0 * f * (1.0 + ratio)
                                                            : f * (1.0 + ratio));
        const planner::PlanResult result = planner::Solve(input);
        if (!result.Solved())
            continue; // beyond the range of doubles, said as such
        for (const planner::Solution& s : result.Solutions()) {
            ASSERT_GE(s.panelLens, s.focalLength)
                << "f " << f << ", ratio " << ratio << ", field " << static_cast<int>(partner);
            ASSERT_GE(s.lensScreen, s.focalLength)
                << "f " << f << ", ratio " << ratio << ", field " << static_cast<int>(partner);
        }
    }
}

// The thin-lens set-up worked out in long double from two givens, by the
// closed form of each pair: the planner's answer is held against it. sum is
// L = g + b, v the magnification b/g.
struct Exact {
    long double f = 0, g = 0, b = 0, sum = 0, v = 0;
};

std::vector<Exact> ExactFrom(Field first, long double x, Field second, long double y)
{
    const auto complete = [](long double f, long double g, long double b) {
        f = f > 0 ? f : g * b / (g + b);
        return Exact{f, g, b, g + b, b / g};
    };
    switch (static_cast<int>(first) * 5 + static_cast<int>(second)) {
    case 0 * 5 + 1:
        return {complete(x, y, x * y / (y - x))};
    case 0 * 5 + 2:
        return {complete(x, x * y / (y - x), y)};
    case 0 * 5 + 3: { // the roots of t² − Lt + fL = 0, the nearer one as fL over the farther
        const long double far = (y + std::sqrt(y * y - 4 * x * y)) / 2;
        const long double near = x * y / far;
        if (far == near)
            return {Exact{x, near, far, y, 1}};
        return {Exact{x, near, far, y, far / near}, Exact{x, far, near, y, near / far}};
    }
    case 0 * 5 + 4:
        return {complete(x, x * (1 + 1 / y), x * (1 + y))};
    case 1 * 5 + 2:
        return {complete(0, x, y)};
    case 1 * 5 + 3:
        return {complete(0, x, y - x)};
    case 1 * 5 + 4:
        return {complete(0, x, x * y)};
    case 2 * 5 + 3:
        return {complete(0, y - x, x)};
    case 2 * 5 + 4:
        return {complete(0, x / y, x)};
    case 3 * 5 + 4:
        return {complete(0, x / (1 + y), x * y / (1 + y))};
    }
    return {};
}

long double Ulp(double value)
{
    return std::nextafter(value, std::numeric_limits<double>::infinity()) - value;
}

bool InDoubleRange(long double value)
{
    return value >= std::numeric_limits<double>::min() && value <= std::numeric_limits<double>::max();
}

// Every pair of f, g, b, L and V, from set-ups up to 10^±330 apart: each
// answer keeps g > f, b > f and L = g + b, all finite and positive, and
// agrees with the long double closed form; each refusal is honest: one
// because of precision only where the exact distance lies within f's last
// digit, one because of range only where an exact value lies beyond a double.
TEST(PlannerExtremes, EveryPairKeepsTheInvariantsOrSaysWhyNot)
{
    std::mt19937_64 random(171226);
    std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
    const Field quantities[] = {Field::FocalLength, Field::PanelLens, Field::LensScreen, Field::PanelScreen,
                                Field::Magnification};
    int solved = 0;
    int belowPrecision = 0;
    for (int sample = 0; sample < 40000; ++sample) {
        const long double width = sample % 2 == 0 ? 20.0L : 330.0L;
        const long double f = std::pow(10.0L, (unit(random) - 0.5L) * 40.0L);
        const long double v = std::pow(10.0L, (unit(random) - 0.5L) * 2.0L * width);
        const Exact set{f, f * (1 + 1 / v), f * (1 + v), f * (2 + v + 1 / v), v};
        const std::array<long double, 5> values = {set.f, set.g, set.b, set.sum, set.v};
        const int pair = sample % 10;
        const int first = pair < 4 ? 0 : pair < 7 ? 1 : pair < 9 ? 2 : 3;
        const int second = std::array{1, 2, 3, 4, 2, 3, 4, 3, 4, 4}[static_cast<std::size_t>(pair)];
        const long double x = values[static_cast<std::size_t>(first)];
        const long double y = values[static_cast<std::size_t>(second)];
        if (!InDoubleRange(x) || !InDoubleRange(y))
            continue;
        planner::PlanInput input;
        input.Give(quantities[first], static_cast<double>(x));
        input.Give(quantities[second], static_cast<double>(y));
        const planner::PlanResult result = planner::Solve(input);
        const std::vector<Exact> exact =
            ExactFrom(quantities[first], static_cast<double>(x), quantities[second], static_cast<double>(y));
        std::ostringstream whereText;
        whereText << std::setprecision(17) << "pair " << first << "," << second << " given "
                  << static_cast<double>(x) << ", " << static_cast<double>(y);
        const std::string where = whereText.str();
        if (!result.Solved()) {
            ASSERT_EQ(result.problems.size(), 1u) << where;
            const planner::Problem& problem = result.problems[0];
            if (problem.field != Field::Givens)
                continue; // a given rounded onto its limit, refused as given
            bool beyondRange = false;
            long double nearest = std::numeric_limits<long double>::infinity();
            for (const Exact& e : exact) {
                beyondRange = beyondRange || !InDoubleRange(e.f) || !InDoubleRange(e.g) ||
                              !InDoubleRange(e.b) || !InDoubleRange(e.sum) || !InDoubleRange(e.v);
                nearest = std::min({nearest, e.g - e.f, e.b - e.f});
            }
            if (problem.reason == Reason::BelowPrecision) {
                ++belowPrecision;
                EXPECT_LE(nearest, 2 * Ulp(problem.limit)) << where;
            } else {
                ASSERT_EQ(problem.reason, Reason::OutOfRange) << where;
                EXPECT_TRUE(beyondRange) << where;
            }
            continue;
        }
        ++solved;
        ASSERT_EQ(result.Solutions().size(), exact.size()) << where;
        for (std::size_t index = 0; index < exact.size(); ++index) {
            const planner::Solution& s = result.Solutions()[index];
            const Exact& e = exact[index];
            for (const double value :
                 {s.focalLength, s.panelLens, s.lensScreen, s.panelScreen, s.magnification})
                ASSERT_TRUE(std::isfinite(value) && value > 0) << where;
            ASSERT_GT(s.panelLens, s.focalLength) << where;
            ASSERT_GT(s.lensScreen, s.focalLength) << where;
            ASSERT_LE(std::fabs(static_cast<long double>(s.panelLens) + s.lensScreen - s.panelScreen),
                      4 * Ulp(s.panelScreen))
                << where;
            const std::array<std::pair<double, long double>, 5> compared = {{{s.focalLength, e.f},
                                                                             {s.panelLens, e.g},
                                                                             {s.lensScreen, e.b},
                                                                             {s.panelScreen, e.sum},
                                                                             {s.magnification, e.v}}};
            for (const auto& [value, expected] : compared)
                ASSERT_LE(std::fabs(value - expected), 1e-12L * expected) << where;
        }
    }
    // The seed reaches both kinds of answer in numbers.
    EXPECT_GT(solved, 10000);
    EXPECT_GT(belowPrecision, 1000);
}

// Panel to screen beyond the square root of the largest double: L² would
// overflow, the answer does not.
TEST(PlannerExtremes, FocalLengthAndPanelScreenBeyondTheSquareOfADouble)
{
    const std::pair<double, double> cases[] = {{1e190, 1e200}, {1e300, 1.7e308}, {4e307, 1.6e308}};
    for (const auto& [f, L] : cases) {
        planner::PlanInput input;
        input.Give(Field::FocalLength, f);
        input.Give(Field::PanelScreen, L);
        const planner::PlanResult result = planner::Solve(input);
        ASSERT_TRUE(result.Solved()) << f << ", " << L;
        const std::vector<Exact> exact = ExactFrom(Field::FocalLength, f, Field::PanelScreen, L);
        ASSERT_EQ(result.Solutions().size(), exact.size());
        for (std::size_t index = 0; index < exact.size(); ++index) {
            EXPECT_LE(std::fabs(result.Solutions()[index].panelLens - exact[index].g),
                      1e-12L * exact[index].g);
            EXPECT_LE(std::fabs(result.Solutions()[index].lensScreen - exact[index].b),
                      1e-12L * exact[index].b);
        }
    }
}

} // namespace
} // namespace skarvel::test
