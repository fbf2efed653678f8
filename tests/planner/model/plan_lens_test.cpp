// Plans with a real lens: the thin lens given as data changes no bit, a
// thick lens puts the panel and the screen where tracing through it puts
// them, and lens data without the focal length or a room too short for the
// lens are refused with their reason.
#include "planner/model/lens.h"
#include "planner/model/panel.h"
#include "planner/model/plan.h"
#include "planner/model/prescription.h"
#include "tests/planner/model/two_lenses.h"

#include "tests/planner/model/prescription_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::PlanInput;
using planner::Problem;
using planner::Reason;

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

void GiveLens(PlanInput& input, const planner::Lens& lens)
{
    input.Give(Field::FocalLength, lens.focalLength);
    input.lensData = {lens.length, lens.panelFocus, lens.screenFocus};
}

bool HasProblem(const planner::PlanResult& result, Field field, Reason reason)
{
    return std::any_of(result.problems.begin(), result.problems.end(),
                       [&](const Problem& p) { return p.field == field && p.reason == reason; });
}

// A thin lens written out as data (t = 0, pf = sf = f) takes the lens's
// path through Solve and must still give the plan without data bit for bit,
// with the glasses where the principal planes are.
TEST(PlanLens, ThinLensAsDataChangesNoBit)
{
    std::mt19937_64 random(19);
    const Field others[] = {Field::PanelLens, Field::LensScreen, Field::PanelScreen, Field::Magnification,
                            Field::PictureWidth};
    for (int sample = 0; sample < 5000; ++sample) {
        const double f = LogUniform(random, 1.0, 100.0);
        const double g = f * (1.0 + LogUniform(random, 1e-3, 10.0));
        const double b = 1.0 / (1.0 / f - 1.0 / g);
        const Field other = others[sample % std::size(others)];
        PlanInput thin;
        thin.panelDiagonal = LogUniform(random, 1.0, 50.0);
        thin.Give(Field::FocalLength, f);
        const double value = other == Field::PanelLens     ? g
                             : other == Field::LensScreen  ? b
                             : other == Field::PanelScreen ? g + b
                             : other == Field::Magnification
                                 ? b / g
                                 : b / g * planner::PanelWidth(*thin.panelDiagonal, thin.aspect);
        thin.Give(other, value);
        PlanInput asData = thin;
        asData.lensData = {0.0, f, f};
        // Zero length is refused as a value; a missing one is zero.
        asData.lensData.length.reset();

        const planner::PlanResult expected = planner::Solve(thin);
        const planner::PlanResult actual = planner::Solve(asData);
        ASSERT_EQ(expected.Solutions().size(), actual.Solutions().size()) << "f " << f << " g " << g;
        for (std::size_t index = 0; index < expected.Solutions().size(); ++index) {
            const planner::Solution& e = expected.Solutions()[index];
            const planner::Solution& a = actual.Solutions()[index];
            ASSERT_EQ(e.focalLength, a.focalLength);
            ASSERT_EQ(e.panelLens, a.panelLens);
            ASSERT_EQ(e.lensScreen, a.lensScreen);
            ASSERT_EQ(e.panelScreen, a.panelScreen);
            ASSERT_EQ(e.magnification, a.magnification);
            ASSERT_EQ(e.throwRatio, a.throwRatio);
            ASSERT_EQ(e.panelGlass, e.panelLens);
            ASSERT_EQ(e.glassScreen, e.lensScreen);
            ASSERT_EQ(a.panelGlass, e.panelLens);
            ASSERT_EQ(a.glassScreen, e.lensScreen);
        }
    }
}

