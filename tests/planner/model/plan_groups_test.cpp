// The optional groups on the worked case: a 25.4 cm 4:3 panel of 1024 × 768
// pixels, f = 31.5 cm at f/4, b = 335 cm, a room of 300 to 450 cm, a
// 10,000 lm lamp through the default light path onto a screen of gain 1.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skarvel::test {
namespace {

using planner::Field;

// Pins the planner's optional result groups to fixed figures. The constructor fills a complete
// input, each test changes only the inputs it is about, and then solving fills the result that the
// assertions read. GoogleTest builds a fresh fixture for every test, so a change to the input
// never reaches another test.
class WorkedCaseGroups : public testing::Test {
  protected:
    WorkedCaseGroups()
    {
        input_.panelDiagonal = 25.4;
        input_.resolution = planner::Resolution{1024, 768};
        input_.fNumber = 4.0;
        input_.room = planner::Room{300, 450};
        input_.lampLumens = 10000.0;
        input_.targetLuminance = 50.0;
        input_.Give(Field::FocalLength, 31.5);
        input_.Give(Field::LensScreen, 335);
    }

    // Solves the input as it stands at the call, so changes to input_ must come first. The
    // reference points into result_, and a second call would replace what it refers to.
    const planner::Solution& Solved()
    {
        result_ = planner::Solve(input_);
        EXPECT_TRUE(result_.problems.empty());
        return result_.solutionStore[0];
    }

    planner::PlanInput input_;
    planner::PlanResult result_;
};

void ExpectNear(double actual, double expected)
{
    // The tolerance scales with the expected value, which must therefore be positive; a zero is
    // compared exactly instead.
    EXPECT_NEAR(actual, expected, 1e-9 * expected);
}

TEST_F(WorkedCaseGroups, GiveTheFiguresOfTheWorkedCase)
{
    const planner::Solution& s = Solved();
    ExpectNear(*s.throwRatio, 1.7110904279469183);
    ExpectNear(*s.cornerFallOff, 0.7784305347216205);
    ExpectNear(s.fieldFresnelFocalLength, 34.76935749588139);

    ExpectNear(s.room->nearPanelLens, 35.19553072625698);
    ExpectNear(s.room->farPanelLens, 33.87096774193548);
    ExpectNear(s.room->focusTravel, 1.3245629843215028);
    ExpectNear(*s.room->nearPictureDiagonal, 216.5047619047619);
    ExpectNear(*s.room->farPictureDiagonal, 337.45714285714286);

    // 20.32 cm across 1024 pixels is 0.01984375 cm; enlarged 303.5 / 31.5 times it is 0.1912 cm on
    // the screen.
    ExpectNear(s.pixel->pitch, 0.01984375);
    ExpectNear(s.pixel->onScreen, 0.19119295634920636);
    ExpectNear(s.pixel->invisibleBeyond, 657.2729497477177);

    // Half the picture width, 97.89 cm, over tan 15° gives 365.33 cm; tan 20° gives 268.95 cm.
    ExpectNear(s.seating->at30Degrees, 365.3334154980028);
    ExpectNear(s.seating->at40Degrees, 268.95274512804747);

    // f-number times pixel pitch times g/f: 4 · 0.01984375 · 1.10379 = 0.0876. The screen side is
    // that times the magnification squared, about 92.83.
    ExpectNear(s.focus->panelSide, 0.08761326194398682);
    ExpectNear(s.focus->screenSide, 8.133287666918617);

    const planner::ScreenLight& light = *s.light->fromLamp;
    ExpectNear(light.lumens, 270.0);
    ExpectNear(light.illuminance, 93.92015708978968);
    ExpectNear(light.luminance, 29.895714513614696);
    ExpectNear(light.footLamberts, 8.725363953423429);
    ExpectNear(*s.light->lampLumensForTarget, 16724.805147985237);
}

TEST_F(WorkedCaseGroups, LightFollowsTheLightPathAndGain)
{
    // The three fractions multiply to 0.0135, so 10,000 lm leave 135 lm; the last value is the
    // gain.
    input_.lightPath = {0.25, 0.12, 0.45, 2.0};
    const planner::Solution& s = Solved();
    ExpectNear(s.light->fromLamp->lumens, 135.0);
    ExpectNear(s.light->fromLamp->luminance, 29.895714513614696);
    // Half the light passes, the screen doubles it: the same lamp is needed.
    ExpectNear(*s.light->lampLumensForTarget, 16724.805147985237);
}

TEST_F(WorkedCaseGroups, GroupsWithoutTheirInputsAreLeftOut)
{
    input_.resolution.reset();
    input_.room.reset();
    input_.lampLumens.reset();
    const planner::Solution& s = Solved();
    EXPECT_FALSE(s.pixel || s.focus || s.room);
    ASSERT_TRUE(s.light);
    EXPECT_FALSE(s.light->fromLamp);
    // The lamp needed follows from the target luminance, so it stays without a given lamp.
    EXPECT_TRUE(s.light->lampLumensForTarget);
    EXPECT_TRUE(s.seating);
}

TEST_F(WorkedCaseGroups, RoomWithoutPanelGivesMagnifications)
{
    input_.panelDiagonal.reset();
    input_.resolution.reset();
    const planner::Solution& s = Solved();
    ASSERT_TRUE(s.room);
    // Magnification is (b - f) / f, so the 300 cm end gives 268.5 / 31.5.
    ExpectNear(s.room->nearMagnification, 268.5 / 31.5);
    ExpectNear(s.room->farMagnification, 418.5 / 31.5);
    EXPECT_FALSE(s.room->nearPictureDiagonal || s.room->farPictureDiagonal);
}

// Equal ends are a room of one distance, not a room typed backwards.
TEST_F(WorkedCaseGroups, RoomOfOneDistanceHasNoFocusTravel)
{
    input_.room = planner::Room{400, 400};
    const planner::Solution& s = Solved();
    ASSERT_TRUE(s.room);
    EXPECT_EQ(s.room->focusTravel, 0.0);
    EXPECT_EQ(s.room->nearPanelLens, s.room->farPanelLens);
    ExpectNear(s.room->nearPanelLens, 31.5 * 400 / (400 - 31.5));
}

TEST_F(WorkedCaseGroups, BothSolutionsCarryTheirOwnGroups)
{
    // The fixture's two givens are cleared first, so that only the new pair counts. With f = 10
    // and L = 45, above 4f, the panel can stand 15 or 30 from the lens, magnifying 2 or 0.5 times.
    input_.given = {};
    input_.Give(Field::FocalLength, 10);
    input_.Give(Field::PanelScreen, 45);
    input_.room = planner::Room{20, 40};
    result_ = planner::Solve(input_);
    ASSERT_EQ(result_.Solutions().size(), 2u);
    const planner::Solution& enlarging = result_.Solutions()[0];
    const planner::Solution& reducing = result_.Solutions()[1];
    ExpectNear(enlarging.picture->width, 2 * 20.32);
    ExpectNear(reducing.picture->width, 0.5 * 20.32);
    ExpectNear(enlarging.focus->panelSide, 4 * 0.01984375 * 1.5);
    ExpectNear(reducing.focus->panelSide, 4 * 0.01984375 * 3.0);
    ExpectNear(reducing.fieldFresnelFocalLength, 30.0);
    // A screen at 20 needs the panel at 20, one at 40 needs it at 40/3.
    ExpectNear(enlarging.room->focusTravel, 20.0 - 40.0 / 3.0);
}

} // namespace
} // namespace skarvel::test
