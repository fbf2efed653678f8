// Any solution, solved again from any other pair of its own values (the
// picture size in each of its four forms, the throw ratio with each given
// but panel to lens, which it restates), gives back every value within
// 1e-12 relative. Random plans from a fixed seed; magnifications within 5 %
// of 1 are left out, because there the two solutions of focal length and
// panel to screen meet and the last bit of L moves g by far more.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;

constexpr double Tolerance = 1e-12;
constexpr std::array Slots = {Field::FocalLength, Field::PanelLens, Field::LensScreen, Field::PanelScreen};
constexpr std::array Sizes = {Field::Magnification, Field::PictureDiagonal, Field::PictureWidth,
                              Field::PictureHeight};

// Every pair of the five slots, the size slot in each of its forms.
std::vector<std::array<Field, 2>> AllPairs()
{
    std::vector<std::array<Field, 2>> pairs;
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        for (std::size_t j = i + 1; j < Slots.size(); ++j)
            pairs.push_back({Slots[i], Slots[j]});
        for (const Field size : Sizes)
            pairs.push_back({Slots[i], size});
    }
    return pairs;
}

// The throw ratio with every other given but panel to lens, which it restates.
std::vector<std::array<Field, 2>> ThrowRatioPairs()
{
    std::vector<std::array<Field, 2>> pairs;
    for (const Field other : {Field::FocalLength, Field::LensScreen, Field::PanelScreen})
        pairs.push_back({Field::ThrowRatio, other});
    for (const Field size : Sizes)
        pairs.push_back({Field::ThrowRatio, size});
    return pairs;
}

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

TEST(PlannerRoundTrip, EveryPairGivesEveryValueBack)
{
    std::mt19937_64 random(20261216);
    const std::array<planner::Aspect, 4> aspects = {{{4, 3}, {16, 9}, {21, 9}, {1.85, 1}}};
    auto pairs = AllPairs();
    ASSERT_EQ(pairs.size(), 22u);
    const auto throwRatioPairs = ThrowRatioPairs();
    pairs.insert(pairs.end(), throwRatioPairs.begin(), throwRatioPairs.end());
    for (int sample = 0; sample < 2000; ++sample) {
        double v = 1.0;
        while (std::fabs(std::log(v)) < 0.05)
            v = LogUniform(random, 0.01, 100.0);
        planner::PlanInput base;
        base.panelDiagonal = LogUniform(random, 1.0, 100.0);
        base.aspect = aspects[random() % aspects.size()];
        base.Give(Field::FocalLength, LogUniform(random, 1.0, 1000.0));
        base.Give(Field::Magnification, v);
        const planner::PlanResult original = planner::Solve(base);
        ASSERT_TRUE(original.Solved());
        const planner::Solution& expected = original.Solutions()[0];

        for (const auto& [first, second] : pairs) {
            planner::PlanInput input = base;
            input.given = {};
            input.Give(first, *planner::ValueOf(expected, first));
            input.Give(second, *planner::ValueOf(expected, second));
            const planner::PlanResult again = planner::Solve(input);
            ASSERT_TRUE(again.Solved()) << "sample " << sample;
            // Focal length and panel to screen give both; take the one on the same side of 1.
            const auto solutions = again.Solutions();
            const planner::Solution& actual =
                solutions.size() == 2 && (solutions[0].magnification > 1.0) != (v > 1.0) ? solutions[1]
                                                                                         : solutions[0];
            for (std::size_t index = 0; index < planner::GeometricCount; ++index) {
                const auto field = static_cast<Field>(index);
                const double want = *planner::ValueOf(expected, field);
                const double got = *planner::ValueOf(actual, field);
                EXPECT_LE(std::fabs(got - want), Tolerance * want)
                    << "sample " << sample << ", pair " << static_cast<int>(first) << "+"
                    << static_cast<int>(second) << ", field " << index << ": " << got << " instead of "
                    << want;
            }
        }
    }
}

// The throw ratio with lens to screen or the picture size is g = TR·pw with
// b or V: no cancellation, so the plan comes back to a few units in the last
// place. (With f or L, g − f or L − g cancels as for g itself; the test above
// covers those pairs.)
TEST(PlannerRoundTrip, TheThrowRatioWithTheScreenOrASizeGivesThePlanBackToAFewUlps)
{
    constexpr double Ulps = 4.0;
    std::mt19937_64 random(20261217);
    const std::array<planner::Aspect, 4> aspects = {{{4, 3}, {16, 9}, {21, 9}, {1.85, 1}}};
    for (int sample = 0; sample < 2000; ++sample) {
        planner::PlanInput base;
        base.panelDiagonal = LogUniform(random, 1.0, 100.0);
        base.aspect = aspects[random() % aspects.size()];
        base.Give(Field::FocalLength, LogUniform(random, 1.0, 1000.0));
        base.Give(Field::Magnification, LogUniform(random, 0.01, 100.0));
        const planner::PlanResult original = planner::Solve(base);
        ASSERT_TRUE(original.Solved());
        const planner::Solution& expected = original.Solutions()[0];
        for (const Field other : {Field::LensScreen, Field::Magnification, Field::PictureDiagonal,
                                  Field::PictureWidth, Field::PictureHeight}) {
            planner::PlanInput input = base;
            input.given = {};
            input.Give(Field::ThrowRatio, *expected.throwRatio);
            input.Give(other, *planner::ValueOf(expected, other));
            const planner::PlanResult again = planner::Solve(input);
            ASSERT_TRUE(again.Solved()) << "sample " << sample;
            for (std::size_t index = 0; index < planner::GeometricCount; ++index) {
                const auto field = static_cast<Field>(index);
                const double want = *planner::ValueOf(expected, field);
                const double got = *planner::ValueOf(again.Solutions()[0], field);
                const double ulp = std::nextafter(want, HUGE_VAL) - want;
                EXPECT_LE(std::fabs(got - want), Ulps * ulp)
                    << "sample " << sample << ", throw ratio and field " << static_cast<int>(other)
                    << ", field " << index << ": " << got << " instead of " << want;
            }
        }
    }
}

} // namespace
} // namespace skarvel::test
