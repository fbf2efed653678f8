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

// One solution as it should come out, in centimetres but for v. The test matches f with focal
// length, g with panel to lens, b with lens to screen, length with panel to screen and v with
// magnification. A new row has to satisfy 1/f = 1/g + 1/b, length = g + b and v = b/g, since all
// five are checked.
struct Expected {
    double f, g, b, length, v;
};

// One row of the table. It holds no aspect, because the test leaves the input at its default and
// computes the picture for 4:3; a case for another aspect needs a test of its own.
struct WorkedCase {
    std::string name;
    std::vector<std::pair<Field, double>> given;
    double panelDiagonal;
    // In the order Solve returns them, as the test compares index by index: where there are two,
    // the one with the larger magnification stands first.
    std::vector<Expected> solutions;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkedCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const WorkedCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorkedCases : public testing::TestWithParam<WorkedCase> {};

// Runs once for each row: gives the row's values to an input, solves it and compares each solution
// with the five expected numbers and with the picture and throw ratio that follow from them.
TEST_P(WorkedCases, GiveEveryValue)
{
    const WorkedCase& c = GetParam();
    planner::PlanInput input;
    input.panelDiagonal = c.panelDiagonal;
    for (const auto& [field, value] : c.given)
        input.Give(field, value);
    const planner::PlanResult result = planner::Solve(input);
    // Both checks stop the test, so the loop never indexes past the solutions that were returned.
    ASSERT_TRUE(result.problems.empty());
    ASSERT_EQ(result.Solutions().size(), c.solutions.size());
    for (std::size_t i = 0; i < c.solutions.size(); ++i) {
        const planner::Solution& s = result.Solutions()[i];
        const Expected& e = c.solutions[i];
        // The tolerance is relative, so the expected value has to be positive: 335 allows a
        // difference of 3.35e-7, while a negative one could never match. A NaN fails too, as its
        // comparison is false.
        const auto near = [](double actual, double expected) {
            return std::fabs(actual - expected) <= 1e-9 * expected;
        };
        EXPECT_PRED2(near, s.focalLength, e.f) << "solution " << i;
        EXPECT_PRED2(near, s.panelLens, e.g) << "solution " << i;
        EXPECT_PRED2(near, s.lensScreen, e.b) << "solution " << i;
        EXPECT_PRED2(near, s.panelScreen, e.length) << "solution " << i;
        EXPECT_PRED2(near, s.magnification, e.v) << "solution " << i;
        ASSERT_TRUE(s.picture);
        // A 4:3 panel is a 3-4-5 triangle with its diagonal: the width is 4/5 and the height 3/5
        // of it, so 10 cm gives 8 × 6 cm.
        const double panelWidth = c.panelDiagonal * 0.8;
        EXPECT_PRED2(near, s.picture->diagonal, e.v * c.panelDiagonal);
        EXPECT_PRED2(near, s.picture->width, e.v * panelWidth);
        EXPECT_PRED2(near, s.picture->height, e.v * c.panelDiagonal * 0.6);
        // Throw distance over picture width: for TwoFold 30 / (2 · 8) = 1.875, the figure the
        // throw ratio rows below start from.
        EXPECT_PRED2(near, *s.throwRatio, e.b / (e.v * panelWidth));
    }
}

// Checks by the lens equation: 1/15 + 1/30 = 3/30 = 1/10.
const Expected TwoFold{10, 15, 30, 45, 2};
// From f and b alone: g = f·b / (b − f) = 10552.5 / 303.5 and v = (b − f) / f = 303.5 / 31.5.
// Times the 25.4 cm panel, v gives the diagonal of 244.727 cm used in the last row.
const Expected Sketch{31.5, 34.76935749588139, 335, 369.76935749588137, 9.634920634920634};

// Focal length f and panel to screen L leave g² − L·g + f·L = 0. For f = 10 and L = 45 the root of
// the discriminant is 15, so g is 15 or 30 and both solutions are listed; for L = 40 it is 0 and
// they fall together at g = 20. The lambda at the end makes each name part of a test name, so
// names must be unique and hold only letters, digits and underscores.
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
        // The 8 cm wide panel at g = 15 cm: TR = g / pw = 1.875.
        WorkedCase{"ThrowRatioAndFocalLength",
                   {{Field::ThrowRatio, 1.875}, {Field::FocalLength, 10}},
                   10,
                   {TwoFold}},
        WorkedCase{
            "ThrowRatioAndLensScreen", {{Field::ThrowRatio, 1.875}, {Field::LensScreen, 30}}, 10, {TwoFold}},
        WorkedCase{"ThrowRatioAndPanelScreen",
                   {{Field::ThrowRatio, 1.875}, {Field::PanelScreen, 45}},
                   10,
                   {TwoFold}},
        WorkedCase{"ThrowRatioAndMagnification",
                   {{Field::ThrowRatio, 1.875}, {Field::Magnification, 2}},
                   10,
                   {TwoFold}},
        // b = TR · W = 1.875 · 16 cm.
        WorkedCase{"ThrowRatioAndPictureWidth",
                   {{Field::ThrowRatio, 1.875}, {Field::PictureWidth, 16}},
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

// A public calculator's own figures for a 100-inch 16:9 picture, in metres:
// its size, its throw ratio 2.7 m away, and how far throw ratios of 1.2 and
// 1.5 put it (to the centimetre it shows). Behind a one-inch panel the
// picture is a hundred times the panel, and every figure is the same double.
TEST(PlannerThrowRatio, MatchesAPublicCalculator)
{
    planner::PlanInput input;
    input.panelDiagonal = 2.54;
    input.aspect = {16, 9};
    input.Give(Field::PictureDiagonal, 254);
    input.Give(Field::LensScreen, 270);
    const planner::PlanResult atDistance = planner::Solve(input);
    ASSERT_TRUE(atDistance.Solved());
    const planner::Solution& s = atDistance.Solutions()[0];
    // Centimetres to metres. The comparison is exact, so even a reordering of the arithmetic in
    // the solver that moves the last bit shows up here.
    EXPECT_EQ(s.picture->width / 100, 2.213801864296355);
    EXPECT_EQ(s.picture->height / 100, 1.2452635486666996);
    EXPECT_EQ(*s.throwRatio, 1.2196213417040285);

    for (const auto& [throwRatio, metres] : {std::pair{1.2, 2.66}, std::pair{1.5, 3.32}}) {
        // Empties the givens so that only the new pair counts; the panel and the aspect stay as
        // set above.
        input.given = {};
        input.Give(Field::PictureDiagonal, 254);
        input.Give(Field::ThrowRatio, throwRatio);
        const planner::PlanResult result = planner::Solve(input);
        ASSERT_TRUE(result.Solved()) << throwRatio;
        // The distance is throw ratio times width, rounded to whole centimetres: 1.2 · 221.38 =
        // 265.66 gives 266, hence 2.66 m, and 1.5 · 221.38 = 332.07 gives 3.32 m.
        EXPECT_EQ(std::round(result.Solutions()[0].lensScreen) / 100, metres) << throwRatio;
    }
}

TEST(PlannerPanel, AspectSetsWidthAndHeight)
{
    planner::PlanInput input;
    input.panelDiagonal = 13.0;
    input.aspect = {12.0, 5.0}; // a 5-12-13 triangle
    input.Give(Field::FocalLength, 10);
    input.Give(Field::Magnification, 2);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.Solved());
    // The panel is 12 × 5 cm, doubled by the magnification. With an aspect so far from 4:3, a
    // solver that ignored it or swapped the sides would fail.
    EXPECT_DOUBLE_EQ(result.Solutions()[0].picture->width, 24.0);
    EXPECT_DOUBLE_EQ(result.Solutions()[0].picture->height, 10.0);
}

// The panel diagonal is left unset. Focal length and distances need no panel, so the plan is still
// solved, with V = 30/10 − 1 = 2.
TEST(PlannerPanel, WithoutPanelThereIsNoPicture)
{
    planner::PlanInput input;
    input.Give(Field::FocalLength, 10);
    input.Give(Field::LensScreen, 30);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.Solved());
    const planner::Solution& s = result.Solutions()[0];
    EXPECT_DOUBLE_EQ(s.magnification, 2.0);
    // One check for all six optional parts: it fails if any of them is present, without telling
    // which.
    EXPECT_FALSE(s.picture || s.throwRatio || s.cornerFallOff || s.seating || s.pixel || s.light);
}

} // namespace
} // namespace skarvel::test
