// Coverage of a shifted panel and the keystone of a tilted projector against
// a three-dimensional projection of the panel's four corners through the
// lens's nodal points onto a vertical screen.
#include "planner/model/coverage.h"
#include "planner/model/plan.h"
#include "planner/model/tilt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace skarvel::test {
namespace {

struct Point {
    double x;
    double y;
};

// World frame: x right, y up, z level toward the screen, H' at the origin.
// The lens axis is tilted up by ε; the screen is the plane z = D. A panel
// point (px, py) across the axis, g before H, sends its ray through the nodal
// points on to the direction -px·X' - py·Y' + g·Z' in the lens's frame
// X' = (1, 0, 0), Y' = (0, cos ε, -sin ε), Z' = (0, sin ε, cos ε).
Point Project(Point panel, double panelLens, double tiltRadians, double screenDistance)
{
    const double c = std::cos(tiltRadians);
    const double s = std::sin(tiltRadians);
    const double x = -panel.x;
    const double y = -panel.y * c + panelLens * s;
    const double z = panel.y * s + panelLens * c;
    return {x * screenDistance / z, y * screenDistance / z};
}

std::array<Point, 4> Corners(double width, double height, double shiftY)
{
    return {{{-width / 2, shiftY + height / 2},
             {width / 2, shiftY + height / 2},
             {-width / 2, shiftY - height / 2},
             {width / 2, shiftY - height / 2}}};
}

double FarthestCorner(double width, double height, double shiftX, double shiftY)
{
    double farthest = 0.0;
    for (const double cx : {-width / 2, width / 2})
        for (const double cy : {-height / 2, height / 2})
            farthest = std::max(farthest, std::hypot(shiftX + cx, shiftY + cy));
    return farthest;
}

// A 25.4 cm 4:3 panel, f = 31.5 cm, b = 335 cm.
constexpr double PanelWidth = 20.32;
constexpr double PanelHeight = 15.24;
constexpr double FocalLength = 31.5;
constexpr double LensScreen = 335.0;
const double PanelLens = FocalLength * LensScreen / (LensScreen - FocalLength);

TEST(PictureProjection, ShiftedPanelNeedsTheCircleOfItsFarthestCornerAndMovesThePictureTheOtherWay)
{
    const double magnification = LensScreen / PanelLens;
    for (const planner::PanelShift shift : {planner::PanelShift{0.0, 0.0}, planner::PanelShift{0.0, -3.5},
                                            planner::PanelShift{2.0, 4.0}, planner::PanelShift{-1.25, 0.5}}) {
        const planner::Coverage coverage =
            planner::CoverageOf(PanelWidth, PanelHeight, magnification, shift, std::nullopt);
        const double needed = 2.0 * FarthestCorner(PanelWidth, PanelHeight, shift.x, shift.y);
        EXPECT_NEAR(coverage.neededImageCircle, needed, 1e-12 * needed);
        EXPECT_FALSE(coverage.covered);
        const Point centre = Project({shift.x, shift.y}, PanelLens, 0.0, LensScreen);
        EXPECT_NEAR(coverage.pictureOffsetX, centre.x, 1e-12 * LensScreen);
        EXPECT_NEAR(coverage.pictureOffsetY, centre.y, 1e-12 * LensScreen);
        EXPECT_FALSE(std::signbit(coverage.pictureOffsetX) && coverage.pictureOffsetX == 0.0);
    }
    // Covered up to the needed circle itself.
    const planner::PanelShift shift{0.0, -3.0};
    const double needed = planner::NeededImageCircle(PanelWidth, PanelHeight, shift);
    EXPECT_EQ(planner::CoverageOf(PanelWidth, PanelHeight, 9.0, shift, needed).covered, true);
    EXPECT_EQ(planner::CoverageOf(PanelWidth, PanelHeight, 9.0, shift, std::nextafter(needed, 0.0)).covered,
              false);
}

class Tilted : public testing::TestWithParam<double> {};

TEST_P(Tilted, KeystoneIsWhereTheCornerRaysMeetTheScreen)
{
    const double degrees = GetParam();
    const double tilt = degrees * std::numbers::pi / 180.0;
    const double magnification = LensScreen / PanelLens;
    const double screen = LensScreen * std::cos(tilt);
    const planner::TiltResult result =
        planner::KeystoneOf(degrees, LensScreen, PanelWidth * magnification, PanelHeight * magnification);
    ASSERT_TRUE(result.keystone);
    EXPECT_EQ(result.fault, planner::TiltFault::None);
    const planner::Keystone& keystone = *result.keystone;

    // The picture is inverted: the panel's lower corners make its top edge,
    // its left ones the right side.
    const auto corners = Corners(PanelWidth, PanelHeight, 0.0);
    const Point topLeft = Project(corners[3], PanelLens, tilt, screen);
    const Point topRight = Project(corners[2], PanelLens, tilt, screen);
    const Point bottomLeft = Project(corners[1], PanelLens, tilt, screen);
    const Point bottomRight = Project(corners[0], PanelLens, tilt, screen);
    const double tolerance = 1e-12 * LensScreen;
    EXPECT_NEAR(keystone.horizontalDistance, screen, tolerance);
    EXPECT_NEAR(keystone.topEdge, topLeft.y, tolerance);
    EXPECT_NEAR(keystone.bottomEdge, bottomLeft.y, tolerance);
    EXPECT_NEAR(keystone.heightOnScreen, topLeft.y - bottomLeft.y, tolerance);
    EXPECT_NEAR(keystone.topWidth, topRight.x - topLeft.x, tolerance);
    EXPECT_NEAR(keystone.bottomWidth, bottomRight.x - bottomLeft.x, tolerance);
    EXPECT_NEAR(keystone.ratio, (topRight.x - topLeft.x) / (bottomRight.x - bottomLeft.x), 1e-12);
    const double centre = (topLeft.y + bottomLeft.y) / 2.0;
    EXPECT_NEAR(keystone.centreHeight, centre, tolerance);

    // Level at the same distance, focused there, the panel shifted so that
    // the picture's centre stands as high: project the shifted corners.
    const std::optional<planner::SameRaise> raise =
        planner::SameRaiseByShift(keystone, FocalLength, PanelWidth, PanelHeight);
    ASSERT_TRUE(raise);
    const double levelPanelLens = 1.0 / (1.0 / FocalLength - 1.0 / screen);
    EXPECT_NEAR(raise->magnification, screen / levelPanelLens, 1e-12 * raise->magnification);
    const auto shifted = Corners(PanelWidth, PanelHeight, raise->shift.y);
    const double levelCentre = (Project(shifted[0], levelPanelLens, 0.0, screen).y +
                                Project(shifted[2], levelPanelLens, 0.0, screen).y) /
                               2.0;
    EXPECT_NEAR(levelCentre, centre, tolerance);
    EXPECT_EQ(raise->shift.x, 0.0);
    const double needed = 2.0 * FarthestCorner(PanelWidth, PanelHeight, 0.0, raise->shift.y);
    EXPECT_NEAR(raise->neededImageCircle, needed, 1e-12 * needed);
}

INSTANTIATE_TEST_SUITE_P(PictureProjection, Tilted, testing::Values(0.0, 3.0, -3.0, 12.5, -30.0, 44.99));

TEST(PictureProjection, TiltUpWidensTheTopAndDownTheBottom)
{
    const auto up = planner::KeystoneOf(10.0, LensScreen, 200.0, 150.0).keystone;
    const auto down = planner::KeystoneOf(-10.0, LensScreen, 200.0, 150.0).keystone;
    ASSERT_TRUE(up && down);
    EXPECT_GT(up->ratio, 1.0);
    EXPECT_GT(up->centreHeight, 0.0);
    EXPECT_NEAR(down->ratio, 1.0 / up->ratio, 1e-15);
    EXPECT_NEAR(down->centreHeight, -up->centreHeight, 1e-12);
    const auto level = planner::KeystoneOf(0.0, LensScreen, 200.0, 150.0).keystone;
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ratio, 1.0);
    EXPECT_NEAR(level->topWidth, 200.0, 1e-12);
    EXPECT_NEAR(level->heightOnScreen, 150.0, 1e-12);
}

