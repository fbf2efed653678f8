#pragma once

#include "planner/model/coverage.h"
#include "planner/model/field.h"
#include "planner/model/lens.h"
#include "planner/model/light_engine.h"
#include "planner/model/prescription.h"
#include "planner/model/problem.h"
#include "planner/model/tilt.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The planner's model: from the panel and any two of focal length f, panel to
// lens g, lens to screen b, panel to screen L and picture size, every other
// value of a thin-lens projector. Lengths in centimetres, light in lumens,
// lux and candela per square metre.
namespace skarvel::planner {

// Documented defaults of the light path: illumination optics (condenser,
// Fresnel lenses, reflector), the LCD panel with its polarisers, the
// projection lens, and a matte white screen.
inline constexpr double DefaultOpticsTransmission = 0.5;
inline constexpr double DefaultPanelTransmission = 0.06;
inline constexpr double DefaultLensTransmission = 0.9;
inline constexpr double DefaultScreenGain = 1.0;

// Picture width to height, 4:3 unless chosen otherwise.
struct Aspect {
    double width = 4.0;
    double height = 3.0;
};

struct Resolution {
    double columns = 0.0;
    double rows = 0.0;
};

// The screen may stand anywhere between two distances from the lens.
struct Room {
    double nearLensScreen = 0.0;
    double farLensScreen = 0.0;
};

struct LightPath {
    double optics = DefaultOpticsTransmission;
    double panel = DefaultPanelTransmission;
    double lens = DefaultLensTransmission;
    double screenGain = DefaultScreenGain;
};

// A lens's first-order data beside its focal length, each optional: without
// them the lens is thin. A missing length is 0 and a missing focus distance
// is f, so that its principal plane stands at its glass.
struct LensData {
    std::optional<double> length;
    std::optional<double> panelFocus;
    std::optional<double> screenFocus;

    bool Given() const { return length || panelFocus || screenFocus; }
};

// The lens the data describes with focal length f.
Lens LensOf(const LensData& data, double focalLength);

// A measured lens's third step: a small lamp this far before the
// screen-side glass is pictured sharp this far behind the panel-side glass.
// With the two focus distances of LensData (and its length, if measured) it
// gives the focal length (planner/model/measured_lens.h).
struct LampSighting {
    double lamp = 0.0;
    double picture = 0.0;
};

// How the lens is described: each way fixes what the next leaves open.
enum class LensDescription : unsigned char {
    // The focal length alone.
    Thin,
    // The focal length with its length and focus distances.
    DataSheet,
    // Focus distances and a lamp's sharp picture: the focal length follows.
    Measured,
    // Surfaces: a paraxial trace gives the focal length and the rest.
    Prescription,
};

// The light engine's inputs (planner/model/light_engine.h), each optional:
// the engine runs when any is given, with the panel, and leaves out every
// figure whose inputs are missing.
struct LightEngineInput {
    // s: an LED's emitting diameter, or an arc's length.
    std::optional<double> lampSize;
    LampKind lampKind = LampKind::Arc;
    // P, the lamp's electrical power in watts.
    std::optional<double> lampWatts;
    // A double condenser: fc beside the lamp, ff at the panel, d apart.
    std::optional<double> collimatorFresnel;
    std::optional<double> fieldFresnel;
    std::optional<double> fresnelGap;
    // A single condenser at the panel.
    std::optional<double> condenserFresnel;
    std::optional<double> fresnelDiagonal;
    // u, the lamp to the first Fresnel; solved for the pupil when not given.
    std::optional<double> lampFresnel;
    // The entrance pupil, into the lens from its panel-side glass.
    std::optional<double> lensPupil;
    // At most MaxMirrorCount; more are refused, not dropped.
    std::vector<Mirror> mirrors;
    // ΔT in kelvin, DefaultTemperatureRise when not given.
    std::optional<double> temperatureRise;
    // The room's light on the screen in lux, and the panel's own contrast.
    std::optional<double> ambientLux;
    std::optional<double> panelContrast;

    bool Given() const
    {
        return lampSize || lampWatts || collimatorFresnel || fieldFresnel || fresnelGap || condenserFresnel ||
               fresnelDiagonal || lampFresnel || lensPupil || !mirrors.empty() || temperatureRise ||
               ambientLux || panelContrast;
    }
};

struct PlanInput {
    // Indexed by the geometric fields; exactly two must hold a value, or one
    // beside a measured or prescribed lens, which gives the focal length.
    std::array<std::optional<double>, GeometricCount> given{};
    std::optional<double> panelDiagonal;
    Aspect aspect;
    std::optional<Resolution> resolution;
    std::optional<double> fNumber;
    LensData lensData;
    std::optional<LampSighting> lampSighting;
    // A lens's surfaces, kept as they are and traced at every solve.
    std::optional<std::vector<Surface>> prescription;
    // The diameter the lens draws sharp at the panel, and the panel's
    // centre off its axis: either gives the coverage.
    std::optional<double> imageCircle;
    std::optional<PanelShift> panelShift;
    // ε, up positive, in degrees: gives the keystone.
    std::optional<double> tiltDegrees;
    std::optional<Room> room;
    std::optional<double> lampLumens;
    LightPath lightPath;
    std::optional<double> targetLuminance;
    LightEngineInput lightEngine;