// The projection triplet, traced from its prescription turned round and
// scaled to f 330 mm: the screen 3 m from its front glass puts the panel
// 311.7 mm behind its rear glass. Given as focal length and panel to screen,
// the enlarging answer puts both back to 0.05 mm.
TEST(PlanLens, TripletPutsThePanelBehindItsRearGlass)
{
    const planner::Lens lens = *planner::TraceSurfaces(Scaled(Reversed(Triplet()), 6.6)).lens;
    PlanInput input;
    GiveLens(input, lens);
    const double panelScreen = 31.17 + lens.length + 300.0;
    input.Give(Field::PanelScreen, panelScreen);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_EQ(result.Solutions().size(), 2U);
    const planner::Solution& s = result.Solutions()[0];
    EXPECT_NEAR(s.panelGlass, 31.17, 5e-3);
    EXPECT_NEAR(s.glassScreen, 300.0, 5e-3);
    EXPECT_EQ(s.panelScreen, panelScreen);
    EXPECT_EQ(s.lens.length, lens.length);
    EXPECT_EQ(s.lens.panelFocus, lens.panelFocus);
    EXPECT_EQ(s.lens.screenFocus, lens.screenFocus);

    // The same set-up from the glass distances the builder measures.
    PlanInput fromScreen;
    GiveLens(fromScreen, lens);
    fromScreen.Give(Field::GlassScreen, 300.0);
    const planner::PlanResult screen = planner::Solve(fromScreen);
    ASSERT_EQ(screen.Solutions().size(), 1U);
    EXPECT_NEAR(screen.Solutions()[0].panelGlass, 31.17, 5e-3);
    EXPECT_EQ(screen.Solutions()[0].glassScreen, 300.0);
    PlanInput fromPanel;
    GiveLens(fromPanel, lens);
    fromPanel.Give(Field::PanelGlass, screen.Solutions()[0].panelGlass);
    const planner::PlanResult panel = planner::Solve(fromPanel);
    ASSERT_EQ(panel.Solutions().size(), 1U);
    EXPECT_NEAR(panel.Solutions()[0].glassScreen, 300.0, 1e-9);
}

// For a thin lens the glasses are the principal planes: panel to glass is
// panel to lens and glass to screen is lens to screen, bit for bit, with any
// other given.
TEST(PlanLens, ThinLensGlassDistancesAreTheDistancesToTheLens)
{
    std::mt19937_64 random(29);
    const Field others[] = {Field::FocalLength, Field::PanelScreen, Field::Magnification};
    for (int sample = 0; sample < 3000; ++sample) {
        const double f = LogUniform(random, 1.0, 100.0);
        const double g = f * (1.0 + LogUniform(random, 1e-3, 10.0));
        const double b = 1.0 / (1.0 / f - 1.0 / g);
        const Field other = others[sample % std::size(others)];
        const double value = other == Field::FocalLength ? f : other == Field::PanelScreen ? g + b : b / g;
        for (const auto& [lensField, glassField, distance] :
             {std::tuple{Field::PanelLens, Field::PanelGlass, g},
              std::tuple{Field::LensScreen, Field::GlassScreen, b}}) {
            PlanInput toLens;
            toLens.Give(other, value);
            toLens.Give(lensField, distance);
            PlanInput toGlass;
            toGlass.Give(other, value);
            toGlass.Give(glassField, distance);
            const planner::PlanResult expected = planner::Solve(toLens);
            const planner::PlanResult actual = planner::Solve(toGlass);
            ASSERT_EQ(expected.Solutions().size(), actual.Solutions().size());
            for (std::size_t index = 0; index < expected.Solutions().size(); ++index) {
                const planner::Solution& e = expected.Solutions()[index];
                const planner::Solution& a = actual.Solutions()[index];
                ASSERT_EQ(e.focalLength, a.focalLength);
                ASSERT_EQ(e.panelLens, a.panelLens);
                ASSERT_EQ(e.lensScreen, a.lensScreen);
                ASSERT_EQ(e.panelScreen, a.panelScreen);
                ASSERT_EQ(a.panelGlass, a.panelLens);
                ASSERT_EQ(a.glassScreen, a.lensScreen);
            }
        }
    }
}