TEST(PictureProjection, TooSteepTiltsAndUnreachableEdgesAreRefused)
{
    for (const double degrees : {45.0, -45.0, 60.0, std::nan("")}) {
        const planner::TiltResult result = planner::KeystoneOf(degrees, LensScreen, 200.0, 150.0);
        EXPECT_FALSE(result.keystone) << degrees;
        EXPECT_EQ(result.fault, planner::TiltFault::TooSteep) << degrees;
    }
    // α = atan(50/10) ≈ 78.7°: 12° more reaches the horizon, 11° does not.
    EXPECT_EQ(planner::KeystoneOf(12.0, 10.0, 120.0, 100.0).fault, planner::TiltFault::EdgeMissesScreen);
    EXPECT_EQ(planner::KeystoneOf(-12.0, 10.0, 120.0, 100.0).fault, planner::TiltFault::EdgeMissesScreen);
    EXPECT_TRUE(planner::KeystoneOf(11.0, 10.0, 120.0, 100.0).keystone);
    // Tilted far at a short throw the level screen lies within f: no level
    // alternative.
    const auto keystone = planner::KeystoneOf(40.0, 40.0, 10.0, 7.5).keystone;
    ASSERT_TRUE(keystone);
    EXPECT_FALSE(planner::SameRaiseByShift(*keystone, FocalLength, PanelWidth, PanelHeight));
}

