/*
 * Connects the planner's quantity table to the places in a PlanInput where the values live. At
 * compile time it proves that the table's rows stand in enum order and that their names keep the
 * naming rule, so a bad row stops the build. At run time a front end can turn a key into a Field,
 * read the text of a value by that field's kind, and store the number or fetch it again. SetValue
 * and ValueOf are mirror images: a quantity added to one switch needs the same place in the other.
 */
#include "planner/model/field_table.h"

#include <algorithm>

namespace skarvel::planner {
namespace {

// FieldRowOf indexes the table by the enum's number without searching, so a swapped row would
// silently give one quantity another's kind and names. The array's size is fixed at QuantityCount,
// so a forgotten row leaves a zero-filled one at the end; its field reads as FocalLength, number
// 0, and fails here too.
constexpr bool RowsInOrder()
{
    for (std::size_t index = 0; index < FieldRows.size(); ++index) {
        if (IndexOf(FieldRows[index].field) != index)
            return false;
    }
    return true;
}
static_assert(RowsInOrder(), "row i of the field table must describe Field i");

// The length is compared first because the subtraction is unsigned: for a text shorter than the
// ending it would wrap round and substr would throw. An empty ending matches every text, which is
// what rows without a unit rely on.
constexpr bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The naming rule of the header: the file key is the key, with "_cm" for a
// length; an option of its own is the key with "-" for "_".
constexpr bool FollowsNamingRule(const FieldRow& row)
{
    const std::string_view unit = row.kind == Kind::Length ? "_cm" : "";
    // Length, beginning and ending together leave room for nothing else: "lens_screen" has 11
    // characters, so its file key must have 14, start with those 11 and end in "_cm".
    if (row.fileKey.size() != row.key.size() + unit.size() ||
        row.fileKey.substr(0, row.key.size()) != row.key || !EndsWith(row.fileKey, unit))
        return false;
    // In these forms the option names a pair or one item of a list, so it cannot match the row's
    // own key. Only the option is exempt; the file key has been checked by now.
    if (row.form == OptionForm::Resolution || row.form == OptionForm::Range ||
        row.form == OptionForm::Measurement || row.form == OptionForm::Shift ||
        row.form == OptionForm::MirrorList)
        return true;
    // Equal lengths also keep option[at] inside the text in the loop below.
    if (row.option.size() != row.key.size())
        return false;
    for (std::size_t at = 0; at < row.key.size(); ++at) {
        // "lens_screen" needs "lens-screen": each "_" must have become "-", and every other
        // character must be unchanged.
        if (row.option[at] != (row.key[at] == '_' ? '-' : row.key[at]))
            return false;
    }
    return true;
}
static_assert(std::all_of(FieldRows.begin(), FieldRows.end(), FollowsNamingRule),
              "a row breaks the naming rule of the field table");

} // namespace

// The match is exact, including case. Field::Givens has no row, so no key leads to it.
std::optional<Field> FieldOfKey(std::string_view key)
{
    const auto found =
        std::find_if(FieldRows.begin(), FieldRows.end(), [&](const FieldRow& row) { return row.key == key; });
    return found == FieldRows.end() ? std::nullopt : std::optional(found->field);
}

// For a length only the form with the unit matches here: "lens_screen_cm" is found and
// "lens_screen" is not. Quantities without a unit, such as "tilt", are found by either function.
std::optional<Field> FieldOfFileKey(std::string_view fileKey)
{
    const auto found = std::find_if(FieldRows.begin(), FieldRows.end(),
                                    [&](const FieldRow& row) { return row.fileKey == fileKey; });
    return found == FieldRows.end() ? std::nullopt : std::optional(found->field);
}

// Stores the number as it comes, with no check of range or sign. The switch has no default, so a
// compiler that warns about unhandled enumerators points to a newly added Field.
void SetValue(PlanInput& input, Field field, double value)
{
    switch (field) {
    case Field::FocalLength:
    case Field::PanelLens:
    case Field::LensScreen:
    case Field::PanelScreen:
    case Field::Magnification:
    case Field::PictureDiagonal:
    case Field::PictureWidth:
    case Field::PictureHeight:
    case Field::ThrowRatio:
    case Field::PanelGlass:
    case Field::GlassScreen:
        input.Give(field, value);
        return;
    case Field::PanelDiagonal:
        input.panelDiagonal = value;
        return;
    case Field::PanelAspect:
        // A ratio of 1.5 is kept as 1.5 to 1, so a pair such as 3:2 held before is replaced,
        // though its quotient reads back the same.
        input.aspect = Aspect{value, 1.0};
        return;
    case Field::PanelColumns:
        // The pair is rebuilt whole, keeping the other half if there is one. Columns 1920 and then
        // rows 1080 give 1920 by 1080 in either order; after the first call alone the pair already
        // exists, so ValueOf reports a number for both halves.
        input.resolution = Resolution{value, input.resolution.value_or(Resolution{}).rows};
        return;
    case Field::PanelRows:
        input.resolution = Resolution{input.resolution.value_or(Resolution{}).columns, value};
        return;
    case Field::FNumber:
        input.fNumber = value;
        return;
    case Field::LensLength:
        input.lensData.length = value;
        return;
    case Field::LensPanelFocus:
        input.lensData.panelFocus = value;
        return;
    case Field::LensScreenFocus:
        input.lensData.screenFocus = value;
        return;
    case Field::LensLampDistance:
        // The lamp sighting, the panel shift and the room below are paired in the same way as the
        // resolution.
        input.lampSighting = LampSighting{value, input.lampSighting.value_or(LampSighting{}).picture};
        return;
    case Field::LensLampPicture:
        input.lampSighting = LampSighting{input.lampSighting.value_or(LampSighting{}).lamp, value};
        return;
    case Field::LensImageCircle:
        input.imageCircle = value;
        return;
    case Field::PanelShiftX:
        input.panelShift = PanelShift{value, input.panelShift.value_or(PanelShift{}).y};
        return;
    case Field::PanelShiftY:
        input.panelShift = PanelShift{input.panelShift.value_or(PanelShift{}).x, value};
        return;
    case Field::Tilt:
        input.tiltDegrees = value;
        return;
    case Field::RoomNear:
        input.room = Room{value, input.room.value_or(Room{}).farLensScreen};
        return;
    case Field::RoomFar:
        input.room = Room{input.room.value_or(Room{}).nearLensScreen, value};
        return;
    case Field::LampLumens:
        input.lampLumens = value;
        return;
    case Field::OpticsTransmission:
        input.lightPath.optics = value;
        return;
    case Field::PanelTransmission:
        input.lightPath.panel = value;
        return;
    case Field::LensTransmission:
        input.lightPath.lens = value;
        return;
    case Field::ScreenGain:
        input.lightPath.screenGain = value;
        return;
    case Field::TargetLuminance:
        input.targetLuminance = value;
        return;
    case Field::LampSize:
        input.lightEngine.lampSize = value;
        return;
    case Field::LampWatts:
        input.lightEngine.lampWatts = value;
        return;
    case Field::CollimatorFresnel:
        input.lightEngine.collimatorFresnel = value;
        return;
    case Field::FieldFresnel:
        input.lightEngine.fieldFresnel = value;
        return;
    case Field::CondenserFresnel:
        input.lightEngine.condenserFresnel = value;
        return;
    case Field::FresnelGap:
        input.lightEngine.fresnelGap = value;
        return;
    case Field::FresnelDiagonal:
        input.lightEngine.fresnelDiagonal = value;
        return;
    case Field::LampFresnel:
        input.lightEngine.lampFresnel = value;
        return;
    case Field::LensPupil:
        input.lightEngine.lensPupil = value;
        return;
    case Field::TemperatureRise:
        input.lightEngine.temperatureRise = value;
        return;
    case Field::AmbientLux:
        input.lightEngine.ambientLux = value;
        return;
    case Field::PanelContrast:
        input.lightEngine.panelContrast = value;
        return;
    // These have no single number to store, so the call leaves the input unchanged and reports
    // nothing to the caller.
    case Field::LampKind:
    case Field::Mirrors:
    case Field::Givens:
        return;
    }
}

std::optional<double> ValueOf(const PlanInput& input, Field field)
{
    switch (field) {
    case Field::FocalLength:
    case Field::PanelLens:
    case Field::LensScreen:
    case Field::PanelScreen:
    case Field::Magnification:
    case Field::PictureDiagonal:
    case Field::PictureWidth:
    case Field::PictureHeight:
    case Field::ThrowRatio:
    case Field::PanelGlass:
    case Field::GlassScreen:
        // The geometric fields come first in Field, so the enum's number serves directly as the
        // index among the givens.
        return input.given[IndexOf(field)];
    case Field::PanelDiagonal:
        return input.panelDiagonal;
    case Field::PanelAspect:
        // The aspect is no optional pair, so this case yields a number even if nobody has set one:
        // 16 by 9 gives about 1.78.
        return input.aspect.width / input.aspect.height;
    case Field::PanelColumns:
        return input.resolution ? std::optional(input.resolution->columns) : std::nullopt;
    case Field::PanelRows:
        return input.resolution ? std::optional(input.resolution->rows) : std::nullopt;
    case Field::FNumber:
        return input.fNumber;
    case Field::LensLength:
        return input.lensData.length;
    case Field::LensPanelFocus:
        return input.lensData.panelFocus;
    case Field::LensScreenFocus:
        return input.lensData.screenFocus;
    case Field::LensLampDistance:
        return input.lampSighting ? std::optional(input.lampSighting->lamp) : std::nullopt;
    case Field::LensLampPicture:
        return input.lampSighting ? std::optional(input.lampSighting->picture) : std::nullopt;
    case Field::LensImageCircle:
        return input.imageCircle;
    case Field::PanelShiftX:
        return input.panelShift ? std::optional(input.panelShift->x) : std::nullopt;
    case Field::PanelShiftY:
        return input.panelShift ? std::optional(input.panelShift->y) : std::nullopt;
    case Field::Tilt:
        return input.tiltDegrees;
    case Field::RoomNear:
        return input.room ? std::optional(input.room->nearLensScreen) : std::nullopt;
    case Field::RoomFar:
        return input.room ? std::optional(input.room->farLensScreen) : std::nullopt;
    case Field::LampLumens:
        return input.lampLumens;
    case Field::OpticsTransmission:
        return input.lightPath.optics;
    case Field::PanelTransmission:
        return input.lightPath.panel;
    case Field::LensTransmission:
        return input.lightPath.lens;
    case Field::ScreenGain:
        return input.lightPath.screenGain;
    case Field::TargetLuminance:
        return input.targetLuminance;
    case Field::LampSize:
        return input.lightEngine.lampSize;
    case Field::LampWatts:
        return input.lightEngine.lampWatts;
    case Field::CollimatorFresnel:
        return input.lightEngine.collimatorFresnel;
    case Field::FieldFresnel:
        return input.lightEngine.fieldFresnel;
    case Field::CondenserFresnel:
        return input.lightEngine.condenserFresnel;
    case Field::FresnelGap:
        return input.lightEngine.fresnelGap;
    case Field::FresnelDiagonal:
        return input.lightEngine.fresnelDiagonal;
    case Field::LampFresnel:
        return input.lightEngine.lampFresnel;
    case Field::LensPupil:
        return input.lightEngine.lensPupil;
    case Field::TemperatureRise:
        return input.lightEngine.temperatureRise;
    case Field::AmbientLux:
        return input.lightEngine.ambientLux;
    case Field::PanelContrast:
        return input.lightEngine.panelContrast;
    case Field::LampKind:
    case Field::Mirrors:
    case Field::Givens:
        return std::nullopt;
    }
    // Every enumerator returns above; this line is reached only by a number cast to Field that
    // names none of them.
    return std::nullopt;
}

// The field must have a row: Field::Givens has the number QuantityCount, one past the table's last
// row, and would index outside it.
Read<double> ReadOfKind(Field field, std::string_view text)
{
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        return ReadLength(text);
    case Kind::Fraction:
        return ReadFraction(text);
    case Kind::Number:
    case Kind::Count:
    case Kind::Aspect:
    case Kind::Lumens:
    case Kind::Luminance:
    // A choice and a mirror list are read as plain numbers here only to complete the switch;
    // SetValue ignores a number for either, so callers need another way to read them.
    case Kind::Choice:
    case Kind::MirrorList:
        return ReadNumber(text);
    }
    return ReadNumber(text);
}

} // namespace skarvel::planner
