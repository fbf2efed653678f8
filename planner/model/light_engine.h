#pragma once

#include "planner/model/condenser.h"
#include "planner/model/cooling.h"
#include "planner/model/fold_mirror.h"
#include "planner/model/lens.h"
#include "planner/model/light_chain.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// The light engine as a whole: the lamp, the condenser, the mirrors and the
// box's air, on the figures of a solved plan. Lengths in centimetres, light
// in lumens and lux, power in watts.
namespace skarvel::planner {

struct Lamp {
    // Φ.
    double lumens = 0.0;
    // s: an LED's emitting diameter, or an arc's length.
    std::optional<double> size;
    LampKind kind = LampKind::Arc;
    // P, its electrical power.
    std::optional<double> watts;
};

struct LightEngine {
    Lamp lamp;
    std::optional<Condenser> condenser;
    // u, the lamp to the first Fresnel; solved for the pupil when not given.
    std::optional<double> lampDistance;
    std::optional<double> fresnelDiagonal;
    // The entrance pupil's distance into the lens from its panel-side glass;
    // the panel-side principal plane when not given.
    std::optional<double> pupilFromGlass;
    std::span<const Mirror> mirrors;
    double temperatureRise = DefaultTemperatureRise;
    std::optional<double> ambientIlluminance;
    std::optional<double> panelContrast;
    Transmissions transmissions;
};

// The solved plan's figures the light engine works on, all positive and
// finite.
struct Projection {
    double panelWidth = 0.0;
    double panelHeight = 0.0;
    Lens lens;
    // g and b, from the principal planes.
    double panelLens = 0.0;
    double lensScreen = 0.0;
    std::optional<double> fNumber;
};

// Which input a refusal is about.
enum class LightInput : unsigned char {
    LampLumens,
    LampSize,
    LampWatts,
    CollimatorFresnel,
    PanelFresnel,
    FresnelGap,
    FresnelDiagonal,
    LampDistance,
    LensPupil,
    Mirrors,
    MirrorDistance,
    MirrorAngle,
    MirrorReflectance,
    TemperatureRise,
    AmbientIlluminance,
    PanelContrast,
};

enum class LightReason : unsigned char {
    NotFinite,
    NotPositive,
    // A gap or an ambient illuminance below 0 (both may be 0).
    Negative,
    // A reflectance outside (0, 1].
    ReflectanceOutOfRange,
    // More than MaxMirrorCount mirrors.
    TooManyMirrors,
    // The pupil given puts it at or behind the panel.
    PupilNotBeyondPanel,
    // A mirror's fault (MirrorFault, by the same name).
    MirrorOutsideThrow,
    MirrorAngleOutOfRange,
    EdgeMissesMirror,
};

struct LightFault {
    LightInput input = LightInput::LampLumens;
    LightReason reason = LightReason::NotFinite;
    // The mirror at fault, counted from 1; 0 for the others.
    std::size_t mirror = 0;

    bool operator==(const LightFault&) const = default;
};

struct CondenserFigures {
    // u as given, or solved for the pupil; none when no lamp distance puts
    // the image there (and none was given).
    std::optional<double> lampDistance;
    bool lampDistanceSolved = false;
    // None when the lamp stands inside the condenser's focal length (or at
    // it), which lampInsideFocalLength then says: there is no share into the
    // lens.
    std::optional<LampImage> image;
    bool lampInsideFocalLength = false;
    // s·|m|, with the lamp's size.
    std::optional<double> imageDiameter;
    std::optional<double> lampDistanceForPupil;
    // ff with the lamp at the collimator's focal point: a double condenser's.
    std::optional<double> fieldFresnelForPupil;
    // With the lamp's size, its image and the f-number.
    std::optional<double> footprint;
    std::optional<double> shareIntoLens;
    // cos^k θ, with a lamp distance; the picture's corner brightness.
    std::optional<double> cornerBrightness;
    // The Fresnel's diagonal given and smaller than the panel's.
    bool fresnelTooSmall = false;
};

struct LightEngineFigures {
    // p from the panel, and f/N with the f-number.
    double pupilDistance = 0.0;
    std::optional<double> pupilDiameter;
    std::optional<CondenserFigures> condenser;
    // G_system/G_source, raw (it may exceed 1): a flat emitter of known size
    // with the f-number.
    std::optional<double> etendueRatio;
    // Without a condenser the share is 1; with one, none when its share is
    // unknown.
    std::optional<ScreenLumens> lumens;
    // The lumens over the picture's area, in lux.
    std::optional<double> illuminance;
    std::array<MirrorSize, MaxMirrorCount> mirrors{};
    std::size_t mirrorCount = 0;
    // The mirrors' sizes hold the pupil's widening (with the f-number).
    bool mirrorsWithPupil = false;
    bool pictureMirrored = false;
    // The product of the mirrors' reflectances.
    double reflectance = 1.0;
    std::optional<Airflow> airflow;
    std::optional<double> contrastOnScreen;
};

struct LightEngineResult {
    // The figures, or the first fault found; never both.
    std::optional<LightEngineFigures> figures;
    std::optional<LightFault> fault;
};

// The first fault of the inputs, in the order of LightInput; none when all
// may be used.
std::optional<LightFault> CheckLightEngine(const LightEngine& engine, const Projection& projection);

LightEngineResult LightEngineOf(const LightEngine& engine, const Projection& projection);

} // namespace skarvel::planner