// A solved plan with a thick lens (the 330 mm triplet's first-order data,
// its principal planes 3.66 cm apart) shifts and tilts as the projection
// through its nodal points says: the panel g before H, the rays leaving H'
// as they entered H, b along the tilted axis to the screen.
TEST(PictureProjection, APlanWithAThickLensTiltsAndShiftsAsItsCornerRaysSay)
{
    planner::PlanInput input;
    input.panelDiagonal = 38.1;
    input.Give(planner::Field::FocalLength, 33.0);
    input.Give(planner::Field::GlassScreen, 300.0);
    input.lensData = {12.9459, 27.217, 24.487};
    input.imageCircle = 40.0;
    input.panelShift = planner::PanelShift{0.5, -2.0};
    input.tiltDegrees = 8.0;
    input.room = planner::Room{250.0, 400.0};
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_TRUE(result.Solved());
    const planner::Solution& s = result.Solutions()[0];
    const double width = 38.1 * 0.8;
    const double height = 38.1 * 0.6;
    const double tolerance = 1e-12 * s.lensScreen;

    // The room's ends by the lens equation to H, then f - pf out to the glass.
    ASSERT_TRUE(s.room);
    EXPECT_NEAR(s.room->nearPanelGlass, 33.0 * 250.0 / (250.0 - 33.0) - (33.0 - 27.217), 1e-12);
    EXPECT_NEAR(s.room->farPanelGlass, 33.0 * 400.0 / (400.0 - 33.0) - (33.0 - 27.217), 1e-12);

    ASSERT_TRUE(s.coverage);
    const Point centre = Project({0.5, -2.0}, s.panelLens, 0.0, s.lensScreen);
    EXPECT_NEAR(s.coverage->pictureOffsetX, centre.x, tolerance);
    EXPECT_NEAR(s.coverage->pictureOffsetY, centre.y, tolerance);
    const double needed = 2.0 * FarthestCorner(width, height, 0.5, -2.0);
    EXPECT_NEAR(s.coverage->neededImageCircle, needed, 1e-12 * needed);
    EXPECT_EQ(s.coverage->imageCircle, 40.0);
    EXPECT_EQ(s.coverage->covered, needed <= 40.0);

    ASSERT_TRUE(s.tilt);
    const double tilt = 8.0 * std::numbers::pi / 180.0;
    const double screen = s.lensScreen * std::cos(tilt);
    const auto corners = Corners(width, height, 0.0);
    const Point topLeft = Project(corners[3], s.panelLens, tilt, screen);
    const Point topRight = Project(corners[2], s.panelLens, tilt, screen);
    const Point bottomLeft = Project(corners[1], s.panelLens, tilt, screen);
    const Point bottomRight = Project(corners[0], s.panelLens, tilt, screen);
    const planner::Keystone& k = s.tilt->keystone;
    EXPECT_NEAR(k.heightOnScreen, topLeft.y - bottomLeft.y, tolerance);
    EXPECT_NEAR(k.topWidth, topRight.x - topLeft.x, tolerance);
    EXPECT_NEAR(k.bottomWidth, bottomRight.x - bottomLeft.x, tolerance);
    EXPECT_NEAR(k.ratio, (topRight.x - topLeft.x) / (bottomRight.x - bottomLeft.x), 1e-12);
    ASSERT_TRUE(s.tilt->sameRaise);
    const double levelPanelLens = 1.0 / (1.0 / 33.0 - 1.0 / screen);
    const double levelCentre = Project({0.0, s.tilt->sameRaise->shift.y}, levelPanelLens, 0.0, screen).y;
    EXPECT_NEAR(levelCentre, (topLeft.y + bottomLeft.y) / 2.0, tolerance);
}

