// The light engine as a whole on a 15" panel, the box's airflow by the heat
// the air carries, the contrast in a lit room, and the refusal of each input.
#include "planner/model/cooling.h"
#include "planner/model/light_engine.h"
#include "planner/model/screen_contrast.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace skarvel::test {
namespace {

using planner::LightFault;
using planner::LightInput;
using planner::LightReason;

// A 15" 4:3 panel, a 33 cm thin lens at f/4.5 and the screen 300 cm on.
planner::Projection FifteenInch()
{
    const double g = 1.0 / (1.0 / 33.0 - 1.0 / 300.0);
    return {30.48, 22.86, planner::ThinLens(33.0), g, 300.0, 4.5};
}

constexpr std::array<planner::Mirror, 2> TwoMirrors{{{20.0, 45.0, 0.97}, {80.0, 45.0, 0.97}}};

// A 100 W LED of 9000 lm and 2.2 cm behind a 220 and a 330 mm Fresnel.
planner::LightEngine LedEngine()
{
    planner::LightEngine engine;
    engine.lamp = {9000.0, 2.2, planner::LampKind::FlatLed, 100.0};
    engine.condenser = planner::Condenser{22.0, 33.0, 0.0};
    engine.fresnelDiagonal = 31.0;
    engine.mirrors = TwoMirrors;
    engine.ambientIlluminance = 5.0;
    engine.panelContrast = 800.0;
    engine.transmissions = {0.5, 0.06, 0.9};
    return engine;
}

TEST(LightEngine, LedBehindTwoFresnelsWithTwoMirrors)
{
    const planner::Projection projection = FifteenInch();
    const planner::LightEngineResult result = planner::LightEngineOf(LedEngine(), projection);
    ASSERT_TRUE(result.figures);
    EXPECT_FALSE(result.fault);
    const planner::LightEngineFigures& figures = *result.figures;
    const double p = projection.panelLens;
    EXPECT_EQ(figures.pupilDistance, p);
    EXPECT_NEAR(*figures.pupilDiameter, 33.0 / 4.5, 1e-15);

    // The lamp goes where 1/u = 1/22 + 1/33 - 1/p puts its image into the
    // pupil; it sees the corner at tan θ = 19.05/u.
    ASSERT_TRUE(figures.condenser);
    const planner::CondenserFigures& condenser = *figures.condenser;
    const double u = 1.0 / (1.0 / 22.0 + 1.0 / 33.0 - 1.0 / p);
    ASSERT_TRUE(condenser.lampDistance);
    EXPECT_TRUE(condenser.lampDistanceSolved);
    EXPECT_NEAR(*condenser.lampDistance, u, 1e-12 * u);
    ASSERT_TRUE(condenser.image);
    EXPECT_FALSE(condenser.lampInsideFocalLength);
    EXPECT_NEAR(condenser.image->distance, p, 1e-12 * p);
    EXPECT_NEAR(*condenser.imageDiameter, 2.2 * p / u, 1e-12);
    EXPECT_NEAR(*condenser.fieldFresnelForPupil, p, 1e-12);
    // In the pupil the footprint is the lamp's image alone.
    EXPECT_NEAR(*condenser.footprint, 2.2 * p / u, 1e-9);
    const double share = std::min(1.0, std::pow((33.0 / 4.5) / (2.2 * p / u), 2));
    EXPECT_NEAR(*condenser.shareIntoLens, share, 1e-12);
    EXPECT_NEAR(*condenser.cornerBrightness, std::pow(u / std::hypot(u, 19.05), 4), 1e-12);
    EXPECT_TRUE(condenser.fresnelTooSmall);

    // The panel's étendue: tan θp = 1/(2·4.5·(1 + g/300)).
    const double tangent = 1.0 / (2.0 * 4.5 * (1.0 + p / 300.0));
    const double system = 30.48 * 22.86 * std::numbers::pi * std::pow(std::sin(std::atan(tangent)), 2);
    const double source = std::numbers::pi * std::numbers::pi * 2.2 * 2.2 / 4.0;
    ASSERT_TRUE(figures.etendueRatio);
    EXPECT_NEAR(*figures.etendueRatio, system / source, 1e-12 * system / source);

    EXPECT_EQ(figures.mirrorCount, 2u);
    EXPECT_FALSE(figures.pictureMirrored);
    EXPECT_TRUE(figures.mirrorsWithPupil);
    EXPECT_NEAR(figures.reflectance, 0.97 * 0.97, 1e-15);
    const double magnification = 300.0 / p;
    for (std::size_t index = 0; index < 2; ++index) {
        const auto alone = planner::MirrorSizeOf(TwoMirrors[index], 300.0, 30.48 * magnification,
                                                 22.86 * magnification, 33.0 / 4.5);
        EXPECT_NEAR(figures.mirrors[index].alongFold, alone.size->alongFold, 1e-12);
        EXPECT_NEAR(figures.mirrors[index].acrossFold, alone.size->acrossFold, 1e-12);
    }

    ASSERT_TRUE(figures.lumens);
    const double chain = 9000.0 * 0.5 * share * 0.06 * 0.9 * 0.97 * 0.97;
    const double ceiling = 9000.0 * std::min(1.0, system / source) * 0.06 * 0.9 * 0.97 * 0.97;
    EXPECT_NEAR(figures.lumens->chain, chain, 1e-9 * chain);
    EXPECT_NEAR(*figures.lumens->ceiling, ceiling, 1e-9 * ceiling);
    EXPECT_NEAR(figures.lumens->lumens, std::min(chain, ceiling), 1e-9 * chain);
    const double area = 30.48 * 22.86 * magnification * magnification / 1e4;
    EXPECT_NEAR(*figures.illuminance, figures.lumens->lumens / area, 1e-9);
    ASSERT_TRUE(figures.airflow);
    EXPECT_NEAR(figures.airflow->cubicMetresPerHour, 100.0 / (1.2 * 1005.0 * 15.0) * 3600.0, 1e-9);
    ASSERT_TRUE(figures.contrastOnScreen);
    const double e = *figures.illuminance;
    EXPECT_NEAR(*figures.contrastOnScreen, (e + 5.0) / (e / 800.0 + 5.0), 1e-9);
}

TEST(LightEngine, FiguresThatCannotBeHadAreLeftOut)
{
    const planner::Projection projection = FifteenInch();
    // An arc: no étendue ceiling.
    planner::LightEngine arc = LedEngine();
    arc.lamp.kind = planner::LampKind::Arc;
    const auto arcFigures = planner::LightEngineOf(arc, projection).figures;
    ASSERT_TRUE(arcFigures);
    EXPECT_FALSE(arcFigures->etendueRatio);
    ASSERT_TRUE(arcFigures->lumens);
    EXPECT_FALSE(arcFigures->lumens->ceiling);

    // The lamp inside the condenser's 13.2 cm: no image, no share, no lumens,
    // but the corner's brightness.
    planner::LightEngine inside = LedEngine();
    inside.lampDistance = 10.0;
    const auto insideFigures = planner::LightEngineOf(inside, projection).figures;
    ASSERT_TRUE(insideFigures && insideFigures->condenser);
    EXPECT_FALSE(insideFigures->condenser->lampDistanceSolved);
    EXPECT_FALSE(insideFigures->condenser->image);
    EXPECT_TRUE(insideFigures->condenser->lampInsideFocalLength);
    EXPECT_FALSE(insideFigures->condenser->shareIntoLens);
    EXPECT_TRUE(insideFigures->condenser->cornerBrightness);
    EXPECT_FALSE(insideFigures->lumens);

    // Without an f-number: no pupil, share or ceiling; mirrors by the pyramid.
    planner::Projection noFNumber = projection;
    noFNumber.fNumber.reset();
    const auto bare = planner::LightEngineOf(LedEngine(), noFNumber).figures;
    ASSERT_TRUE(bare && bare->condenser);
    EXPECT_FALSE(bare->pupilDiameter);
    EXPECT_TRUE(bare->condenser->footprint);
    EXPECT_FALSE(bare->condenser->shareIntoLens);
    EXPECT_FALSE(bare->etendueRatio);
    EXPECT_FALSE(bare->mirrorsWithPupil);
    EXPECT_FALSE(bare->lumens);

    // A pupil nearer than the condenser's focal length: no lamp distance.
    planner::LightEngine near = LedEngine();
    near.condenser = planner::Condenser{std::nullopt, 50.0, 0.0};
    const auto nearFigures = planner::LightEngineOf(near, projection).figures;
    ASSERT_TRUE(nearFigures && nearFigures->condenser);
    EXPECT_FALSE(nearFigures->condenser->lampDistance);
    EXPECT_FALSE(nearFigures->condenser->lampDistanceForPupil);
    EXPECT_FALSE(nearFigures->condenser->fieldFresnelForPupil);
    EXPECT_FALSE(nearFigures->condenser->cornerBrightness);
    EXPECT_FALSE(nearFigures->condenser->lampInsideFocalLength);

    // No condenser: the whole panel's light, share 1; one mirror mirrors.
    planner::LightEngine diffuse = LedEngine();
    diffuse.condenser.reset();
    diffuse.mirrors = std::span(TwoMirrors).first(1);
    const auto diffuseFigures = planner::LightEngineOf(diffuse, projection).figures;
    ASSERT_TRUE(diffuseFigures && diffuseFigures->lumens);
    EXPECT_FALSE(diffuseFigures->condenser);
    EXPECT_NEAR(diffuseFigures->lumens->chain, 9000.0 * 0.5 * 0.06 * 0.9 * 0.97, 1e-9);
    EXPECT_TRUE(diffuseFigures->pictureMirrored);
}

TEST(LightEngine, AirflowCarriesTheLampsHeatOut)
{
    for (const double watts : {50.0, 150.0, 400.0})
        for (const double rise : {5.0, 15.0, 30.0}) {
            const planner::Airflow airflow = planner::AirflowFor(watts, rise);
            // The heat the air takes per second: ρ·Q·cp·ΔT.
            EXPECT_NEAR(1.2 * (airflow.cubicMetresPerHour / 3600.0) * 1005.0 * rise, watts, 1e-12 * watts);
            // A cubic foot a minute from the foot's 0.3048 m.
            const double perFoot = std::pow(0.3048, 3) * 60.0;
            EXPECT_NEAR(airflow.cubicFeetPerMinute, airflow.cubicMetresPerHour / perFoot,
                        1e-3 * airflow.cubicFeetPerMinute);
        }
    // 250 W at 15 K: about 50 m³/h, 29 CFM.
    EXPECT_NEAR(planner::AirflowFor(250.0, 15.0).cubicMetresPerHour, 49.75, 0.01);
    EXPECT_NEAR(planner::AirflowFor(250.0, 15.0).cubicFeetPerMinute, 29.28, 0.01);
}

TEST(LightEngine, ContrastOnScreen)
{
    // A dark room keeps the panel's contrast; light as bright as the
    // projector's black halves it; a room as bright as the white leaves
    // about 2.
    EXPECT_NEAR(planner::ContrastOnScreen(100.0, 0.0, 800.0), 800.0, 1e-12);
    EXPECT_NEAR(planner::ContrastOnScreen(100.0, 100.0 / 800.0, 800.0), (800.0 + 1.0) / 2.0, 1e-9);
    EXPECT_NEAR(planner::ContrastOnScreen(100.0, 100.0, 800.0), 200.0 / 100.125, 1e-12);
}

// Mirrors at fault: five, the second reflecting more than it gets, none
// reflected, the second beyond the screen, flat, too steep for a 17°
// beam, and at no distance.
constexpr std::array<planner::Mirror, 5> FiveMirrors{};
constexpr std::array<planner::Mirror, 3> BrightMirror{
    {{20.0, 45.0, 0.97}, {30.0, 45.0, 1.2}, {40.0, 45.0, 0.97}}};
constexpr std::array<planner::Mirror, 1> DarkMirror{{{20.0, 45.0, 0.0}}};
constexpr std::array<planner::Mirror, 2> FarMirror{{{20.0, 45.0, 0.97}, {300.0, 45.0, 0.97}}};
constexpr std::array<planner::Mirror, 1> FlatMirror{{{20.0, 0.0, 0.97}}};
constexpr std::array<planner::Mirror, 1> SteepMirror{{{20.0, 80.0, 0.97}}};
constexpr std::array<planner::Mirror, 1> NowhereMirror{
    {{std::numeric_limits<double>::quiet_NaN(), 45.0, 0.97}}};

TEST(LightEngine, EachInputThatCannotBeUsedIsRefusedWithItsReason)
{
    const struct {
        void (*change)(planner::LightEngine&);
        LightFault fault;
    } cases[] = {
        {[](planner::LightEngine& e) { e.lamp.lumens = 0.0; },
         {LightInput::LampLumens, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.lamp.size = -1.0; },
         {LightInput::LampSize, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.lamp.watts = std::numeric_limits<double>::infinity(); },
         {LightInput::LampWatts, LightReason::NotFinite}},
        {[](planner::LightEngine& e) { e.condenser->collimatorFocalLength = -22.0; },
         {LightInput::CollimatorFresnel, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.condenser->panelFocalLength = 0.0; },
         {LightInput::PanelFresnel, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.condenser->gap = -0.5; },
         {LightInput::FresnelGap, LightReason::Negative}},
        {[](planner::LightEngine& e) { e.fresnelDiagonal = 0.0; },
         {LightInput::FresnelDiagonal, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.lampDistance = -3.0; },
         {LightInput::LampDistance, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.pupilFromGlass = -40.0; },
         {LightInput::LensPupil, LightReason::PupilNotBeyondPanel}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(FiveMirrors); },
         {LightInput::Mirrors, LightReason::TooManyMirrors}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(BrightMirror); },
         {LightInput::MirrorReflectance, LightReason::ReflectanceOutOfRange, 2}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(DarkMirror); },
         {LightInput::MirrorReflectance, LightReason::ReflectanceOutOfRange, 1}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(FarMirror); },
         {LightInput::MirrorDistance, LightReason::MirrorOutsideThrow, 2}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(NowhereMirror); },
         {LightInput::MirrorDistance, LightReason::NotFinite, 1}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(FlatMirror); },
         {LightInput::MirrorAngle, LightReason::MirrorAngleOutOfRange, 1}},
        {[](planner::LightEngine& e) { e.mirrors = std::span(SteepMirror); },
         {LightInput::MirrorAngle, LightReason::EdgeMissesMirror, 1}},
        {[](planner::LightEngine& e) { e.temperatureRise = 0.0; },
         {LightInput::TemperatureRise, LightReason::NotPositive}},
        {[](planner::LightEngine& e) { e.ambientIlluminance = -1.0; },
         {LightInput::AmbientIlluminance, LightReason::Negative}},
        {[](planner::LightEngine& e) { e.panelContrast = 0.0; },
         {LightInput::PanelContrast, LightReason::NotPositive}},
    };
    for (const auto& [change, fault] : cases) {
        planner::LightEngine engine = LedEngine();
        change(engine);
        const planner::LightEngineResult result = planner::LightEngineOf(engine, FifteenInch());
        EXPECT_FALSE(result.figures);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(*result.fault, fault) << static_cast<int>(fault.input);
    }
    // What may be 0: no gap, a dark room; and a pupil just beyond the panel.
    planner::LightEngine engine = LedEngine();
    engine.condenser->gap = 0.0;
    engine.ambientIlluminance = 0.0;
    engine.pupilFromGlass = -FifteenInch().panelLens + 0.01;
    EXPECT_FALSE(planner::CheckLightEngine(engine, FifteenInch()));
}

} // namespace
} // namespace skarvel::test
