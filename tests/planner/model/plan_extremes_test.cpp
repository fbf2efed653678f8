// However far apart the two givens lie, no distance is ever shown nearer to
// the lens than its focal length: rounding must not put the panel or the
// screen at or inside f when the other one is far away.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace skarvel::test {
namespace {

using planner::Field;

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

} // namespace
} // namespace skarvel::test