// The refusals of the placement, each at its field; not covered is no
// refusal.
TEST(PictureProjection, APlanRefusesATiltTooSteepAndPlacementWithoutThePanel)
{
    const auto solve = [](auto change) {
        planner::PlanInput input;
        input.panelDiagonal = 38.1;
        input.Give(planner::Field::FocalLength, 10.0);
        input.Give(planner::Field::LensScreen, 300.0);
        change(input);
        return planner::Solve(input);
    };
    using planner::Field;
    using planner::Problem;
    using planner::Reason;
    // g = 10·300/290 and α = atan(11.43/g) = 47.85°: 43° more misses.
    const double alpha = std::atan(38.1 * 0.3 / (10.0 * 300.0 / 290.0)) * 180.0 / std::numbers::pi;
    const std::pair<std::function<void(planner::PlanInput&)>, Problem> cases[] = {
        {[](planner::PlanInput& in) { in.tiltDegrees = -45.0; },
         Problem{Field::Tilt, Reason::TiltTooSteep, -45.0, 45.0}},
        {[](planner::PlanInput& in) { in.tiltDegrees = 43.0; },
         Problem{Field::Tilt, Reason::TiltEdgeMissesScreen, 43.0, 90.0 - alpha}},
        {[](planner::PlanInput& in) { in.tiltDegrees = std::nan(""); },
         Problem{Field::Tilt, Reason::NotFinite, std::nan("")}},
        {[](planner::PlanInput& in) { in.imageCircle = -1.0; },
         Problem{Field::LensImageCircle, Reason::NotPositive, -1.0}},
        {[](planner::PlanInput& in) {
             in.panelDiagonal.reset();
             in.panelShift = planner::PanelShift{0.0, -2.0};
         },
         Problem{Field::PanelShiftX, Reason::WithoutOther, 0.0, 0.0, Field::PanelDiagonal}},
    };
    for (const auto& [change, problem] : cases) {
        const planner::PlanResult result = solve(change);
        ASSERT_EQ(result.problems.size(), 1u) << planner::IndexOf(problem.field);
        const Problem& found = result.problems[0];
        EXPECT_EQ(found.field, problem.field);
        EXPECT_EQ(found.reason, problem.reason);
        EXPECT_EQ(found.other, problem.other);
        if (std::isfinite(problem.value)) {
            EXPECT_EQ(found.value, problem.value);
        }
        EXPECT_NEAR(found.limit, problem.limit, 1e-9);
        EXPECT_FALSE(result.Solved());
    }
    const planner::PlanResult uncovered = solve([](planner::PlanInput& in) { in.imageCircle = 1.0; });
    ASSERT_TRUE(uncovered.Solved());
    EXPECT_EQ(uncovered.Solutions()[0].coverage->covered, false);
}

} // namespace
} // namespace skarvel::test
