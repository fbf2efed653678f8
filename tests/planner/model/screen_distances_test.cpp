// The workshop's table over the room: the distances from end to end, and the
// panel's place and the picture's size at each against the thin-lens closed
// form, g = f·b/(b − f) and a picture V = b/g = (b − f)/f times the panel.
#include "planner/model/screen_distances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Room;
using planner::ScreenDistances;

struct StepsCase {
    std::string name;
    Room room;
    double step;
    std::size_t maxRows;
    std::vector<double> distances;
};

class ScreenDistancesTest : public testing::TestWithParam<StepsCase> {};

TEST_P(ScreenDistancesTest, RunFromTheNearEndToTheFarEnd)
{
    const StepsCase& c = GetParam();
    const std::vector<double> distances = ScreenDistances(c.room, c.step, c.maxRows);
    ASSERT_EQ(distances.size(), c.distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i)
        EXPECT_NEAR(distances[i], c.distances[i], 1e-9) << "row " << i;
}

const double NotANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rooms, ScreenDistancesTest,
    testing::Values(StepsCase{"WholeSteps", {300, 340}, 10, 100, {300, 310, 320, 330, 340}},
                    StepsCase{"FarEndOffTheSteps", {300, 325}, 10, 100, {300, 310, 320, 325}},
                    // 0.1 added thirty times falls short of 303 by a rounding:
                    // still one row at 303, not a second just before it.
                    StepsCase{"TenthsEndOnTheFarEnd",
                              {300, 303},
                              0.1,
                              100,
                              [] {
                                  std::vector<double> d;
                                  for (int i = 0; i <= 30; ++i)
                                      d.push_back(300 + i * 0.1);
                                  return d;
                              }()},
                    StepsCase{"OneDistance", {300, 300}, 10, 100, {300}},
                    StepsCase{"StepLongerThanTheRoom", {300, 305}, 10, 100, {300, 305}},
                    StepsCase{"WidenedToTheRowLimit",
                              {100, 1100},
                              10,
                              11,
                              {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}},
                    StepsCase{"Backwards", {450, 300}, 10, 100, {}},
                    StepsCase{"ZeroStep", {300, 450}, 0, 100, {}},
                    StepsCase{"NegativeStep", {300, 450}, -10, 100, {}},
                    StepsCase{"StepNotANumber", {300, 450}, NotANumber, 100, {}}),
    [](const testing::TestParamInfo<StepsCase>& row) { return row.param.name; });

TEST(SolveAtDistances, PanelAndPictureFollowTheThinLensAtEveryDistance)
{
    planner::PlanInput plan;
    plan.panelDiagonal = 25.4;
    plan.Give(planner::Field::FocalLength, 31.5);
    plan.Give(planner::Field::LensScreen, 335.0);
    plan.room = Room{300.0, 450.0};
    const double f = 31.5;
    const std::vector<double> distances = ScreenDistances(*plan.room, 10.0, 1000);
    ASSERT_EQ(distances.size(), 16U);
    const std::vector<planner::DistanceSolution> steps = planner::SolveAtDistances(plan, f, distances);
    ASSERT_EQ(steps.size(), distances.size());
    // A 4:3 panel of 25.4 cm diagonal is 20.32 cm wide and 15.24 cm high.
    for (const planner::DistanceSolution& step : steps) {
        const double b = step.lensScreen;
        const double g = f * b / (b - f);
        const double v = (b - f) / f;
        EXPECT_NEAR(step.solution.focalLength, f, 1e-12);
        EXPECT_NEAR(step.solution.lensScreen, b, 1e-9);
        EXPECT_NEAR(step.solution.panelLens, g, 1e-9) << "b = " << b;
        ASSERT_TRUE(step.solution.picture.has_value());
        EXPECT_NEAR(step.solution.picture->width, 20.32 * v, 1e-9) << "b = " << b;
        EXPECT_NEAR(step.solution.picture->height, 15.24 * v, 1e-9) << "b = " << b;
        EXPECT_NEAR(step.solution.picture->diagonal, 25.4 * v, 1e-9) << "b = " << b;
    }
    EXPECT_DOUBLE_EQ(steps.front().lensScreen, 300.0);
    EXPECT_DOUBLE_EQ(steps.back().lensScreen, 450.0);

    // A distance within the focal length has no real picture: left out.
    EXPECT_EQ(planner::SolveAtDistances(plan, f, {20.0, 300.0}).size(), 1U);
}

// A measured lens gives its own focal length at every distance, as the plan
// does: the thin-lens equation holds between its principal planes,
// 1/g + 1/b = 1/f, with f the plan's.
TEST(SolveAtDistances, AMeasuredLensKeepsItsOwnFocalLength)
{
    planner::PlanInput plan;
    plan.panelDiagonal = 30.0;
    plan.lensData = {6.0, 28.0, 30.0};
    plan.lampSighting = planner::LampSighting{200.0, 34.0};
    plan.Give(planner::Field::LensScreen, 300.0);
    const planner::PlanResult result = planner::Solve(plan);
    ASSERT_TRUE(result.Solved());
    const double f = result.Solutions()[0].focalLength;
    const std::vector<planner::DistanceSolution> steps =
        planner::SolveAtDistances(plan, f, {250.0, 300.0, 450.0});
    ASSERT_EQ(steps.size(), 3U);
    for (const planner::DistanceSolution& step : steps) {
        EXPECT_NEAR(step.solution.focalLength, f, 1e-12);
        EXPECT_NEAR(1.0 / step.solution.panelLens + 1.0 / step.lensScreen, 1.0 / f, 1e-12) << step.lensScreen;
    }
    EXPECT_NEAR(steps[1].solution.panelLens, result.Solutions()[0].panelLens, 1e-9);
}

} // namespace
} // namespace skarvel::test
