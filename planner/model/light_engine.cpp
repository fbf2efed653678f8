/*
 * Checks a light engine's inputs against a solved projection and then works out its figures, from
 * the lamp's image through the mirrors to lux, airflow and contrast. The calculation runs the
 * check first and stops at its fault, so later steps may rely on what it has established. Pupil
 * figures are filled before the condenser's, which read them, and the condenser's share and the
 * mirrors' reflectance then feed the lumens. An optional result stays empty when an input it needs
 * is absent.
 */
#include "planner/model/light_engine.h"

#include "planner/model/etendue.h"
#include "planner/model/screen_contrast.h"

#include <cmath>

namespace skarvel::planner {
namespace {

// Finiteness is tested first so that NaN and infinity get their own reason instead of passing or
// being called not positive.
std::optional<LightReason> PositiveFault(double value)
{
    if (!std::isfinite(value))
        return LightReason::NotFinite;
    if (!(value > 0.0))
        return LightReason::NotPositive;
    return std::nullopt;
}

// An input that was not given is no fault.
std::optional<LightReason> PositiveFault(std::optional<double> value)
{
    return value ? PositiveFault(*value) : std::nullopt;
}

// 0 is allowed: no gap, a dark room.
std::optional<LightReason> NegativeFault(double value)
{
    if (!std::isfinite(value))
        return LightReason::NotFinite;
    if (value < 0.0)
        return LightReason::Negative;
    return std::nullopt;
}

std::optional<LightReason> ReflectanceFault(double value)
{
    if (!std::isfinite(value))
        return LightReason::NotFinite;
    if (!(value > 0.0 && value <= 1.0))
        return LightReason::ReflectanceOutOfRange;
    return std::nullopt;
}

double MagnificationOf(const Projection& projection)
{
    return projection.lensScreen / projection.panelLens;
}

double PupilDistanceOf(const LightEngine& engine, const Projection& projection)
{
    return PupilDistance(projection.lens, projection.panelLens, engine.pupilFromGlass);
}

// Tests the mirror's own numbers before its geometry, so a NaN is reported as not finite and not
// as a range fault. The number counts from 1 and is passed through to the fault.
std::optional<LightFault> MirrorFaultOf(const Mirror& mirror, std::size_t number,
                                        const Projection& projection)
{
    if (!std::isfinite(mirror.lensMirror))
        return LightFault{LightInput::MirrorDistance, LightReason::NotFinite, number};
    if (!std::isfinite(mirror.angleDegrees))
        return LightFault{LightInput::MirrorAngle, LightReason::NotFinite, number};
    if (const auto reason = ReflectanceFault(mirror.reflectance))
        return LightFault{LightInput::MirrorReflectance, *reason, number};
    const double magnification = MagnificationOf(projection);
    // The pupil is passed as 0 because it only adds to the size; none of the mirror's faults
    // depends on it.
    const MirrorResult result =
        MirrorSizeOf(mirror, projection.lensScreen, projection.panelWidth * magnification,
                     projection.panelHeight * magnification, 0.0);
    switch (result.fault) {
    case MirrorFault::None:
        return std::nullopt;
    case MirrorFault::OutsideThrow:
        return LightFault{LightInput::MirrorDistance, LightReason::MirrorOutsideThrow, number};
    case MirrorFault::AngleOutOfRange:
        return LightFault{LightInput::MirrorAngle, LightReason::MirrorAngleOutOfRange, number};
    case MirrorFault::EdgeMissesMirror:
        return LightFault{LightInput::MirrorAngle, LightReason::EdgeMissesMirror, number};
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return std::nullopt;
}

// Reads the pupil distance and diameter from figures, so both must be filled in before the call.
// Each early return leaves the fields after it empty, which is how a missing lamp distance, image
// or lamp size shows in the result.
CondenserFigures CondenserFiguresOf(const LightEngine& engine, const Condenser& condenser,
                                    const LightEngineFigures& figures, double panelDiagonal)
{
    CondenserFigures result;
    // Worked out even when a lamp distance is given, so that the two can be compared; the given
    // one wins below.
    result.lampDistanceForPupil = LampDistanceForPupil(condenser, figures.pupilDistance);
    result.lampDistance = engine.lampDistance ? engine.lampDistance : result.lampDistanceForPupil;
    result.lampDistanceSolved = !engine.lampDistance && result.lampDistance;
    if (condenser.collimatorFocalLength)
        result.fieldFresnelForPupil = FieldFresnelForPupil(figures.pupilDistance);
    // Without a Fresnel diagonal this stays false: the size is unknown, not found sufficient.
    result.fresnelTooSmall = engine.fresnelDiagonal && *engine.fresnelDiagonal < panelDiagonal;
    if (!result.lampDistance)
        return result;
    // Stands before the image test because it needs only a lamp distance, and so is given even
    // when the lamp forms no image.
    result.cornerBrightness =
        CondenserCornerBrightness(engine.lamp.kind, condenser, *result.lampDistance, panelDiagonal);
    result.image = LampImageOf(condenser, *result.lampDistance);
    result.lampInsideFocalLength = !result.image;
    if (!result.image || !engine.lamp.size)
        return result;
    // The magnitude is taken so that the diameter is positive whatever the sign of the
    // magnification.
    result.imageDiameter = *engine.lamp.size * std::fabs(result.image->magnification);
    result.footprint = PupilFootprint(*engine.lamp.size, *result.image, figures.pupilDistance, panelDiagonal);
    if (figures.pupilDiameter)
        result.shareIntoLens = ShareIntoLens(*figures.pupilDiameter, *result.footprint);
    return result;
}

} // namespace

// Mirrors are checked one after the other, so a bad reflectance on mirror 1 is reported before a
// bad distance on mirror 2.
std::optional<LightFault> CheckLightEngine(const LightEngine& engine, const Projection& projection)
{
    if (const auto reason = PositiveFault(engine.lamp.lumens))
        return LightFault{LightInput::LampLumens, *reason};
    if (const auto reason = PositiveFault(engine.lamp.size))
        return LightFault{LightInput::LampSize, *reason};
    if (const auto reason = PositiveFault(engine.lamp.watts))
        return LightFault{LightInput::LampWatts, *reason};
    if (engine.condenser) {
        if (const auto reason = PositiveFault(engine.condenser->collimatorFocalLength))
            return LightFault{LightInput::CollimatorFresnel, *reason};
        if (const auto reason = PositiveFault(engine.condenser->panelFocalLength))
            return LightFault{LightInput::PanelFresnel, *reason};
        if (const auto reason = NegativeFault(engine.condenser->gap))
            return LightFault{LightInput::FresnelGap, *reason};
    }
    if (const auto reason = PositiveFault(engine.fresnelDiagonal))
        return LightFault{LightInput::FresnelDiagonal, *reason};
    if (const auto reason = PositiveFault(engine.lampDistance))
        return LightFault{LightInput::LampDistance, *reason};
    if (engine.pupilFromGlass) {
        if (!std::isfinite(*engine.pupilFromGlass))
            return LightFault{LightInput::LensPupil, LightReason::NotFinite};
        // The given pupil distance is signed, so zero and negative values pass as long as the
        // pupil still lies beyond the panel.
        if (!(PupilDistanceOf(engine, projection) > 0.0))
            return LightFault{LightInput::LensPupil, LightReason::PupilNotBeyondPanel};
    }
    // Must come before the figures are built: their mirror array has exactly MaxMirrorCount places
    // and is filled by index.
    if (engine.mirrors.size() > MaxMirrorCount)
        return LightFault{LightInput::Mirrors, LightReason::TooManyMirrors};
    for (std::size_t index = 0; index < engine.mirrors.size(); ++index)
        if (const auto fault = MirrorFaultOf(engine.mirrors[index], index + 1, projection))
            return fault;
    // Checked even when the lamp's watts are not given, although only the airflow uses it.
    if (const auto reason = PositiveFault(engine.temperatureRise))
        return LightFault{LightInput::TemperatureRise, *reason};
    if (engine.ambientIlluminance)
        if (const auto reason = NegativeFault(*engine.ambientIlluminance))
            return LightFault{LightInput::AmbientIlluminance, *reason};
    if (const auto reason = PositiveFault(engine.panelContrast))
        return LightFault{LightInput::PanelContrast, *reason};
    return std::nullopt;
}

LightEngineResult LightEngineOf(const LightEngine& engine, const Projection& projection)
{
    if (const auto fault = CheckLightEngine(engine, projection))
        return {std::nullopt, fault};
    const double magnification = MagnificationOf(projection);
    const double pictureWidth = projection.panelWidth * magnification;
    const double pictureHeight = projection.panelHeight * magnification;
    const double panelDiagonal = std::hypot(projection.panelWidth, projection.panelHeight);

    LightEngineFigures figures;
    figures.pupilDistance = PupilDistanceOf(engine, projection);
    // The pupil's diameter is f/N: 30 cm at N = 4 gives 7.5 cm. Without an f-number it stays
    // empty, and so does the condenser's share into the lens.
    if (projection.fNumber)
        figures.pupilDiameter = projection.lens.focalLength / *projection.fNumber;
    if (engine.condenser)
        figures.condenser = CondenserFiguresOf(engine, *engine.condenser, figures, panelDiagonal);
    // The flat emitter's ratio needs its size and the f-number; lacking either, or with another
    // kind of lamp, no ceiling is put on the lumens.
    if (engine.lamp.kind == LampKind::FlatLed && engine.lamp.size && projection.fNumber)
        figures.etendueRatio =
            SystemEtendue(projection.panelWidth, projection.panelHeight, *projection.fNumber, magnification) /
            FlatEmitterEtendue(*engine.lamp.size);

    figures.mirrorCount = engine.mirrors.size();
    figures.mirrorsWithPupil = figures.pupilDiameter.has_value();
    figures.pictureMirrored = PictureMirrored(figures.mirrorCount);
    for (std::size_t index = 0; index < figures.mirrorCount; ++index) {
        const Mirror& mirror = engine.mirrors[index];
        // The size can be read without a test because the check above sized the same mirror on the
        // same picture without a fault, and the pupil, here included, cannot cause one.
        figures.mirrors[index] = *MirrorSizeOf(mirror, projection.lensScreen, pictureWidth, pictureHeight,
                                               figures.pupilDiameter.value_or(0.0))
                                      .size;
        // Starts from 1, so no mirrors means no loss; two mirrors of 0.97 leave 0.9409.
        figures.reflectance *= mirror.reflectance;
    }

    // Keeps two cases apart: no condenser counts as a share of 1, while a condenser whose share is
    // unknown gives an empty value. The lumens, illuminance and contrast then stay empty too,
    // where a share of 1 would overstate them.
    const std::optional<double> share =
        figures.condenser ? figures.condenser->shareIntoLens : std::optional<double>(1.0);
    if (share) {
        figures.lumens = LumensOnScreen(engine.lamp.lumens, engine.transmissions, *share, figures.reflectance,
                                        figures.etendueRatio);
        // The picture's area from cm² to m².
        figures.illuminance = figures.lumens->lumens / (pictureWidth * pictureHeight / 1e4);
    }
    if (engine.lamp.watts)
        figures.airflow = AirflowFor(*engine.lamp.watts, engine.temperatureRise);
    // Needs the projected light, the room's light and the panel's own contrast. An ambient value
    // of 0 still counts as given, since the test is for presence.
    if (figures.illuminance && engine.ambientIlluminance && engine.panelContrast)
        figures.contrastOnScreen =
            ContrastOnScreen(*figures.illuminance, *engine.ambientIlluminance, *engine.panelContrast);
    return {figures, std::nullopt};
}

} // namespace skarvel::planner
