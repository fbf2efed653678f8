// The light engine inside a solved plan: a 38.1 cm (15") 4:3 panel, f =
// 31.5 cm at f/4 with the screen 335 cm away, a 220 mm collimator and a
// 330 mm field Fresnel; every figure checked against a closed form worked
// here, not against the engine's own matrices.
#include "planner/model/plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Reason;

constexpr double Panel = 38.1;
constexpr double FocalLength = 31.5;
constexpr double LensScreen = 335.0;
// g by the lens equation, the pupil's distance from the panel for a thin
// lens without a pupil given.
constexpr double PanelLens = FocalLength * LensScreen / (LensScreen - FocalLength);

planner::PlanInput LightEngineInput()
{
    planner::PlanInput input;
    input.panelDiagonal = Panel;
    input.fNumber = 4.0;
    input.lampLumens = 10000.0;
    input.Give(Field::FocalLength, FocalLength);
    input.Give(Field::LensScreen, LensScreen);
    input.lightEngine.collimatorFresnel = 22.0;
    input.lightEngine.fieldFresnel = 33.0;
    return input;
}

const planner::Solution& SolvedOnce(const planner::PlanInput& input, planner::PlanResult& result)
{
    result = planner::Solve(input);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(result.solutionStore[0].lightEngine.has_value());
    return result.solutionStore[0];
}

// The lamp at the collimator's focal point, 22 cm from the panel's Fresnels
// (no gap): the lamp sees the corner, 19.05 cm off the axis, at tan θ =
// 19.05/22, so cos θ = 22/√(22² + 19.05²); the Fresnels act as one lens of
// 1/(1/22 + 1/33) = 13.2 cm, and 1/v = 1/13.2 − 1/22 puts the image at 33.
TEST(PlannerLightEngineInPlan, GivesTheWorkedFiguresForBothLamps)
{
    const double cosine = 22.0 / std::hypot(22.0, Panel / 2.0);
    for (const auto& [kind, exponent, rounded] :
         {std::tuple{planner::LampKind::Arc, 3.0, 0.43}, std::tuple{planner::LampKind::FlatLed, 4.0, 0.33}}) {
        planner::PlanInput input = LightEngineInput();
        input.lightEngine.lampKind = kind;
        input.lightEngine.lampFresnel = 22.0;
        planner::PlanResult result;
        const planner::Solution& solution = SolvedOnce(input, result);
        const planner::CondenserFigures& c = *solution.lightEngine->condenser;
        EXPECT_NEAR(*c.cornerBrightness, std::pow(cosine, exponent), 1e-12);
        EXPECT_NEAR(*c.cornerBrightness, rounded, 0.005);
        // The condenser's is the picture's corner brightness: the lens's cos⁴ does not apply again.
        EXPECT_EQ(solution.cornerFallOff, c.cornerBrightness);
        const double combined = 1.0 / (1.0 / 22.0 + 1.0 / 33.0);
        EXPECT_NEAR(combined, 13.2, 1e-12);
        EXPECT_NEAR(c.image->distance, 1.0 / (1.0 / combined - 1.0 / 22.0), 1e-9);
        EXPECT_NEAR(c.image->distance, 33.0, 1e-9);
        EXPECT_FALSE(c.lampDistanceSolved);
    }
}

// Without a lamp distance the plan places the lamp for the pupil, at g for a
// thin lens: 1/u = 1/fc + 1/ff − 1/p, and the image lands there; with the
// pupil given 2 cm into the lens, p = g + 2, and so does the field Fresnel
// guide (a lamp at the collimator's focal point sends parallel light, which
// the field Fresnel focuses at ff).
TEST(PlannerLightEngineInPlan, PlacesTheLampAndTheFieldFresnelForThePupil)
{
    for (const double pupil : {0.0, 2.0}) {
        planner::PlanInput input = LightEngineInput();
        if (pupil > 0.0)
            input.lightEngine.lensPupil = pupil;
        planner::PlanResult result;
        const planner::Solution& s = SolvedOnce(input, result);
        const double p = PanelLens + pupil;
        const planner::CondenserFigures& c = *s.lightEngine->condenser;
        EXPECT_TRUE(c.lampDistanceSolved);
        EXPECT_NEAR(*c.lampDistance, 1.0 / (1.0 / 22.0 + 1.0 / 33.0 - 1.0 / p), 1e-9);
        EXPECT_NEAR(c.image->distance, p, 1e-9);
        EXPECT_NEAR(s.fieldFresnelFocalLength, p, 1e-9);
    }
}

