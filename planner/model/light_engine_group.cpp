#include "planner/model/light_engine_group.h"

#include "planner/model/groups.h"
#include "planner/model/panel.h"

#include <array>

namespace skarvel::planner {
namespace {

Condenser CondenserOf(const LightEngineInput& light)
{
    if (light.condenserFresnel)
        return Condenser{std::nullopt, *light.condenserFresnel, 0.0};
    return Condenser{light.collimatorFresnel, *light.fieldFresnel, light.fresnelGap.value_or(0.0)};
}

Field FieldOf(LightInput input, const LightEngineInput& light)
{
    switch (input) {
    case LightInput::LampLumens:
        return Field::LampLumens;
    case LightInput::LampSize:
        return Field::LampSize;
    case LightInput::LampWatts:
        return Field::LampWatts;
    case LightInput::CollimatorFresnel:
        return Field::CollimatorFresnel;
    case LightInput::PanelFresnel:
        return light.condenserFresnel ? Field::CondenserFresnel : Field::FieldFresnel;
    case LightInput::FresnelGap:
        return Field::FresnelGap;
    case LightInput::FresnelDiagonal:
        return Field::FresnelDiagonal;
    case LightInput::LampDistance:
        return Field::LampFresnel;
    case LightInput::LensPupil:
        return Field::LensPupil;
    case LightInput::Mirrors:
    case LightInput::MirrorDistance:
    case LightInput::MirrorAngle:
    case LightInput::MirrorReflectance:
        return Field::Mirrors;
    case LightInput::TemperatureRise:
        return Field::TemperatureRise;
    case LightInput::AmbientIlluminance:
        return Field::AmbientLux;
    case LightInput::PanelContrast:
        return Field::PanelContrast;
    }
    return Field::Givens;
}

Reason ReasonOf(LightReason reason)
{
    switch (reason) {
    case LightReason::NotFinite:
        return Reason::NotFinite;
    case LightReason::NotPositive:
        return Reason::NotPositive;
    case LightReason::Negative:
        return Reason::Negative;
    case LightReason::ReflectanceOutOfRange:
        return Reason::ReflectanceOutOfRange;
    case LightReason::TooManyMirrors:
        return Reason::TooManyMirrors;
    case LightReason::PupilNotBeyondPanel:
        return Reason::PupilNotBeyondPanel;
    case LightReason::MirrorOutsideThrow:
        return Reason::MirrorOutsideThrow;
    case LightReason::MirrorAngleOutOfRange:
        return Reason::MirrorAngleOutOfRange;
    case LightReason::EdgeMissesMirror:
        return Reason::EdgeMissesMirror;
    }
    return Reason::OutOfRange;
}

// The refusal in the plan's words, with the value as the user gave it: a
// mirror's distance from the glass, and b from the glass (c) as its bound.
Problem ProblemOf(const LightFault& fault, const LightEngineInput& light, const LightEngineFigures& figures,
                  const Solution& solution)
{
    Problem problem{FieldOf(fault.input, light), ReasonOf(fault.reason)};
    problem.item = fault.mirror;
    if (fault.mirror > 0) {
        const Mirror& mirror = light.mirrors[fault.mirror - 1];
        problem.value = fault.input == LightInput::MirrorDistance ? mirror.lensMirror : mirror.angleDegrees;
        problem.limit = fault.input == LightInput::MirrorDistance ? solution.glassScreen : 90.0;
    } else if (fault.reason == LightReason::PupilNotBeyondPanel) {
        problem.value = figures.pupilDistance;
    }
    return problem;
}

} // namespace

std::optional<Problem> AddLightEngine(const PlanInput& input, Solution& solution)
{
    const LightEngineInput& light = input.lightEngine;
    if (!light.Given() || !input.panelDiagonal)
        return std::nullopt;
    // The mirrors' distances are given from the screen-side glass; the fold
    // works from the screen-side principal plane H'. The glass stands
    // c = b - (f - sf) from the screen, so H' stands f - sf behind it:
    // z' = z + (f - sf), z for a thin lens.
    std::array<Mirror, MaxMirrorCount> mirrors{};
    const double glassToPrincipalPlane = solution.lens.focalLength - solution.lens.screenFocus;
    for (std::size_t index = 0; index < light.mirrors.size(); ++index) {
        mirrors[index] = light.mirrors[index];
        mirrors[index].lensMirror += glassToPrincipalPlane;
    }

    LightEngine engine;
    // Without the lamp's lumens the engine runs on one lumen, and its lumens
    // are left out below: the condenser, the mirrors and the air need none.
    engine.lamp = Lamp{input.lampLumens.value_or(1.0), light.lampSize, light.lampKind, light.lampWatts};
    if (light.condenserFresnel || light.fieldFresnel)
        engine.condenser = CondenserOf(light);
    engine.lampDistance = light.lampFresnel;
    engine.fresnelDiagonal = light.fresnelDiagonal;
    engine.pupilFromGlass = light.lensPupil;
    engine.mirrors = std::span<const Mirror>(mirrors.data(), light.mirrors.size());
    engine.temperatureRise = light.temperatureRise.value_or(DefaultTemperatureRise);
    engine.ambientIlluminance = light.ambientLux;
    engine.panelContrast = light.panelContrast;
    engine.transmissions = {input.lightPath.optics, input.lightPath.panel, input.lightPath.lens};

    const double diagonal = *input.panelDiagonal;
    const Projection projection{PanelWidth(diagonal, input.aspect),
                                PanelHeight(diagonal, input.aspect),
                                solution.lens,
                                solution.panelLens,
                                solution.lensScreen,
                                input.fNumber};
    LightEngineResult result = LightEngineOf(engine, projection);
    if (result.fault) {
        LightEngineFigures figures;
        figures.pupilDistance = PupilDistance(solution.lens, solution.panelLens, light.lensPupil);
        return ProblemOf(*result.fault, light, figures, solution);
    }
    LightEngineFigures& figures = *result.figures;
    // Every loss of the chain, the ceiling's among them, scales with the
    // lamp's lumens Φ: lumens on screen = Φ·k, k the engine's figure per lamp
    // lumen (taken before the lumens are left out for want of a lamp).
    const std::optional<double> perLampLumen =
        figures.lumens ? std::optional(figures.lumens->lumens / engine.lamp.lumens) : std::nullopt;
    if (!input.lampLumens) {
        figures.lumens.reset();
        figures.illuminance.reset();
        figures.contrastOnScreen.reset();
    }
    // The field Fresnel that sends the light of a lamp at the collimator's
    // focal point into the pupil has ff = p (planner/model/condenser.h); p is
    // g, today's guide, unless the pupil is given.
    solution.fieldFresnelFocalLength = figures.pupilDistance;
    // With a condenser each panel point's light passes the pupil to its own
    // screen point: the condenser's corner brightness is the picture's, and
    // the lens's cos⁴ does not apply again.
    if (figures.condenser && figures.condenser->cornerBrightness)
        solution.cornerFallOff = figures.condenser->cornerBrightness;
    if (perLampLumen && solution.light) {
        // The lamp for a target is the chain's inverse: the lumens the
        // target needs on screen over k (the plain figure times the plain
        // chain T_optics·T_panel·T_lens it divided by).
        const LightPath& path = input.lightPath;
        if (solution.light->lampLumensForTarget)
            solution.light->lampLumensForTarget =
                *solution.light->lampLumensForTarget * (path.optics * path.panel * path.lens) / *perLampLumen;
        if (figures.lumens && solution.light->fromLamp && solution.picture)
            solution.light->fromLamp =
                ScreenLightOf(figures.lumens->lumens, *solution.picture, path.screenGain);
    }
    solution.lightEngine = figures;
    return std::nullopt;
}

} // namespace skarvel::planner