    void Give(Field field, double value) { given[IndexOf(field)] = value; }
    // A prescription over a measurement over first-order data; the solve
    // refuses the values a description makes over-determined.
    LensDescription Description() const
    {
        if (prescription)
            return LensDescription::Prescription;
        if (lampSighting)
            return LensDescription::Measured;
        return lensData.Given() ? LensDescription::DataSheet : LensDescription::Thin;
    }
    // A measured or prescribed lens gives its own focal length.
    bool LensGivesFocalLength() const
    {
        return Description() == LensDescription::Measured || Description() == LensDescription::Prescription;
    }
};

struct PictureSize {
    double diagonal = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// Where the panel stands and how large the picture is at both ends of the room.
struct RoomResult {
    double nearPanelLens = 0.0;
    double farPanelLens = 0.0;
    double focusTravel = 0.0;
    double nearMagnification = 0.0;
    double farMagnification = 0.0;
    // The panel's distances from the lens's panel-side glass at both ends:
    // the near and far panel to lens for a thin lens.
    double nearPanelGlass = 0.0;
    double farPanelGlass = 0.0;
    std::optional<double> nearPictureDiagonal;
    std::optional<double> farPictureDiagonal;
};

struct PixelResult {
    double pitch = 0.0;
    double onScreen = 0.0;
    // Beyond this distance one pixel subtends less than one arc minute.
    double invisibleBeyond = 0.0;
};

// Viewing distances at which the picture width fills 30° and 40° of view.
struct SeatingResult {
    double at30Degrees = 0.0;
    double at40Degrees = 0.0;
};

// Half the depth of focus, on the panel side and on the screen side.
struct FocusResult {
    double panelSide = 0.0;
    double screenSide = 0.0;
};

struct ScreenLight {
    double lumens = 0.0;
    double illuminance = 0.0;
    double luminance = 0.0;
    double footLamberts = 0.0;
};

struct LightResult {
    std::optional<ScreenLight> fromLamp;
    std::optional<double> lampLumensForTarget;
};

// A tilted projector's keystone, and the level projector that raises the
// picture as high by shifting the panel (none where it forms no picture).
struct TiltFigures {
    Keystone keystone;
    std::optional<SameRaise> sameRaise;
};

struct Solution {
    double focalLength = 0.0;
    double panelLens = 0.0;
    double lensScreen = 0.0;
    double panelScreen = 0.0;
    double magnification = 0.0;
    // a, panel to the panel-side glass, and c, screen-side glass to screen:
    // g and b for a thin lens.
    double panelGlass = 0.0;
    double glassScreen = 0.0;
    Lens lens;
    std::optional<PictureSize> picture;
    // Lens to screen over picture width, as projector makers state it.
    std::optional<double> throwRatio;
    // Brightness in the picture's corner relative to its centre: the lens's
    // cos⁴θ for a diffusely lit panel, the condenser's with a condenser.
    std::optional<double> cornerFallOff;
    // The field Fresnel lens that focuses the light into the lens: a guide value.
    double fieldFresnelFocalLength = 0.0;
    std::optional<RoomResult> room;
    std::optional<PixelResult> pixel;
    std::optional<SeatingResult> seating;
    std::optional<FocusResult> focus;
    std::optional<LightResult> light;
    // With the panel's shift or the lens's image circle.
    std::optional<Coverage> coverage;
    // With the tilt.
    std::optional<TiltFigures> tilt;
    // With any of the light engine's inputs: its figures. Its lumens, with
    // the lamp's, are the light result's (the share into the lens and the
    // mirrors counted), and the field Fresnel's guide is taken to the pupil.
    std::optional<LightEngineFigures> lightEngine;
};

// The value of a geometric field in a solution (none for the picture's
// diagonal, width and height without a panel).
std::optional<double> ValueOf(const Solution& solution, Field field);

struct PlanResult {
    // Every value at fault, each with its reason; empty when solved.
    std::vector<Problem> problems;
    std::array<Solution, 2> solutionStore{};
    std::size_t solutionCount = 0;

    bool Solved() const { return solutionCount > 0; }
    // One solution, or two for focal length and panel to screen: the
    // enlarging one first.
    std::span<const Solution> Solutions() const { return {solutionStore.data(), solutionCount}; }
};

// Solves a plan: from the panel, exactly two of the geometric givens (one
// beside a measured or prescribed lens, whose f is the other) and the
// optional room, lens, light and screen values, every other value.
// Either problems and no solution: every value at fault with its reason (all
// the faulty inputs at once; an answer that cannot be computed honestly, one
// beyond the range of a double or within the last digit of f, as a problem of
// the givens). Or one or two solutions and no problem: two only for focal
// length with panel to screen, the enlarging one (g < b) first. Every solution
// keeps the invariants: g > f and b > f (a real picture), L = a + t + c
// (g + b for a thin lens) to within a few units in the last place, V = b/g,
// a > 0 and c > 0 (panel and screen outside the lens), and every value
// finite and positive (the focus travel may be zero).
PlanResult Solve(const PlanInput& input);

} // namespace skarvel::planner