// The light result counts what the engine does: two mirrors of 0.9 and a
// share into the lens below 1 (a 1 cm arc whose image overfills the 7.9 cm
// pupil) take their part of the lumens, and the screen's lux follow.
TEST(PlannerLightEngineInPlan, TheLightOnTheScreenCountsTheShareAndTheMirrors)
{
    planner::PlanInput input = LightEngineInput();
    input.lightEngine.lampSize = 6.0;
    input.lightEngine.lampFresnel = 22.0;
    input.lightEngine.mirrors = {{100.0, 45.0, 0.9}, {200.0, 45.0, 0.9}};
    planner::PlanResult result;
    const planner::Solution& s = SolvedOnce(input, result);
    const planner::LightEngineFigures& e = *s.lightEngine;
    // The lamp at fc's focal point: the image at 33 cm, m = −v/u = −1.5, so
    // 9 cm across; at p it is scaled by p/v, and the panel's blur adds
    // D·|1 − p/v|.
    const double p = PanelLens;
    const double footprint = 6.0 * 1.5 * p / 33.0 + Panel * std::fabs(1.0 - p / 33.0);
    const double share = std::pow(FocalLength / 4.0 / footprint, 2.0);
    ASSERT_LT(share, 1.0);
    EXPECT_NEAR(*e.condenser->shareIntoLens, share, 1e-12);
    const double lumens = 10000.0 * 0.5 * share * 0.06 * 0.9 * 0.9 * 0.9;
    EXPECT_NEAR(s.light->fromLamp->lumens, lumens, 1e-9);
    const double width = 0.8 * Panel * LensScreen / PanelLens;
    EXPECT_NEAR(s.light->fromLamp->illuminance, lumens / (width * 0.75 * width / 1e4), 1e-9);
    EXPECT_FALSE(e.pictureMirrored);
}

// The lamp the plan asks for a target luminance, fed back as the lamp, gives
// that target on the screen: through the share into the lens and the
// mirrors, and through an LED's étendue ceiling where it binds. The lamp for
// the target is also worked by hand for the arc: the luminance E·G/π asks
// for E = π·Lv/G lux on the picture, lumens E·A, over the whole chain.
TEST(PlannerLightEngineInPlan, TheLampForATargetGivesTheTargetBack)
{
    constexpr double Target = 120.0;
    const double width = 0.8 * Panel * LensScreen / PanelLens;
    const double area = width * 0.75 * width / 1e4;
    for (const auto kind : {planner::LampKind::Arc, planner::LampKind::FlatLed}) {
        planner::PlanInput input = LightEngineInput();
        input.lampLumens.reset();
        input.targetLuminance = Target;
        input.lightPath.screenGain = 1.3;
        input.lightEngine.lampKind = kind;
        input.lightEngine.lampSize = kind == planner::LampKind::Arc ? 6.0 : 8.0;
        // A large LED behind a fast lens and clear Fresnels: the light
        // fills the pupil, and étendue, not the chain, limits it.
        if (kind == planner::LampKind::FlatLed) {
            input.fNumber = 2.0;
            input.lightPath.optics = 0.9;
        }
        input.lightEngine.lampFresnel = 22.0;
        input.lightEngine.mirrors = {{100.0, 45.0, 0.9}, {200.0, 45.0, 0.8}};
        planner::PlanResult asked;
        const planner::Solution& s = SolvedOnce(input, asked);
        ASSERT_TRUE(s.light && s.light->lampLumensForTarget);
        if (kind == planner::LampKind::Arc) {
            const double chain = 0.5 * *s.lightEngine->condenser->shareIntoLens * 0.06 * 0.9 * 0.9 * 0.8;
            EXPECT_NEAR(*s.light->lampLumensForTarget, std::numbers::pi * Target / 1.3 * area / chain,
                        1e-9 * *s.light->lampLumensForTarget);
        }

        input.lampLumens = *s.light->lampLumensForTarget;
        input.targetLuminance.reset();
        planner::PlanResult lit;
        const planner::Solution& back = SolvedOnce(input, lit);
        EXPECT_NEAR(back.light->fromLamp->luminance, Target, 1e-9 * Target);
        if (kind == planner::LampKind::FlatLed) {
            EXPECT_TRUE(back.lightEngine->lumens->ceilingBinds);
        }
    }
}

