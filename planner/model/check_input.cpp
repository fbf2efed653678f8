#include "planner/model/check_input.h"

#include "planner/model/field_table.h"
#include "planner/model/lens.h"
#include "planner/model/panel.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace skarvel::planner {
namespace {

// The focal length the pair is checked against, given or the described
// lens's, and the real lens (none for a thin one).
struct PlanLens {
    std::optional<double> f;
    std::optional<Lens> lens;
};

PlanLens PlanLensOf(const PlanInput& input, const std::optional<Lens>& described)
{
    if (described)
        return {described->focalLength, described};
    const auto f = input.given[IndexOf(Field::FocalLength)];
    if (f && input.lensData.Given())
        return {f, LensOf(input.lensData, *f)};
    return {f, std::nullopt};
}

bool CheckPositive(Field field, double value, std::vector<Problem>& problems)
{
    if (!std::isfinite(value)) {
        problems.push_back({field, Reason::NotFinite, value});
        return false;
    }
    if (value <= 0.0) {
        problems.push_back({field, Reason::NotPositive, value});
        return false;
    }
    return true;
}

void CheckOptional(Field field, const std::optional<double>& value, std::vector<Problem>& problems)
{
    if (value)
        CheckPositive(field, *value, problems);
}

void CheckFraction(Field field, double value, std::vector<Problem>& problems)
{
    if (CheckPositive(field, value, problems) && value > 1.0)
        problems.push_back({field, Reason::AboveOne, value, 1.0});
}

void CheckCount(Field field, double value, std::vector<Problem>& problems)
{
    if (CheckPositive(field, value, problems) && value != std::floor(value))
        problems.push_back({field, Reason::NotWholeNumber, value});
}

// The throw ratio TR = b/W. With a thin lens W = V·pw and V = b/g, so
// TR = g/pw: with the panel's width pw the throw ratio is the panel to lens
// distance g = TR·pw in other words. Given with g it says g twice; with f
// it needs g = TR·pw > f (then V = f/(TR·pw − f)); with L it needs
// g = TR·pw < L. With b, V or a picture size any TR has a picture
// (b = TR·W for a given width W). Runs only with a usable panel.
void CheckThrowRatio(const PlanInput& input, const PlanLens& planLens, double throwRatio,
                     std::vector<Problem>& problems)
{
    const auto& given = input.given;
    const double panelWidth = PanelWidth(*input.panelDiagonal, input.aspect);
    const double panelLens = throwRatio * panelWidth;
    if (given[IndexOf(Field::PanelLens)])
        problems.push_back(
            {Field::ThrowRatio, Reason::ThrowRatioWithPanelLens, throwRatio, 0.0, Field::PanelLens});
    if (const auto f = planLens.f; f && panelLens <= *f)
        problems.push_back({Field::ThrowRatio, Reason::ThrowRatioNotBeyondFocalLength, throwRatio,
                            *f / panelWidth, Field::FocalLength});
    if (const auto length = given[IndexOf(Field::PanelScreen)]; length && panelLens >= *length)
        problems.push_back({Field::ThrowRatio, Reason::ThrowRatioNotShorterThanPanelScreen, throwRatio,
                            *length / panelWidth, Field::PanelScreen});
}

bool PanelUsable(const PlanInput& input)
{
    const auto usable = [](double value) { return std::isfinite(value) && value > 0.0; };
    return input.panelDiagonal && usable(*input.panelDiagonal) && usable(input.aspect.width) &&
           usable(input.aspect.height);
}

// Panel to glass a and glass to screen c. With f (and the lens's data) the
// picture is real when g = a + (f - pf) > f, that is a > pf, and c > sf
// alike; a thin lens has pf = sf = f. Without f the lens is thin and a is g,
// c is b: beside g (or the throw ratio, which is g with the panel) or b they
// say one thing twice, and beside L each must be shorter than L.
void CheckGlassDistances(const PlanInput& input, const PlanLens& planLens, std::vector<Problem>& problems)
{
    const auto& given = input.given;
    const auto length = given[IndexOf(Field::PanelScreen)];
    const std::optional<Lens> lens =
        planLens.f ? std::optional(planLens.lens.value_or(ThinLens(*planLens.f))) : std::nullopt;
    if (const auto a = given[IndexOf(Field::PanelGlass)]) {
        if (lens && *a <= lens->panelFocus)
            problems.push_back(
                {Field::PanelGlass, Reason::NotBeyondFocalPoint, *a, lens->panelFocus, Field::FocalLength});
        if (length && *a >= *length)
            problems.push_back(
                {Field::PanelGlass, Reason::NotShorterThanPanelScreen, *a, *length, Field::PanelScreen});
        for (const Field same : {Field::PanelLens, Field::ThrowRatio}) {
            if (given[IndexOf(same)])
                problems.push_back({Field::PanelGlass, Reason::SameDistanceTwice, *a, 0.0, same});
        }
    }
    if (const auto c = given[IndexOf(Field::GlassScreen)]) {
        if (lens && *c <= lens->screenFocus)
            problems.push_back(
                {Field::GlassScreen, Reason::NotBeyondFocalPoint, *c, lens->screenFocus, Field::FocalLength});
        if (length && *c >= *length)
            problems.push_back(
                {Field::GlassScreen, Reason::NotShorterThanPanelScreen, *c, *length, Field::PanelScreen});
        if (given[IndexOf(Field::LensScreen)])
            problems.push_back({Field::GlassScreen, Reason::SameDistanceTwice, *c, 0.0, Field::LensScreen});
    }
}

// The pairs whose values depend on each other: (f, g), (f, b), (f, L),
// (g, L), (b, L) and the throw ratio with g, f or L. Runs only when both
// values are positive and finite.
void CheckPair(const PlanInput& input, const PlanLens& planLens, std::vector<Problem>& problems)
{
    if (const auto throwRatio = input.given[IndexOf(Field::ThrowRatio)]; throwRatio && PanelUsable(input))
        CheckThrowRatio(input, planLens, *throwRatio, problems);
    const auto& given = input.given;
    const auto f = planLens.f;
    const auto length = given[IndexOf(Field::PanelScreen)];
    for (const Field distance : {Field::PanelLens, Field::LensScreen}) {
        const auto value = given[IndexOf(distance)];
        if (!value)
            continue;
        if (f && *value <= *f)
            problems.push_back({distance, Reason::NotBeyondFocalLength, *value, *f, Field::FocalLength});
        if (length && *value >= *length)
            problems.push_back(
                {distance, Reason::NotShorterThanPanelScreen, *value, *length, Field::PanelScreen});
    }
    CheckGlassDistances(input, planLens, problems);
    if (f && length && planLens.lens) {
        // g + b = L - offset must reach 4f; the offset is fixed by the lens.
        const Lens& lens = *planLens.lens;
        const double offset = PrincipalPlaneOffset(lens);
        if (PrincipalPlaneSpan(lens, *length) < 4.0 * *f)
            problems.push_back({Field::PanelScreen, Reason::ShorterThanLensAllows, *length, 4.0 * *f + offset,
                                Field::FocalLength});
    } else if (f && length && *length < 4.0 * *f) {
        problems.push_back(
            {Field::PanelScreen, Reason::ShorterThanFourFocalLengths, *length, 4.0 * *f, Field::FocalLength});
    }
}

// First-order data describes a lens of known focal length: each value is a
// positive length and comes with f, given or measured. A prescription's
// data is its own (planner/model/described_lens.h).
void CheckLensData(const PlanInput& input, std::vector<Problem>& problems)
{
    if (input.Description() == LensDescription::Prescription)
        return;
    if (input.lampSighting) {
        CheckPositive(Field::LensLampDistance, input.lampSighting->lamp, problems);
        CheckPositive(Field::LensLampPicture, input.lampSighting->picture, problems);
    }
    const bool withFocalLength = input.given[IndexOf(Field::FocalLength)].has_value() ||
                                 input.Description() == LensDescription::Measured;
    const LensData& data = input.lensData;
    const std::pair<Field, std::optional<double>> values[] = {{Field::LensLength, data.length},
                                                              {Field::LensPanelFocus, data.panelFocus},
                                                              {Field::LensScreenFocus, data.screenFocus}};
    for (const auto& [field, value] : values) {
        if (value && CheckPositive(field, *value, problems) && !withFocalLength)
            problems.push_back({field, Reason::LensDataWithoutFocalLength, *value});
    }
}

// The side a glass distance stands on, as InsideLens names it.
std::optional<Field> SideOfGlass(Field field)
{
    if (field == Field::PanelGlass)
        return Field::PanelLens;
    if (field == Field::GlassScreen)
        return Field::LensScreen;
    return std::nullopt;
}

// A room typed backwards is refused rather than turned round, so that every
// front end shows the ends as they were given.
void CheckRoomOrder(const Room& room, std::vector<Problem>& problems)
{
    const bool nearUsable = CheckPositive(Field::RoomNear, room.nearLensScreen, problems);
    const bool farUsable = CheckPositive(Field::RoomFar, room.farLensScreen, problems);
    if (nearUsable && farUsable && room.farLensScreen < room.nearLensScreen)
        problems.push_back({Field::RoomFar, Reason::NearerThanRoomNear, room.farLensScreen,
                            room.nearLensScreen, Field::RoomNear});
}

// 0 is allowed: Fresnels without a gap, a dark room.
void CheckNotNegative(Field field, const std::optional<double>& value, std::vector<Problem>& problems)
{
    if (!value)
        return;
    if (!std::isfinite(*value))
        problems.push_back({field, Reason::NotFinite, *value});
    else if (*value < 0.0)
        problems.push_back({field, Reason::Negative, *value});
}

// Each mirror on its own: a positive distance, a finite angle (the solved
// throw decides whether it fits) and a reflectance in (0, 1].
void CheckMirrors(const std::vector<Mirror>& mirrors, std::vector<Problem>& problems)
{
    if (mirrors.size() > MaxMirrorCount) {
        problems.push_back({Field::Mirrors, Reason::TooManyMirrors, static_cast<double>(mirrors.size()),
                            static_cast<double>(MaxMirrorCount)});
        return;
    }
    for (std::size_t index = 0; index < mirrors.size(); ++index) {
        const Mirror& mirror = mirrors[index];
        const std::size_t item = index + 1;
        for (const double value : {mirror.lensMirror, mirror.angleDegrees, mirror.reflectance}) {
            if (!std::isfinite(value))
                problems.push_back({Field::Mirrors, Reason::NotFinite, value, 0.0, Field::Givens, item});
        }
        if (std::isfinite(mirror.lensMirror) && !(mirror.lensMirror > 0.0))
            problems.push_back(
                {Field::Mirrors, Reason::NotPositive, mirror.lensMirror, 0.0, Field::Givens, item});
        if (std::isfinite(mirror.reflectance) && !(mirror.reflectance > 0.0 && mirror.reflectance <= 1.0))
            problems.push_back({Field::Mirrors, Reason::ReflectanceOutOfRange, mirror.reflectance, 1.0,
                                Field::Givens, item});
    }
}

// The light engine's values on their own, and the condenser's Fresnels as
// one arrangement: a double condenser is the collimator with the field
// Fresnel (and their gap), a single one the condenser Fresnel alone; a lamp
// distance needs either. The engine works on the panel's size.
void CheckLightEngineInput(const PlanInput& input, std::vector<Problem>& problems)
{
    const LightEngineInput& light = input.lightEngine;
    CheckOptional(Field::LampSize, light.lampSize, problems);
    CheckOptional(Field::LampWatts, light.lampWatts, problems);
    CheckOptional(Field::CollimatorFresnel, light.collimatorFresnel, problems);
    CheckOptional(Field::FieldFresnel, light.fieldFresnel, problems);
    CheckOptional(Field::CondenserFresnel, light.condenserFresnel, problems);
    CheckNotNegative(Field::FresnelGap, light.fresnelGap, problems);
    CheckOptional(Field::FresnelDiagonal, light.fresnelDiagonal, problems);
    CheckOptional(Field::LampFresnel, light.lampFresnel, problems);
    if (light.lensPupil && !std::isfinite(*light.lensPupil))
        problems.push_back({Field::LensPupil, Reason::NotFinite, *light.lensPupil});
    CheckMirrors(light.mirrors, problems);
    CheckOptional(Field::TemperatureRise, light.temperatureRise, problems);
    CheckNotNegative(Field::AmbientLux, light.ambientLux, problems);
    CheckOptional(Field::PanelContrast, light.panelContrast, problems);

    const auto without = [&](Field field, const std::optional<double>& value, Field other) {
        if (value)
            problems.push_back({field, Reason::WithoutOther, *value, 0.0, other});
    };
    if (light.condenserFresnel) {
        for (const Field other : {Field::CollimatorFresnel, Field::FieldFresnel, Field::FresnelGap}) {
            if (ValueOf(input, other))
                problems.push_back(
                    {other, Reason::BesideOther, *ValueOf(input, other), 0.0, Field::CondenserFresnel});
        }
    } else {
        if (!light.fieldFresnel)
            without(Field::CollimatorFresnel, light.collimatorFresnel, Field::FieldFresnel);
        if (!light.collimatorFresnel) {
            without(Field::FieldFresnel, light.fieldFresnel, Field::CollimatorFresnel);
            without(Field::FresnelGap, light.fresnelGap, Field::CollimatorFresnel);
        }
        if (!light.collimatorFresnel && !light.fieldFresnel) {
            without(Field::LampFresnel, light.lampFresnel, Field::CondenserFresnel);
            without(Field::FresnelDiagonal, light.fresnelDiagonal, Field::CondenserFresnel);
        }
    }
    if (light.Given() && !input.panelDiagonal) {
        for (const FieldRow& row : FieldRows) {
            if (row.group != FieldGroup::LightEngine)
                continue;
            if (const auto value = ValueOf(input, row.field)) {
                problems.push_back({row.field, Reason::WithoutOther, *value, 0.0, Field::PanelDiagonal});
                return;
            }
        }
        problems.push_back({Field::Mirrors, Reason::WithoutOther, 0.0, 0.0, Field::PanelDiagonal});
    }
}

void CheckFinite(Field field, const std::optional<double>& value, std::vector<Problem>& problems)
{
    if (value && !std::isfinite(*value))
        problems.push_back({field, Reason::NotFinite, *value});
}

// The image circle is a positive length; the shift may go either way, the
// tilt too (its steepness is the solve's to judge). All three work on the
// panel's size.
void CheckPlacement(const PlanInput& input, std::vector<Problem>& problems)
{
    CheckOptional(Field::LensImageCircle, input.imageCircle, problems);
    if (input.panelShift) {
        CheckFinite(Field::PanelShiftX, input.panelShift->x, problems);
        CheckFinite(Field::PanelShiftY, input.panelShift->y, problems);
    }
    CheckFinite(Field::Tilt, input.tiltDegrees, problems);
    if (input.panelDiagonal)
        return;
    for (const Field field : {Field::LensImageCircle, Field::PanelShiftX, Field::Tilt}) {
        if (const auto value = ValueOf(input, field))
            problems.push_back({field, Reason::WithoutOther, *value, 0.0, Field::PanelDiagonal});
    }
}

} // namespace

