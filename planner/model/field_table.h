#pragma once

#include "planner/model/field.h"
#include "planner/model/plan.h"
#include "planner/model/value_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The planner's quantities, one row each, indexed by Field: what every front
// end needs to name, read and store a quantity. Adding a quantity means one
// row here, its words in planner/texts and its label row in the window.
//
// One naming rule. A quantity's key is lower-case English words joined by
// "_" ("lens_screen"). JSON output, plan files, CSV columns and web links use
// the key, with "_cm" added for a length, which is always kept in
// centimetres ("lens_screen_cm"). The command's option is the key with "-"
// for "_" ("--lens-screen"), except where one option sets several
// quantities: then the option names them together ("--room LEN..LEN" sets
// room_near and room_far, "--panel-resolution NXxNY" panel_columns and
// panel_rows, "--lens-measured X:Y" lens_lamp_distance and lens_lamp_picture). A row whose name breaks this
// rule for a historic reason must say so in a comment; the compile-time check below holds every other row to
// it.
namespace skarvel::planner {

// What a quantity's number is.
enum class Kind : unsigned char {
    // Centimetres.
    Length,
    // A plain number, a ratio without unit.
    Number,
    // A share between 0 and 1, also written in per cent.
    Fraction,
    // A whole number of pixels.
    Count,
    // Width over height.
    Aspect,
    Lumens,
    // Candela per square metre.
    Luminance,
    // One of a few named choices (the lamp's kind), kept in a place of its
    // own: SetValue and ValueOf leave it alone.
    Choice,
    // The fold mirrors, a list kept in a place of its own: SetValue and
    // ValueOf leave it alone.
    MirrorList,
};

// The kinds a plain number holds, which SetValue and ValueOf carry.
constexpr bool IsNumeric(Kind kind)
{
    return kind != Kind::Choice && kind != Kind::MirrorList;
}

// Where a quantity belongs in a plan, in the order the front ends show them.
enum class FieldGroup : unsigned char { Panel, Lens, SetUp, Room, Light, LightEngine };
inline constexpr std::size_t FieldGroupCount = static_cast<std::size_t>(FieldGroup::LightEngine) + 1;

// How the command's option writes its value.
enum class OptionForm : unsigned char {
    // One value of the quantity's kind.
    Single,
    // "W:H" or one number.
    Aspect,
    // "NXxNY": the columns and the rows.
    Resolution,
    // "LEN..LEN": the room's nearest and farthest screen distance.
    Range,
    // "LEN:LEN": a measured lens's lamp distance and its picture's.
    Measurement,
    // "X:Y": the panel's shift off the lens axis, right and up.
    Shift,
    // One of the named choices: "arc" or "led" for the lamp's kind.
    Choice,
    // "Z[:ANGLE[:REFLECTANCE]]", one mirror an option, the option repeated
    // for each: the list's key is plural ("mirrors") and its option names
    // one mirror ("--mirror"), the one row that breaks the naming rule.
    MirrorList,
};

struct FieldRow {
    Field field;
    std::string_view key;
    Kind kind;
    FieldGroup group;
    // The key in JSON, plan files, CSV columns and web links.
    std::string_view fileKey;
    // The command's option without dashes; the rows an option sets in pairs
    // name the same option.
    std::string_view option;
    OptionForm form;
    // The option's value as the help writes it.
    std::string_view valueName;
};

inline constexpr std::array<FieldRow, QuantityCount> FieldRows = {{
    {Field::FocalLength, "focal_length", Kind::Length, FieldGroup::Lens, "focal_length_cm", "focal-length",
     OptionForm::Single, "LEN"},
    {Field::PanelLens, "panel_lens", Kind::Length, FieldGroup::SetUp, "panel_lens_cm", "panel-lens",
     OptionForm::Single, "LEN"},
    {Field::LensScreen, "lens_screen", Kind::Length, FieldGroup::SetUp, "lens_screen_cm", "lens-screen",
     OptionForm::Single, "LEN"},
    {Field::PanelScreen, "panel_screen", Kind::Length, FieldGroup::SetUp, "panel_screen_cm", "panel-screen",
     OptionForm::Single, "LEN"},
    {Field::Magnification, "magnification", Kind::Number, FieldGroup::SetUp, "magnification", "magnification",
     OptionForm::Single, "V"},
    {Field::PictureDiagonal, "picture_diagonal", Kind::Length, FieldGroup::SetUp, "picture_diagonal_cm",
     "picture-diagonal", OptionForm::Single, "LEN"},
    {Field::PictureWidth, "picture_width", Kind::Length, FieldGroup::SetUp, "picture_width_cm",
     "picture-width", OptionForm::Single, "LEN"},
    {Field::PictureHeight, "picture_height", Kind::Length, FieldGroup::SetUp, "picture_height_cm",
     "picture-height", OptionForm::Single, "LEN"},
    {Field::ThrowRatio, "throw_ratio", Kind::Number, FieldGroup::SetUp, "throw_ratio", "throw-ratio",
     OptionForm::Single, "TR"},
    {Field::PanelGlass, "panel_glass", Kind::Length, FieldGroup::SetUp, "panel_glass_cm", "panel-glass",
     OptionForm::Single, "LEN"},
    {Field::GlassScreen, "glass_screen", Kind::Length, FieldGroup::SetUp, "glass_screen_cm", "glass-screen",
     OptionForm::Single, "LEN"},
    {Field::PanelDiagonal, "panel_diagonal", Kind::Length, FieldGroup::Panel, "panel_diagonal_cm",
     "panel-diagonal", OptionForm::Single, "LEN"},
    {Field::PanelAspect, "panel_aspect", Kind::Aspect, FieldGroup::Panel, "panel_aspect", "panel-aspect",
     OptionForm::Aspect, "W:H"},
    {Field::PanelColumns, "panel_columns", Kind::Count, FieldGroup::Panel, "panel_columns",
     "panel-resolution", OptionForm::Resolution, "NXxNY"},
    {Field::PanelRows, "panel_rows", Kind::Count, FieldGroup::Panel, "panel_rows", "panel-resolution",
     OptionForm::Resolution, "NXxNY"},
    {Field::FNumber, "f_number", Kind::Number, FieldGroup::Lens, "f_number", "f-number", OptionForm::Single,
     "N"},
    {Field::LensLength, "lens_length", Kind::Length, FieldGroup::Lens, "lens_length_cm", "lens-length",
     OptionForm::Single, "LEN"},
    {Field::LensPanelFocus, "lens_panel_focus", Kind::Length, FieldGroup::Lens, "lens_panel_focus_cm",
     "lens-panel-focus", OptionForm::Single, "LEN"},
    {Field::LensScreenFocus, "lens_screen_focus", Kind::Length, FieldGroup::Lens, "lens_screen_focus_cm",
     "lens-screen-focus", OptionForm::Single, "LEN"},
    {Field::LensLampDistance, "lens_lamp_distance", Kind::Length, FieldGroup::Lens, "lens_lamp_distance_cm",
     "lens-measured", OptionForm::Measurement, "X:Y"},
    {Field::LensLampPicture, "lens_lamp_picture", Kind::Length, FieldGroup::Lens, "lens_lamp_picture_cm",
     "lens-measured", OptionForm::Measurement, "X:Y"},
    {Field::LensImageCircle, "lens_image_circle", Kind::Length, FieldGroup::Lens, "lens_image_circle_cm",
     "lens-image-circle", OptionForm::Single, "LEN"},
    {Field::PanelShiftX, "panel_shift_x", Kind::Length, FieldGroup::Lens, "panel_shift_x_cm", "panel-shift",
     OptionForm::Shift, "X:Y"},
    {Field::PanelShiftY, "panel_shift_y", Kind::Length, FieldGroup::Lens, "panel_shift_y_cm", "panel-shift",
     OptionForm::Shift, "X:Y"},
    {Field::Tilt, "tilt", Kind::Number, FieldGroup::Lens, "tilt", "tilt", OptionForm::Single, "DEG"},
    {Field::RoomNear, "room_near", Kind::Length, FieldGroup::Room, "room_near_cm", "room", OptionForm::Range,
     "LEN..LEN"},
    {Field::RoomFar, "room_far", Kind::Length, FieldGroup::Room, "room_far_cm", "room", OptionForm::Range,
     "LEN..LEN"},
    {Field::LampLumens, "lamp_lumens", Kind::Lumens, FieldGroup::Light, "lamp_lumens", "lamp-lumens",
     OptionForm::Single, "X"},
    {Field::OpticsTransmission, "optics_transmission", Kind::Fraction, FieldGroup::Light,
     "optics_transmission", "optics-transmission", OptionForm::Single, "X"},
    {Field::PanelTransmission, "panel_transmission", Kind::Fraction, FieldGroup::Light, "panel_transmission",
     "panel-transmission", OptionForm::Single, "X"},
    {Field::LensTransmission, "lens_transmission", Kind::Fraction, FieldGroup::Light, "lens_transmission",
     "lens-transmission", OptionForm::Single, "X"},
    {Field::ScreenGain, "screen_gain", Kind::Number, FieldGroup::Light, "screen_gain", "screen-gain",
     OptionForm::Single, "X"},
    {Field::TargetLuminance, "target_luminance", Kind::Luminance, FieldGroup::Light, "target_luminance",
     "target-luminance", OptionForm::Single, "X"},
    {Field::LampSize, "lamp_size", Kind::Length, FieldGroup::LightEngine, "lamp_size_cm", "lamp-size",
     OptionForm::Single, "LEN"},
    {Field::LampKind, "lamp_kind", Kind::Choice, FieldGroup::LightEngine, "lamp_kind", "lamp-kind",
     OptionForm::Choice, "arc|led"},
    {Field::LampWatts, "lamp_watts", Kind::Number, FieldGroup::LightEngine, "lamp_watts", "lamp-watts",
     OptionForm::Single, "W"},
    {Field::CollimatorFresnel, "collimator_fresnel", Kind::Length, FieldGroup::LightEngine,
     "collimator_fresnel_cm", "collimator-fresnel", OptionForm::Single, "LEN"},
    {Field::FieldFresnel, "field_fresnel", Kind::Length, FieldGroup::LightEngine, "field_fresnel_cm",
     "field-fresnel", OptionForm::Single, "LEN"},
    {Field::CondenserFresnel, "condenser_fresnel", Kind::Length, FieldGroup::LightEngine,
     "condenser_fresnel_cm", "condenser-fresnel", OptionForm::Single, "LEN"},
    {Field::FresnelGap, "fresnel_gap", Kind::Length, FieldGroup::LightEngine, "fresnel_gap_cm", "fresnel-gap",
     OptionForm::Single, "LEN"},
    {Field::FresnelDiagonal, "fresnel_diagonal", Kind::Length, FieldGroup::LightEngine, "fresnel_diagonal_cm",
     "fresnel-diagonal", OptionForm::Single, "LEN"},
    {Field::LampFresnel, "lamp_fresnel", Kind::Length, FieldGroup::LightEngine, "lamp_fresnel_cm",
     "lamp-fresnel", OptionForm::Single, "LEN"},
    {Field::LensPupil, "lens_pupil", Kind::Length, FieldGroup::LightEngine, "lens_pupil_cm", "lens-pupil",
     OptionForm::Single, "LEN"},
    {Field::Mirrors, "mirrors", Kind::MirrorList, FieldGroup::LightEngine, "mirrors", "mirror",
     OptionForm::MirrorList, "Z[:ANGLE[:REFLECTANCE]]"},
    {Field::TemperatureRise, "temperature_rise", Kind::Number, FieldGroup::LightEngine, "temperature_rise",
     "temperature-rise", OptionForm::Single, "K"},
    {Field::AmbientLux, "ambient_lux", Kind::Number, FieldGroup::LightEngine, "ambient_lux", "ambient-lux",
     OptionForm::Single, "LUX"},
    {Field::PanelContrast, "panel_contrast", Kind::Number, FieldGroup::LightEngine, "panel_contrast",
     "panel-contrast", OptionForm::Single, "C"},
}};

constexpr const FieldRow& FieldRowOf(Field field)
{
    return FieldRows[IndexOf(field)];
}

// A pair's second row shares the option of the first.
constexpr bool SharesOption(Field field)
{
    return IndexOf(field) > 0 && FieldRows[IndexOf(field) - 1].option == FieldRowOf(field).option;
}

// Every quantity once, grouped as the front ends show them and in the
// table's order within a group.
constexpr std::array<Field, QuantityCount> ShownOrder()
{
    std::array<Field, QuantityCount> order{};
    std::size_t next = 0;
    for (std::size_t group = 0; group < FieldGroupCount; ++group) {
        for (const FieldRow& row : FieldRows) {
            if (static_cast<std::size_t>(row.group) == group)
                order[next++] = row.field;
        }
    }
    return order;
}

// The symbol after a plain number that has a unit of its own, by the value's
// name in the help: watts, kelvin, lux and degrees; empty for the others.
constexpr std::string_view SymbolOf(const FieldRow& row)
{
    if (row.kind != Kind::Number)
        return {};
    for (const auto& [name, symbol] :
         {std::pair<std::string_view, std::string_view>{"W", "W"}, {"K", "K"}, {"LUX", "lx"}, {"DEG", "°"}}) {
        if (row.valueName == name)
            return symbol;
    }
    return {};
}

// One value of the quantity's kind as the command takes it: a length with or
// without its unit, a share in per cent or as a fraction, or a plain number.
Read<double> ReadOfKind(Field field, std::string_view text);

// The quantity with this key, or this plan-file key; none for any other text.
std::optional<Field> FieldOfKey(std::string_view key);
std::optional<Field> FieldOfFileKey(std::string_view fileKey);

// The quantity's place in a plan's input, for the numeric kinds alone (the
// lamp's kind and the mirrors have typed places). A geometric quantity set is given;
// setting one end of a pair that is not there yet sets the other to zero; the
// aspect is set as width over height, its width the number and its height 1.
void SetValue(PlanInput& input, Field field, double value);
// None for a geometric quantity not given and for a pair not there.
std::optional<double> ValueOf(const PlanInput& input, Field field);

} // namespace skarvel::planner