// The air, by the energy balance P = ρ·Q·cp·ΔT worked by hand for 150 W
// and 10 K, and the contrast a lit room leaves: (E + A)/(E/C + A).
TEST(PlannerLightEngineInPlan, GivesTheAirflowAndTheContrastOnTheScreen)
{
    planner::PlanInput input = LightEngineInput();
    input.lightEngine.lampFresnel = 22.0;
    input.lightEngine.lampSize = 0.5;
    input.lightEngine.lampWatts = 150.0;
    input.lightEngine.temperatureRise = 10.0;
    input.lightEngine.ambientLux = 5.0;
    input.lightEngine.panelContrast = 500.0;
    planner::PlanResult result;
    const planner::Solution& s = SolvedOnce(input, result);
    const planner::LightEngineFigures& e = *s.lightEngine;
    EXPECT_NEAR(e.airflow->cubicMetresPerHour, 150.0 / (1.2 * 1005.0 * 10.0) * 3600.0, 1e-9);
    const double lux = s.light->fromLamp->illuminance;
    EXPECT_NEAR(*e.contrastOnScreen, (lux + 5.0) / (lux / 500.0 + 5.0), 1e-9);
}

// Without the lamp's lumens the condenser's figures stand and the light's
// are left out, not made up from a lumen.
TEST(PlannerLightEngineInPlan, LeavesOutTheLumensWithoutTheLamp)
{
    planner::PlanInput input = LightEngineInput();
    input.lampLumens.reset();
    input.lightEngine.ambientLux = 5.0;
    input.lightEngine.panelContrast = 500.0;
    planner::PlanResult result;
    const planner::LightEngineFigures& e = *SolvedOnce(input, result).lightEngine;
    EXPECT_TRUE(e.condenser->lampDistance.has_value());
    EXPECT_FALSE(e.lumens.has_value());
    EXPECT_FALSE(e.illuminance.has_value());
    EXPECT_FALSE(e.contrastOnScreen.has_value());
}

struct Refusal {
    std::string name;
    std::function<void(planner::PlanInput&)> change;
    planner::Problem problem;
};

std::string NameOf(const testing::TestParamInfo<Refusal>& info)
{
    return info.param.name;
}

class LightEngineRefusals : public testing::TestWithParam<Refusal> {};

// Each refusal names the value at fault (and the mirror, counted from 1);
// nothing is solved.
TEST_P(LightEngineRefusals, NameTheValueAtFault)
{
    planner::PlanInput input = LightEngineInput();
    GetParam().change(input);
    const planner::PlanResult result = planner::Solve(input);
    EXPECT_FALSE(result.Solved());
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0], GetParam().problem);
}

const planner::Mirror Front{100.0, 45.0, 0.97};