void CheckInput(const PlanInput& input, const std::optional<Lens>& described, std::vector<Problem>& problems)
{
    // A measured or prescribed lens gives f: its own refusal names an f
    // given beside it, which is not counted here.
    const bool lensGivesFocalLength = input.LensGivesFocalLength();
    std::optional<Field> firstBesideLens;
    std::size_t count = 0;
    std::optional<Field> firstSize;
    bool valuesUsable = true;
    for (std::size_t index = 0; index < GeometricCount; ++index) {
        const auto& value = input.given[index];
        if (!value)
            continue;
        const auto field = static_cast<Field>(index);
        if (lensGivesFocalLength && field == Field::FocalLength)
            continue;
        ++count;
        if (lensGivesFocalLength) {
            if (firstBesideLens) {
                problems.push_back({field, Reason::NotOneBesideLens, *value, 0.0, *firstBesideLens});
                valuesUsable = false;
                continue;
            }
            firstBesideLens = field;
        }
        if (const std::optional<Field> side = SideOfGlass(field);
            side && std::isfinite(*value) && *value <= 0.0) {
            problems.push_back({field, Reason::InsideLens, *value, 0.0, *side});
            valuesUsable = false;
            continue;
        }
        valuesUsable = CheckPositive(field, *value, problems) && valuesUsable;
        if (IsPictureSize(field)) {
            if (firstSize) {
                problems.push_back({field, Reason::SecondPictureSize, *value, 0.0, *firstSize});
                valuesUsable = false;
            } else {
                firstSize = field;
            }
            if (field != Field::Magnification && !input.panelDiagonal)
                problems.push_back({field, Reason::SizeWithoutPanel, *value});
        }
        if (field == Field::ThrowRatio && !input.panelDiagonal)
            problems.push_back({field, Reason::ThrowRatioWithoutPanel, *value});
    }
    if (lensGivesFocalLength) {
        if (count == 0)
            problems.push_back({Field::Givens, Reason::NotOneBesideLens, 0.0});
        else if (count == 1 && valuesUsable && described)
            CheckPair(input, PlanLensOf(input, described), problems);
    } else if (count != 2) {
        problems.push_back({Field::Givens, Reason::NotTwoGiven, static_cast<double>(count)});
    } else if (valuesUsable) {
        CheckPair(input, PlanLensOf(input, described), problems);
    }

    CheckOptional(Field::PanelDiagonal, input.panelDiagonal, problems);
    if (CheckPositive(Field::PanelAspect, input.aspect.width, problems))
        CheckPositive(Field::PanelAspect, input.aspect.height, problems);
    if (input.resolution) {
        CheckCount(Field::PanelColumns, input.resolution->columns, problems);
        CheckCount(Field::PanelRows, input.resolution->rows, problems);
    }
    CheckOptional(Field::FNumber, input.fNumber, problems);
    CheckLensData(input, problems);
    if (input.room)
        CheckRoomOrder(*input.room, problems);
    CheckOptional(Field::LampLumens, input.lampLumens, problems);
    CheckFraction(Field::OpticsTransmission, input.lightPath.optics, problems);
    CheckFraction(Field::PanelTransmission, input.lightPath.panel, problems);
    CheckFraction(Field::LensTransmission, input.lightPath.lens, problems);
    CheckPositive(Field::ScreenGain, input.lightPath.screenGain, problems);
    CheckOptional(Field::TargetLuminance, input.targetLuminance, problems);
    CheckPlacement(input, problems);
    CheckLightEngineInput(input, problems);
}

} // namespace skarvel::planner
