// Inputs without a solution: each names the value at fault, why, and the
// numbers for the message, and no solution comes back with them.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Problem;
using planner::Reason;

// These two stand in for inputs and are never compared as numbers: a case expecting NotFinite
// leaves out the value, and the test checks its field, reason and other only.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct ProblemCase {
    // Becomes the suffix of the test's name, so googletest needs it unique in the suite and made
    // of letters, digits or underscores.
    std::string name;
    // Edits a fresh BaseInput in place, so a case can add a given, replace one or clear what the
    // base holds.
    std::function<void(planner::PlanInput&)> change;
    // Matched entry by entry, so it must list the problems in the order Solve reports them.
    // Numbers left out of an entry take Problem's own defaults, and those are compared too.
    std::vector<Problem> expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in ProblemCase's namespace;
// a failure then prints the case's name instead of the struct's bytes.
void PrintTo(const ProblemCase& c, std::ostream* out)
{
    *out << c.name;
}

// A 25.4 cm panel and f = 31.5 cm; each case adds the second given and more.
planner::PlanInput BaseInput()
{
    planner::PlanInput input;
    input.panelDiagonal = 25.4;
    // Only one distance is given here. A case that adds nothing is refused for having one given,
    // and a case that wants two others must first take this one out.
    input.Give(Field::FocalLength, 31.5);
    return input;
}

class Problems : public testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, NameFieldReasonAndNumbers)
{
    planner::PlanInput input = BaseInput();
    GetParam().change(input);
    const planner::PlanResult result = planner::Solve(input);
    EXPECT_FALSE(result.Solved());
    EXPECT_TRUE(result.Solutions().empty());
    // An assertion, not an expectation: the loop below indexes both lists with the same i, and
    // would read past the end of the shorter one.
    ASSERT_EQ(result.problems.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < result.problems.size(); ++i) {
        const Problem& actual = result.problems[i];
        const Problem& expected = GetParam().expected[i];
        EXPECT_EQ(actual.field, expected.field) << "problem " << i;
        EXPECT_EQ(actual.reason, expected.reason) << "problem " << i;
        EXPECT_EQ(actual.other, expected.other) << "problem " << i;
        // NaN equals nothing, itself included, so comparing the numbers would fail even for a
        // correct refusal.
        if (expected.reason != Reason::NotFinite) {
            // Equal within four units in the last place, which leaves room for a limit such as
            // 31.5 / 20.32 being rounded differently in the planner.
            EXPECT_DOUBLE_EQ(actual.value, expected.value) << "problem " << i;
            EXPECT_DOUBLE_EQ(actual.limit, expected.limit) << "problem " << i;
        }
    }
}