// Random thick lenses given by their data with f and one more value of the
// traced set-up (panel to screen, magnification, picture width, throw ratio
// c/W): every answer finds the traced panel and screen distances to the
// glass, and L = a + t + c to a few units in the last place.
TEST(PlanLens, ThickLensesPutPanelAndScreenWhereTheTraceDoes)
{
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Field others[] = {Field::PanelScreen, Field::Magnification, Field::PictureWidth,
                            Field::ThrowRatio,  Field::PanelGlass,    Field::GlassScreen};
    int checked = 0;
    while (checked < 4000) {
        const TwoLenses lenses{(unit(random) - 0.3) / 10.0, (unit(random) - 0.3) / 10.0, 20.0 * unit(random)};
        const planner::Lens lens = lenses.FirstOrder();
        if (!(lens.focalLength > 1.0 && lens.focalLength < 1000.0 && lens.panelFocus > 0.0 &&
              lens.screenFocus > 0.0 && lens.length > 0.0))
            continue;
        const double a = lens.panelFocus + lens.focalLength * LogUniform(random, 0.01, 100.0);
        const TwoLenses::Picture picture = lenses.Trace(a);
        if (!(picture.glassScreen > 0.0))
            continue;
        const Field other = others[checked % std::size(others)];
        PlanInput input;
        input.panelDiagonal = 10.0;
        GiveLens(input, lens);
        const double pictureWidth = picture.magnification * planner::PanelWidth(10.0, input.aspect);
        const double value = other == Field::PanelScreen     ? a + lens.length + picture.glassScreen
                             : other == Field::Magnification ? picture.magnification
                             : other == Field::PictureWidth  ? pictureWidth
                             : other == Field::ThrowRatio    ? picture.glassScreen / pictureWidth
                             : other == Field::PanelGlass    ? a
                                                             : picture.glassScreen;
        input.Give(other, value);
        const planner::PlanResult result = planner::Solve(input);
        if (other == Field::PanelScreen && !result.Solved()) {
            // Nearly 4f: the two answers meet within rounding.
            continue;
        }
        ASSERT_TRUE(result.Solved()) << "f " << lens.focalLength << " a " << a;
        ++checked;
        // With L given the traced set-up is one of the two answers.
        const auto nearest = std::min_element(
            result.Solutions().begin(), result.Solutions().end(), [&](const auto& x, const auto& y) {
                return std::fabs(x.panelGlass - a) < std::fabs(y.panelGlass - a);
            });
        const double scale = a + picture.glassScreen + lens.length + 2.0 * lens.focalLength;
        EXPECT_NEAR(nearest->panelGlass, a, 1e-6 * scale) << "given " << planner::IndexOf(other);
        EXPECT_NEAR(nearest->glassScreen, picture.glassScreen, 1e-6 * scale * picture.magnification);
        for (const planner::Solution& s : result.Solutions()) {
            EXPECT_NEAR(s.panelGlass + s.lens.length + s.glassScreen, s.panelScreen,
                        4.0 * Epsilon * s.panelScreen);
            EXPECT_GT(s.panelGlass, 0.0);
            EXPECT_GT(s.glassScreen, 0.0);
        }
    }
}

TEST(PlanLens, LensDataWithoutFocalLengthIsRefusedAtEachValue)
{
    PlanInput input;
    input.Give(Field::PanelLens, 40.0);
    input.Give(Field::LensScreen, 300.0);
    input.lensData = {12.0, 27.0, 24.0};
    const planner::PlanResult result = planner::Solve(input);
    EXPECT_FALSE(result.Solved());
    for (const Field field : {Field::LensLength, Field::LensPanelFocus, Field::LensScreenFocus})
        EXPECT_TRUE(HasProblem(result, field, Reason::LensDataWithoutFocalLength)) << planner::IndexOf(field);

    input.lensData = {-1.0, std::nullopt, 0.0};
    const planner::PlanResult faulty = planner::Solve(input);
    EXPECT_TRUE(HasProblem(faulty, Field::LensLength, Reason::NotPositive));
    EXPECT_TRUE(HasProblem(faulty, Field::LensScreenFocus, Reason::NotPositive));
    EXPECT_FALSE(HasProblem(faulty, Field::LensLength, Reason::LensDataWithoutFocalLength));
}

struct GlassFault {
    const char* name;
    std::vector<std::pair<Field, double>> given;
    planner::LensData lensData;
    Problem expected;
};

class GlassFaults : public testing::TestWithParam<GlassFault> {};