INSTANTIATE_TEST_SUITE_P(
    Planner, LightEngineRefusals,
    testing::Values(Refusal{"ZeroLampSize",
                            [](auto& in) { in.lightEngine.lampSize = 0.0; },
                            {Field::LampSize, Reason::NotPositive, 0.0}},
                    Refusal{"NegativeFieldFresnel",
                            [](auto& in) { in.lightEngine.fieldFresnel = -33.0; },
                            {Field::FieldFresnel, Reason::NotPositive, -33.0}},
                    Refusal{"ZeroWatts",
                            [](auto& in) { in.lightEngine.lampWatts = 0.0; },
                            {Field::LampWatts, Reason::NotPositive, 0.0}},
                    Refusal{"NegativeGap",
                            [](auto& in) { in.lightEngine.fresnelGap = -1.0; },
                            {Field::FresnelGap, Reason::Negative, -1.0}},
                    Refusal{"NegativeAmbient",
                            [](auto& in) { in.lightEngine.ambientLux = -2.0; },
                            {Field::AmbientLux, Reason::Negative, -2.0}},
                    Refusal{"ZeroReflectance",
                            [](auto& in) {
                                in.lightEngine.mirrors = {Front, {150.0, 45.0, 0.0}};
                            },
                            {Field::Mirrors, Reason::ReflectanceOutOfRange, 0.0, 1.0, Field::Givens, 2}},
                    Refusal{"ReflectanceAboveOne",
                            [](auto& in) {
                                in.lightEngine.mirrors = {{150.0, 45.0, 1.2}};
                            },
                            {Field::Mirrors, Reason::ReflectanceOutOfRange, 1.2, 1.0, Field::Givens, 1}},
                    Refusal{"FiveMirrors",
                            [](auto& in) { in.lightEngine.mirrors.assign(5, Front); },
                            {Field::Mirrors, Reason::TooManyMirrors, 5.0, 4.0}},
                    Refusal{
                        "MirrorBeyondTheScreen",
                        [](auto& in) {
                            in.lightEngine.mirrors = {Front, {400.0, 45.0, 0.97}};
                        },
                        {Field::Mirrors, Reason::MirrorOutsideThrow, 400.0, LensScreen, Field::Givens, 2}},
                    Refusal{"MirrorTurnedPastTheBeam",
                            [](auto& in) {
                                in.lightEngine.mirrors = {{100.0, 89.0, 0.97}};
                            },
                            {Field::Mirrors, Reason::EdgeMissesMirror, 89.0, 90.0, Field::Givens, 1}},
                    Refusal{"PupilBehindThePanel",
                            [](auto& in) { in.lightEngine.lensPupil = -40.0; },
                            {Field::LensPupil, Reason::PupilNotBeyondPanel, PanelLens - 40.0}},
                    Refusal{"CollimatorWithoutFieldFresnel",
                            [](auto& in) { in.lightEngine.fieldFresnel.reset(); },
                            {Field::CollimatorFresnel, Reason::WithoutOther, 22.0, 0.0, Field::FieldFresnel}},
                    Refusal{"CondenserBesideTheField",
                            [](auto& in) {
                                in.lightEngine.collimatorFresnel.reset();
                                in.lightEngine.condenserFresnel = 20.0;
                            },
                            {Field::FieldFresnel, Reason::BesideOther, 33.0, 0.0, Field::CondenserFresnel}},
                    Refusal{"LampDistanceWithoutCondenser",
                            [](auto& in) {
                                in.lightEngine = {};
                                in.lightEngine.lampFresnel = 20.0;
                            },
                            {Field::LampFresnel, Reason::WithoutOther, 20.0, 0.0, Field::CondenserFresnel}},
                    Refusal{"WithoutThePanel",
                            [](auto& in) {
                                in.panelDiagonal.reset();
                                in.lightEngine.fieldFresnel.reset();
                                in.lightEngine.collimatorFresnel.reset();
                                in.lightEngine.lampWatts = 100.0;
                            },
                            {Field::LampWatts, Reason::WithoutOther, 100.0, 0.0, Field::PanelDiagonal}}),
    NameOf);

} // namespace
} // namespace skarvel::test