// The limits are strict: a panel exactly at f = 31.5 is refused, since its light leaves the lens
// parallel and forms no image. Panel to screen needs 4f = 4 · 31.5 = 126, so 125.9 just misses.
INSTANTIATE_TEST_SUITE_P(
    Planner, Problems,
    testing::Values(
        ProblemCase{"PanelAtTheFocalLength",
                    [](auto& in) { in.Give(Field::PanelLens, 31.5); },
                    {{Field::PanelLens, Reason::NotBeyondFocalLength, 31.5, 31.5, Field::FocalLength}}},
        ProblemCase{"ScreenInsideTheFocalLength",
                    [](auto& in) { in.Give(Field::LensScreen, 20); },
                    {{Field::LensScreen, Reason::NotBeyondFocalLength, 20, 31.5, Field::FocalLength}}},
        ProblemCase{
            "PanelAndScreenCloserThanFourFocalLengths",
            [](auto& in) { in.Give(Field::PanelScreen, 125.9); },
            {{Field::PanelScreen, Reason::ShorterThanFourFocalLengths, 125.9, 126, Field::FocalLength}}},
        ProblemCase{"PanelLensAsLongAsPanelScreen",
                    [](auto& in) {
                        // Takes out the base's f, which would make three givens and hide the
                        // fault. With g = L = 50 nothing is left for b = L − g.
                        in.given = {};
                        in.Give(Field::PanelLens, 50);
                        in.Give(Field::PanelScreen, 50);
                    },
                    {{Field::PanelLens, Reason::NotShorterThanPanelScreen, 50, 50, Field::PanelScreen}}},
        ProblemCase{"LensScreenLongerThanPanelScreen",
                    [](auto& in) {
                        // Here b = 400 is longer than L = 350, which would put the panel at g =
                        // −50.
                        in.given = {};
                        in.Give(Field::LensScreen, 400);
                        in.Give(Field::PanelScreen, 350);
                    },
                    {{Field::LensScreen, Reason::NotShorterThanPanelScreen, 400, 350, Field::PanelScreen}}},
        ProblemCase{"NegativeFocalLength",
                    [](auto& in) {
                        // Replaces the base's 31.5 at the same field, so with the screen distance
                        // there are still two givens and the sign is the only fault.
                        in.Give(Field::FocalLength, -31.5);
                        in.Give(Field::LensScreen, 335);
                    },
                    {{Field::FocalLength, Reason::NotPositive, -31.5}}},
        ProblemCase{"ZeroMagnification",
                    [](auto& in) { in.Give(Field::Magnification, 0); },
                    {{Field::Magnification, Reason::NotPositive, 0}}},
        ProblemCase{"InfiniteDistance",
                    [](auto& in) { in.Give(Field::LensScreen, Infinity); },
                    {{Field::LensScreen, Reason::NotFinite}}},
        ProblemCase{"NaNDistance",
                    [](auto& in) { in.Give(Field::PanelLens, NaN); },
                    {{Field::PanelLens, Reason::NotFinite}}},
        ProblemCase{"TwoPictureSizes",
                    [](auto& in) {
                        // The two sizes agree, as a 4:3 picture of diagonal 250 is 0.8 · 250 = 200
                        // wide, but together they fix only the magnification. The refusal is for
                        // the second size, not for a contradiction.
                        in.given = {};
                        in.Give(Field::PictureDiagonal, 250);
                        in.Give(Field::PictureWidth, 200);
                    },
                    {{Field::PictureWidth, Reason::SecondPictureSize, 200, 0, Field::PictureDiagonal}}},
        ProblemCase{"PictureSizeWithoutPanel",
                    [](auto& in) {
                        // A picture size gives a magnification only when divided by the panel's
                        // size, so without the panel it says nothing about the distances.
                        in.panelDiagonal.reset();
                        in.Give(Field::PictureHeight, 150);
                    },
                    {{Field::PictureHeight, Reason::SizeWithoutPanel, 150}}},
        // The panel is 20.32 cm wide: the throw ratio TR stands for g = TR · 20.32 cm.
        ProblemCase{"ThrowRatioWithoutPanel",
                    [](auto& in) {
                        in.panelDiagonal.reset();
                        in.Give(Field::ThrowRatio, 2);
                    },
                    {{Field::ThrowRatio, Reason::ThrowRatioWithoutPanel, 2}}},
        ProblemCase{"ThrowRatioWithPanelLens",
                    [](auto& in) {
                        // Clears f alone. Throw ratio and panel to lens both stand for g, here 2 ·
                        // 20.32 = 40.64 against 40, so they could not fix a plan between them.
                        in.given[planner::IndexOf(Field::FocalLength)].reset();
                        in.Give(Field::PanelLens, 40);
                        in.Give(Field::ThrowRatio, 2);
                    },
                    {{Field::ThrowRatio, Reason::ThrowRatioWithPanelLens, 2, 0, Field::PanelLens}}},
        ProblemCase{"ThrowRatioPutsThePanelInsideTheFocalLength",
                    [](auto& in) { in.Give(Field::ThrowRatio, 1.5); },
                    {{Field::ThrowRatio, Reason::ThrowRatioNotBeyondFocalLength, 1.5, 31.5 / 20.32,
                      Field::FocalLength}}},
        ProblemCase{"ThrowRatioPutsTheLensBeyondTheScreen",
                    [](auto& in) {
                        // TR = 5 stands for g = 5 · 20.32 = 101.6, beyond L = 100. The limit is
                        // reported as a throw ratio too, 100 / 20.32 or about 4.92, so that it
                        // compares with the value typed.
                        in.given[planner::IndexOf(Field::FocalLength)].reset();
                        in.Give(Field::PanelScreen, 100);
                        in.Give(Field::ThrowRatio, 5);
                    },
                    {{Field::ThrowRatio, Reason::ThrowRatioNotShorterThanPanelScreen, 5, 100 / 20.32,
                      Field::PanelScreen}}},
        ProblemCase{"OnlyOneGiven", [](auto&) {}, {{Field::Givens, Reason::NotTwoGiven, 1}}},
        ProblemCase{"ThreeGiven",
                    [](auto& in) {
                        // With the base's f this makes three; the problem's value carries that
                        // count.
                        in.Give(Field::PanelLens, 35);
                        in.Give(Field::LensScreen, 335);
                    },
                    {{Field::Givens, Reason::NotTwoGiven, 3}}},
        ProblemCase{"EveryFaultyValueAtOnce",
                    [](auto& in) {
                        // A valid second given, so that the count adds no problem of its own to
                        // the list.
                        in.Give(Field::LensScreen, 335);
                        in.panelDiagonal = 0;
                        // Only the negative height is at fault, and the value reported is that −9,
                        // not the ratio.
                        in.aspect = {16, -9};
                        in.resolution = planner::Resolution{1024.5, 768.5};
                        in.fNumber = -4;
                        in.lampLumens = Infinity;
                        // The third factor, 0.9, is in range and so has no entry; the other three
                        // are each named at their own field.
                        in.lightPath = {1.5, 0, 0.9, 0};
                        in.targetLuminance = -1;
                    },
                    {{Field::PanelDiagonal, Reason::NotPositive, 0},
                     {Field::PanelAspect, Reason::NotPositive, -9},
                     {Field::PanelColumns, Reason::NotWholeNumber, 1024.5},
                     {Field::PanelRows, Reason::NotWholeNumber, 768.5},
                     {Field::FNumber, Reason::NotPositive, -4},
                     {Field::LampLumens, Reason::NotFinite},
                     {Field::OpticsTransmission, Reason::AboveOne, 1.5, 1},
                     {Field::PanelTransmission, Reason::NotPositive, 0},
                     {Field::ScreenGain, Reason::NotPositive, 0},
                     {Field::TargetLuminance, Reason::NotPositive, -1}}},
        ProblemCase{"RoomEndInsideTheFocalLength",
                    [](auto& in) {
                        // The plan itself is solvable at 335; only the room's near end, 30, lies
                        // inside f = 31.5.
                        in.Give(Field::LensScreen, 335);
                        in.room = planner::Room{30, 450};
                    },
                    {{Field::RoomNear, Reason::NotBeyondFocalLength, 30, 31.5, Field::FocalLength}}},
        ProblemCase{"RoomTypedBackwards",
                    [](auto& in) {
                        in.Give(Field::LensScreen, 335);
                        in.room = planner::Room{450, 300};
                    },
                    {{Field::RoomFar, Reason::NearerThanRoomNear, 300, 450, Field::RoomNear}}},
        ProblemCase{"RoomBackwardsByOneUnitInTheLastPlace",
                    [](auto& in) {
                        // 299.99999999999994 is the double just below 300, so the order of the
                        // ends is checked with no tolerance.
                        in.Give(Field::LensScreen, 335);
                        in.room = planner::Room{300, 299.99999999999994};
                    },
                    {{Field::RoomFar, Reason::NearerThanRoomNear, 299.99999999999994, 300, Field::RoomNear}}},
        ProblemCase{"RoomBackwardsAndInsideTheFocalLength",
                    [](auto& in) {
                        // The far end, 20, is also inside f = 31.5, but only the wrong order is
                        // reported: one problem for the one value.
                        in.Give(Field::LensScreen, 335);
                        in.room = planner::Room{450, 20};
                    },
                    {{Field::RoomFar, Reason::NearerThanRoomNear, 20, 450, Field::RoomNear}}},
        ProblemCase{"ResultTooLargeForADouble",
                    [](auto& in) {
                        // b = f(1 + V) would be about 1e600, while a double ends near 1.8e308.
                        in.Give(Field::FocalLength, 1e300);
                        in.Give(Field::Magnification, 1e300);
                    },
                    {{Field::Givens, Reason::OutOfRange}}},
        // b = f(1 + V) and g = fL/b lie nearer to f than f's last digit: never shown as f.
        ProblemCase{"ScreenNearerToTheFocalLengthThanItsRounding",
                    [](auto& in) {
                        // 1 + 1e-300 rounds to 1, so b comes out as exactly 30. Value and limit
                        // are therefore equal, and the last field names the distance that was
                        // lost.
                        in.Give(Field::FocalLength, 30);
                        in.Give(Field::Magnification, 1e-300);
                    },
                    {{Field::Givens, Reason::BelowPrecision, 30, 30, Field::LensScreen}}},
        ProblemCase{"PanelNearerToTheFocalLengthThanItsRounding",
                    [](auto& in) {
                        // g exceeds f by about f²/L = 484 / 4.7e17, or 1e-15, less than half the
                        // 3.6e-15 step between doubles near 22, so g rounds to f.
                        in.Give(Field::FocalLength, 22);
                        in.Give(Field::PanelScreen, 470000000000000000.0);
                    },
                    {{Field::Givens, Reason::BelowPrecision, 22, 22, Field::PanelLens}}},
        ProblemCase{"PanelScreenWhoseSquareOverflows",
                    [](auto& in) {
                        // L² would be 1e400 and overflow, yet g itself is finite, about 1 +
                        // 1e-200. The reason expected is therefore lost precision, not a result
                        // out of range.
                        in.Give(Field::FocalLength, 1);
                        in.Give(Field::PanelScreen, 1e200);
                    },
                    {{Field::Givens, Reason::BelowPrecision, 1, 1, Field::PanelLens}}}),
    [](const testing::TestParamInfo<ProblemCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