// Each fault of a glass distance is named at its field with its reason: the
// panel or the screen at or inside the glass, short of the focal point on
// its side (pf, sf, or f for a thin lens), beyond the screen, or the same
// distance twice for a thin lens.
TEST_P(GlassFaults, AreNamedAtTheirField)
{
    PlanInput input;
    for (const auto& [field, value] : GetParam().given)
        input.Give(field, value);
    input.lensData = GetParam().lensData;
    const planner::PlanResult result = planner::Solve(input);
    EXPECT_FALSE(result.Solved());
    EXPECT_NE(std::find(result.problems.begin(), result.problems.end(), GetParam().expected),
              result.problems.end());
}

INSTANTIATE_TEST_SUITE_P(
    PlanLens, GlassFaults,
    testing::Values(
        GlassFault{"PanelAtTheGlass",
                   {{Field::FocalLength, 10.0}, {Field::PanelGlass, 0.0}},
                   {},
                   {Field::PanelGlass, Reason::InsideLens, 0.0, 0.0, Field::PanelLens}},
        GlassFault{"ScreenInsideTheLens",
                   {{Field::FocalLength, 10.0}, {Field::GlassScreen, -2.0}},
                   {5.0, 8.0, 9.0},
                   {Field::GlassScreen, Reason::InsideLens, -2.0, 0.0, Field::LensScreen}},
        GlassFault{"PanelShortOfTheFocalPoint",
                   {{Field::FocalLength, 10.0}, {Field::PanelGlass, 8.0}},
                   {5.0, 8.0, 9.0},
                   {Field::PanelGlass, Reason::NotBeyondFocalPoint, 8.0, 8.0, Field::FocalLength}},
        GlassFault{"ScreenShortOfTheFocalPoint",
                   {{Field::FocalLength, 10.0}, {Field::GlassScreen, 8.5}},
                   {5.0, 8.0, 9.0},
                   {Field::GlassScreen, Reason::NotBeyondFocalPoint, 8.5, 9.0, Field::FocalLength}},
        GlassFault{"ThinScreenShortOfTheFocalLength",
                   {{Field::FocalLength, 10.0}, {Field::GlassScreen, 10.0}},
                   {},
                   {Field::GlassScreen, Reason::NotBeyondFocalPoint, 10.0, 10.0, Field::FocalLength}},
        GlassFault{"PanelBeyondTheScreen",
                   {{Field::PanelScreen, 100.0}, {Field::PanelGlass, 100.0}},
                   {},
                   {Field::PanelGlass, Reason::NotShorterThanPanelScreen, 100.0, 100.0, Field::PanelScreen}},
        GlassFault{"PanelGlassBesidePanelLens",
                   {{Field::PanelLens, 12.0}, {Field::PanelGlass, 12.0}},
                   {},
                   {Field::PanelGlass, Reason::SameDistanceTwice, 12.0, 0.0, Field::PanelLens}},
        GlassFault{"GlassScreenBesideLensScreen",
                   {{Field::LensScreen, 300.0}, {Field::GlassScreen, 300.0}},
                   {},
                   {Field::GlassScreen, Reason::SameDistanceTwice, 300.0, 0.0, Field::LensScreen}}),
    [](const testing::TestParamInfo<GlassFault>& param) { return param.param.name; });

// g + b = L - (t + pf + sf - 2f) must reach 4f: a lens whose principal
// planes stand apart needs more room than the thin one, and the limit names
// the panel to screen distance it needs.
TEST(PlanLens, PanelScreenTooShortForTheLensNamesTheLengthItNeeds)
{
    PlanInput input;
    input.Give(Field::FocalLength, 10.0);
    input.lensData = {6.0, 8.0, 9.0}; // offset t + pf + sf - 2f = 3
    input.Give(Field::PanelScreen, 42.5);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_EQ(result.problems[0],
              (Problem{Field::PanelScreen, Reason::ShorterThanLensAllows, 42.5, 43.0, Field::FocalLength}));
    input.Give(Field::PanelScreen, 43.0);
    EXPECT_TRUE(planner::Solve(input).Solved());
}

} // namespace
} // namespace skarvel::test
