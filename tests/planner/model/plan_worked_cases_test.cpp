// Every pair of givens on cases computed by hand: a 10 cm 4:3 panel (8 × 6 cm)
// behind f = 10 cm at g = 15 cm, b = 30 cm (V = 2, L = 45 cm, picture
// 20 × 16 × 12 cm), a few other round cases, and the worked case of a 25.4 cm
// panel, f = 31.5 cm, b = 335 cm.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;

struct Expected {
    double f, g, b, length, v;
};

struct WorkedCase {
    std::string name;
    std::vector<std::pair<Field, double>> given;
    double panelDiagonal;
    std::vector<Expected> solutions;
};

void PrintTo(const WorkedCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorkedCases : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, GiveEveryValue)
{
    const WorkedCase& c = GetParam();
    planner::PlanInput input;
    input.panelDiagonal = c.panelDiagonal;
    for (const auto& [field, value] : c.given)
        input.Give(field, value);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.problems.empty());
    ASSERT_EQ(result.Solutions().size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
        const planner::Solution& s = result.Solutions()[i];
        const Expected& e = c.solutions[i];
        const auto near = [](double actual, double expected) {
            return std::fabs(actual - expected) <= 1e-9 * expected;
        };
        EXPECT_PRED2(near, s.focalLength, e.f) << "solution " << i;
        EXPECT_PRED2(near, s.panelLens, e.g) << "solution " << i;
        EXPECT_PRED2(near, s.lensScreen, e.b) << "solution " << i;
        EXPECT_PRED2(near, s.panelScreen, e.length) << "solution " << i;
        EXPECT_PRED2(near, s.magnification, e.v) << "solution " << i;
        ASSERT_TRUE(s.picture);
        const double panelWidth = c.panelDiagonal * 0.8;
        EXPECT_PRED2(near, s.picture->diagonal, e.v * c.panelDiagonal);
        EXPECT_PRED2(near, s.picture->width, e.v * panelWidth);
        EXPECT_PRED2(near, s.picture->height, e.v * c.panelDiagonal * 0.6);
        EXPECT_PRED2(near, *s.throwRatio, e.b / (e.v * panelWidth));
    }
}

const Expected TwoFold{10, 15, 30, 45, 2};
const Expected Sketch{31.5, 34.76935749588139, 335, 369.76935749588137, 9.634920634920634};

INSTANTIATE_TEST_SUITE_P(
    Planner, WorkedCases,
    testing::Values(
        WorkedCase{
            "FocalLengthAndPanelLens", {{Field::FocalLength, 10}, {Field::PanelLens, 15}}, 10, {TwoFold}},
        WorkedCase{
            "FocalLengthAndLensScreen", {{Field::FocalLength, 10}, {Field::LensScreen, 30}}, 10, {TwoFold}},
        WorkedCase{"FocalLengthAndPanelScreenGivesBoth",
                   {{Field::FocalLength, 10}, {Field::PanelScreen, 45}},
                   10,
                   {TwoFold, {10, 30, 15, 45, 0.5}}},
        WorkedCase{"FocalLengthAndFourFocalLengthsGivesOne",
                   {{Field::FocalLength, 10}, {Field::PanelScreen, 40}},
                   10,
                   {{10, 20, 20, 40, 1}}},
        WorkedCase{"FocalLengthAndMagnification",
                   {{Field::FocalLength, 10}, {Field::Magnification, 2}},
                   10,
                   {TwoFold}},
        WorkedCase{"FocalLengthAndPictureDiagonal",
                   {{Field::FocalLength, 10}, {Field::PictureDiagonal, 20}},
                   10,
                   {TwoFold}},
        WorkedCase{
            "PanelLensAndLensScreen", {{Field::PanelLens, 15}, {Field::LensScreen, 30}}, 10, {TwoFold}},
        WorkedCase{
            "PanelLensAndPanelScreen", {{Field::PanelLens, 15}, {Field::PanelScreen, 45}}, 10, {TwoFold}},
        WorkedCase{
            "PanelLensAndPictureWidth", {{Field::PanelLens, 15}, {Field::PictureWidth, 16}}, 10, {TwoFold}},
        WorkedCase{
            "LensScreenAndPanelScreen", {{Field::LensScreen, 30}, {Field::PanelScreen, 45}}, 10, {TwoFold}},
        WorkedCase{"LensScreenAndPictureHeight",
                   {{Field::LensScreen, 30}, {Field::PictureHeight, 12}},
                   10,
                   {TwoFold}},
        WorkedCase{"PanelScreenAndMagnification",
                   {{Field::PanelScreen, 45}, {Field::Magnification, 2}},
                   10,
                   {TwoFold}},
        WorkedCase{"FiveFold", {{Field::PanelLens, 12}, {Field::LensScreen, 60}}, 10, {{10, 12, 60, 72, 5}}},
        WorkedCase{"ThreeFoldFromLengthAndSize",
                   {{Field::PanelScreen, 120}, {Field::PictureDiagonal, 75}},
                   25,
                   {{22.5, 30, 90, 120, 3}}},
        WorkedCase{"TwentyFiveCentimetrePanelAtThreeMetres",
                   {{Field::FocalLength, 31.5}, {Field::LensScreen, 335}},
                   25.4,
                   {Sketch}},
        WorkedCase{"LensForAPictureOfTheSketchSize",
                   {{Field::LensScreen, 335}, {Field::PictureDiagonal, 244.7269841269841}},
                   25.4,
                   {Sketch}}),
    [](const testing::TestParamInfo<WorkedCase>& row) { return row.param.name; });

TEST(PlannerPanel, AspectSetsWidthAndHeight)
{
    planner::PlanInput input;
    input.panelDiagonal = 13.0;
    input.aspect = {12.0, 5.0}; // a 5-12-13 triangle
    input.Give(Field::FocalLength, 10);
    input.Give(Field::Magnification, 2);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.Solved());
    EXPECT_DOUBLE_EQ(result.Solutions()[0].picture->width, 24.0);
    EXPECT_DOUBLE_EQ(result.Solutions()[0].picture->height, 10.0);
}

TEST(PlannerPanel, WithoutPanelThereIsNoPicture)
{
    planner::PlanInput input;
    input.Give(Field::FocalLength, 10);
    input.Give(Field::LensScreen, 30);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.Solved());
    const planner::Solution& s = result.Solutions()[0];
    EXPECT_DOUBLE_EQ(s.magnification, 2.0);
    EXPECT_FALSE(s.picture || s.throwRatio || s.cornerFallOff || s.seating || s.pixel || s.light);
}

} // namespace
} // namespace skarvel::test
