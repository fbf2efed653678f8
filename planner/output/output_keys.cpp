/*
 * Maps a solution to named, unit-tagged values through one constant table, whose rows each hold a
 * function that takes a Solution and returns a number or nothing. A caller walks the rows from
 * OutputKeys and calls each row's function; the helpers above the table follow the solution's
 * optional parts and turn a missing part into no value, so a row can be asked of any solution
 * without a check beforehand. MirrorKeys gives the same mirror figures as members of a single
 * mirror, and GroupName turns a row's group into its name. Nothing here changes after start-up or
 * keeps state between calls.
 */
#include "planner/output/output_keys.h"

#include <array>

namespace skarvel::planner {
namespace {

using Value = std::optional<double>;

// Reads a plain double out of a part that may be absent. Result is deduced from both arguments, so
// a pointer to another type's member does not compile.
template <class Result> Value From(const std::optional<Result>& group, double Result::*member)
{
    // The dereference binds tighter than .*, so this reads (*group).*member. The double has to be
    // wrapped in Value, as a bare double and std::nullopt have no common type for the conditional.
    return group ? Value(*group.*member) : std::nullopt;
}

// The picture's size is optional as a whole: without it the diagonal, width and height rows all
// come out with no value together.
Value FromPicture(const Solution& s, double PictureSize::*member)
{
    return From(s.picture, member);
}

// For room figures that are optional themselves, unlike those the table reads through From. The
// result is empty both when there is no room and when the room lacks this one figure; a caller
// cannot tell the two apart.
Value FromRoom(const Solution& s, std::optional<double> RoomResult::*member)
{
    // The member is already an optional, so it is passed on as it stands, and an empty one stays
    // empty rather than turning into a number.
    return s.room ? *s.room.*member : std::nullopt;
}

// Two levels can be missing here, the light and its figures from the lamp. The row for
// lamp_lumens_for_target_lm reads s.light directly instead, so it can hold a value while the rows
// that use this helper hold none.
Value FromLamp(const Solution& s, double ScreenLight::*member)
{
    return s.light ? From(s.light->fromLamp, member) : std::nullopt;
}

// Used by rows of more than one group: the contrast is listed under Light although it comes from
// the light engine, so a row's group does not tell which part of the solution it reads.
Value FromEngine(const Solution& s, std::optional<double> LightEngineFigures::*member)
{
    return s.lightEngine ? *s.lightEngine.*member : std::nullopt;
}

// The condenser hangs below the light engine, and its figures are optional in their turn, which
// makes three places where the value can be missing.
Value FromCondenser(const Solution& s, std::optional<double> CondenserFigures::*member)
{
    // The order of the tests matters: the engine must be known to exist before its condenser is
    // looked at, and both before the member is read.
    return s.lightEngine && s.lightEngine->condenser ? *s.lightEngine->condenser.*member : std::nullopt;
}

// The distance lies one level deeper than the figures FromCondenser reaches, inside the
// condenser's image, so a pointer to a member of CondenserFigures cannot name it. Its signature is
// that of a table row's function, which lets the table use it without a lambda.
Value ImageDistance(const Solution& s)
{
    if (!s.lightEngine || !s.lightEngine->condenser || !s.lightEngine->condenser->image)
        return std::nullopt;
    return s.lightEngine->condenser->image->distance;
}

// The mirror's number and member are template arguments, not parameters, because a row stores a
// plain function pointer that is given nothing but the solution. Number counts from 1, as the
// column names do, and must not be 0, which would index before the first mirror.
template <std::size_t Number, double MirrorSize::*Member> Value FromMirror(const Solution& s)
{
    // The count decides which entries are read: with mirrorCount 2, Number 2 reads mirrors[1],
    // while Number 3 fails the test and gives no value, so the entries beyond the count are left
    // alone.
    return s.lightEngine && s.lightEngine->mirrorCount >= Number
               ? Value(s.lightEngine->mirrors[Number - 1].*Member)
               : std::nullopt;
}

Value FromCoverage(const Solution& s, double Coverage::*member)
{
    return From(s.coverage, member);
}

// The keystone has no test of its own, since it is a plain member of the tilt and exists whenever
// the tilt does.
Value FromKeystone(const Solution& s, double Keystone::*member)
{
    return s.tilt ? Value(s.tilt->keystone.*member) : std::nullopt;
}

// Both airflow rows read the same airflow, so they are present or absent together.
template <double Airflow::*Member> Value FromAirflow(const Solution& s)
{
    return s.lightEngine && s.lightEngine->airflow ? Value(*s.lightEngine->airflow.*Member) : std::nullopt;
}

// The width across the fold, the height along it (a fold up or down), and
// the part of the height beyond the axis.
constexpr std::array MirrorKeyRows = {
    MirrorKey{"width_cm", &MirrorSize::acrossFold},
    MirrorKey{"height_cm", &MirrorSize::alongFold},
    MirrorKey{"far_part_cm", &MirrorSize::farPart},
};

// A key is unique only together with its group: focal_length_cm stands under both Solution and
// Lens. The rows of one group need not be adjacent either, as Room has more of them near the end,
// so code that gathers a group has to go through the whole table. The lambdas capture nothing and
// return exactly std::optional<double>, which their conversion to the row's function pointer
// requires; that is why plain doubles are wrapped in Value.
constexpr std::array Keys = {
    OutputKey{Group::Solution, "focal_length_cm", "cm",
              [](const Solution& s) { return Value(s.focalLength); }},
    OutputKey{Group::Solution, "panel_lens_cm", "cm", [](const Solution& s) { return Value(s.panelLens); }},
    OutputKey{Group::Solution, "lens_screen_cm", "cm", [](const Solution& s) { return Value(s.lensScreen); }},
    OutputKey{Group::Solution, "panel_screen_cm", "cm",
              [](const Solution& s) { return Value(s.panelScreen); }},
    OutputKey{Group::Solution, "magnification", "1",
              [](const Solution& s) { return Value(s.magnification); }},
    OutputKey{Group::Solution, "picture_diagonal_cm", "cm",
              [](const Solution& s) { return FromPicture(s, &PictureSize::diagonal); }},
    OutputKey{Group::Solution, "picture_width_cm", "cm",
              [](const Solution& s) { return FromPicture(s, &PictureSize::width); }},
    OutputKey{Group::Solution, "picture_height_cm", "cm",
              [](const Solution& s) { return FromPicture(s, &PictureSize::height); }},
    OutputKey{Group::Solution, "throw_ratio", "1", [](const Solution& s) { return s.throwRatio; }},
    OutputKey{Group::Solution, "corner_falloff", "1", [](const Solution& s) { return s.cornerFallOff; }},
    OutputKey{Group::Solution, "field_fresnel_focal_length_cm", "cm",
              [](const Solution& s) { return Value(s.fieldFresnelFocalLength); }},
    // The distances to the glass after the older keys, which keep their columns.
    OutputKey{Group::Solution, "panel_glass_cm", "cm", [](const Solution& s) { return Value(s.panelGlass); }},
    OutputKey{Group::Solution, "glass_screen_cm", "cm",
              [](const Solution& s) { return Value(s.glassScreen); }},
    // Each principal plane measured into the lens from its own glass.
    OutputKey{Group::Lens, "focal_length_cm", "cm",
              [](const Solution& s) { return Value(s.lens.focalLength); }},
    OutputKey{Group::Lens, "length_cm", "cm", [](const Solution& s) { return Value(s.lens.length); }},
    OutputKey{Group::Lens, "panel_focus_cm", "cm",
              [](const Solution& s) { return Value(s.lens.panelFocus); }},
    OutputKey{Group::Lens, "screen_focus_cm", "cm",
              [](const Solution& s) { return Value(s.lens.screenFocus); }},
    OutputKey{Group::Lens, "panel_principal_plane_cm", "cm",
              [](const Solution& s) { return Value(PanelPrincipalPlane(s.lens)); }},
    OutputKey{Group::Lens, "screen_principal_plane_cm", "cm",
              [](const Solution& s) { return Value(ScreenPrincipalPlane(s.lens)); }},
    OutputKey{Group::Room, "near_panel_lens_cm", "cm",
              [](const Solution& s) { return From(s.room, &RoomResult::nearPanelLens); }},
    OutputKey{Group::Room, "far_panel_lens_cm", "cm",
              [](const Solution& s) { return From(s.room, &RoomResult::farPanelLens); }},
    OutputKey{Group::Room, "focus_travel_cm", "cm",
              [](const Solution& s) { return From(s.room, &RoomResult::focusTravel); }},
    OutputKey{Group::Room, "near_magnification", "1",
              [](const Solution& s) { return From(s.room, &RoomResult::nearMagnification); }},
    OutputKey{Group::Room, "far_magnification", "1",
              [](const Solution& s) { return From(s.room, &RoomResult::farMagnification); }},
    OutputKey{Group::Room, "near_picture_diagonal_cm", "cm",
              [](const Solution& s) { return FromRoom(s, &RoomResult::nearPictureDiagonal); }},
    OutputKey{Group::Room, "far_picture_diagonal_cm", "cm",
              [](const Solution& s) { return FromRoom(s, &RoomResult::farPictureDiagonal); }},
    OutputKey{Group::Pixel, "pitch_cm", "cm",
              [](const Solution& s) { return From(s.pixel, &PixelResult::pitch); }},
    OutputKey{Group::Pixel, "on_screen_cm", "cm",
              [](const Solution& s) { return From(s.pixel, &PixelResult::onScreen); }},
    OutputKey{Group::Pixel, "invisible_beyond_cm", "cm",
              [](const Solution& s) { return From(s.pixel, &PixelResult::invisibleBeyond); }},
    OutputKey{Group::Seating, "width_fills_30_degrees_cm", "cm",
              [](const Solution& s) { return From(s.seating, &SeatingResult::at30Degrees); }},
    OutputKey{Group::Seating, "width_fills_40_degrees_cm", "cm",
              [](const Solution& s) { return From(s.seating, &SeatingResult::at40Degrees); }},
    OutputKey{Group::Focus, "panel_side_cm", "cm",
              [](const Solution& s) { return From(s.focus, &FocusResult::panelSide); }},
    OutputKey{Group::Focus, "screen_side_cm", "cm",
              [](const Solution& s) { return From(s.focus, &FocusResult::screenSide); }},
    OutputKey{Group::Light, "screen_lumens_lm", "lm",
              [](const Solution& s) { return FromLamp(s, &ScreenLight::lumens); }},
    OutputKey{Group::Light, "illuminance_lx", "lx",
              [](const Solution& s) { return FromLamp(s, &ScreenLight::illuminance); }},
    OutputKey{Group::Light, "luminance_cd_m2", "cd/m²",
              [](const Solution& s) { return FromLamp(s, &ScreenLight::luminance); }},
    OutputKey{Group::Light, "luminance_fl", "fL",
              [](const Solution& s) { return FromLamp(s, &ScreenLight::footLamberts); }},
    OutputKey{Group::Light, "lamp_lumens_for_target_lm", "lm",
              [](const Solution& s) { return s.light ? s.light->lampLumensForTarget : std::nullopt; }},
    OutputKey{Group::Light, "contrast_on_screen", "1",
              [](const Solution& s) { return FromEngine(s, &LightEngineFigures::contrastOnScreen); }},
    OutputKey{Group::Illumination, "lamp_fresnel_cm", "cm",
              [](const Solution& s) { return FromCondenser(s, &CondenserFigures::lampDistance); }},
    OutputKey{Group::Illumination, "lamp_image_distance_cm", "cm", ImageDistance},
    OutputKey{Group::Illumination, "lamp_image_diameter_cm", "cm",
              [](const Solution& s) { return FromCondenser(s, &CondenserFigures::imageDiameter); }},
    OutputKey{Group::Illumination, "lens_pupil_diameter_cm", "cm",
              [](const Solution& s) { return FromEngine(s, &LightEngineFigures::pupilDiameter); }},
    OutputKey{Group::Illumination, "light_into_lens", "0..1",
              [](const Solution& s) { return FromCondenser(s, &CondenserFigures::shareIntoLens); }},
    OutputKey{Group::Illumination, "condenser_corner_brightness", "0..1",
              [](const Solution& s) { return FromCondenser(s, &CondenserFigures::cornerBrightness); }},
    OutputKey{Group::Illumination, "etendue_ratio", "1",
              [](const Solution& s) { return FromEngine(s, &LightEngineFigures::etendueRatio); }},
    OutputKey{Group::Illumination, "lumens_ceiling_lm", "lm",
              [](const Solution& s) {
                  // The ceiling is an optional itself, so lumens that are present can still give
                  // no value here.
                  return s.lightEngine && s.lightEngine->lumens ? s.lightEngine->lumens->ceiling : std::nullopt;
              }},
    OutputKey{Group::Mirrors, "mirror_1_width_cm", "cm", FromMirror<1, &MirrorSize::acrossFold>},
    OutputKey{Group::Mirrors, "mirror_1_height_cm", "cm", FromMirror<1, &MirrorSize::alongFold>},
    OutputKey{Group::Mirrors, "mirror_1_far_part_cm", "cm", FromMirror<1, &MirrorSize::farPart>},
    OutputKey{Group::Mirrors, "mirror_2_width_cm", "cm", FromMirror<2, &MirrorSize::acrossFold>},
    OutputKey{Group::Mirrors, "mirror_2_height_cm", "cm", FromMirror<2, &MirrorSize::alongFold>},
    OutputKey{Group::Mirrors, "mirror_2_far_part_cm", "cm", FromMirror<2, &MirrorSize::farPart>},
    OutputKey{Group::Mirrors, "mirror_3_width_cm", "cm", FromMirror<3, &MirrorSize::acrossFold>},
    OutputKey{Group::Mirrors, "mirror_3_height_cm", "cm", FromMirror<3, &MirrorSize::alongFold>},
    OutputKey{Group::Mirrors, "mirror_3_far_part_cm", "cm", FromMirror<3, &MirrorSize::farPart>},
    OutputKey{Group::Mirrors, "mirror_4_width_cm", "cm", FromMirror<4, &MirrorSize::acrossFold>},
    OutputKey{Group::Mirrors, "mirror_4_height_cm", "cm", FromMirror<4, &MirrorSize::alongFold>},
    OutputKey{Group::Mirrors, "mirror_4_far_part_cm", "cm", FromMirror<4, &MirrorSize::farPart>},
    // 1 when an odd number of mirrors shows the picture mirrored, else 0.
    OutputKey{Group::Mirrors, "picture_mirrored", "0 or 1",
              [](const Solution& s) {
                  // Without mirrors there is no value rather than 0, so a 0 says that there are
                  // mirrors and the picture is not mirrored.
                  return s.lightEngine && s.lightEngine->mirrorCount > 0
                             ? Value(s.lightEngine->pictureMirrored ? 1.0 : 0.0)
                             : std::nullopt;
              }},
    OutputKey{Group::Cooling, "airflow_m3_per_h", "m3/h", FromAirflow<&Airflow::cubicMetresPerHour>},
    OutputKey{Group::Cooling, "airflow_cfm", "CFM", FromAirflow<&Airflow::cubicFeetPerMinute>},
    // The keys below came later: after every older column, which keeps its
    // place in CSV. The panel's distances from the glass at the room's ends.
    OutputKey{Group::Room, "near_panel_glass_cm", "cm",
              [](const Solution& s) { return From(s.room, &RoomResult::nearPanelGlass); }},
    OutputKey{Group::Room, "far_panel_glass_cm", "cm",
              [](const Solution& s) { return From(s.room, &RoomResult::farPanelGlass); }},
    OutputKey{Group::Coverage, "needed_image_circle_cm", "cm",
              [](const Solution& s) { return FromCoverage(s, &Coverage::neededImageCircle); }},
    OutputKey{Group::Coverage, "image_circle_cm", "cm",
              [](const Solution& s) { return s.coverage ? s.coverage->imageCircle : std::nullopt; }},
    OutputKey{Group::Coverage, "covered", "0 or 1",
              [](const Solution& s) {
                  // There are three outcomes: 1, 0, and no value when it is not known whether the
                  // picture is covered. The first use of covered asks whether there is an answer,
                  // the second reads it; without the second dereference a known "no" would count
                  // as 1, because an optional holding false still tests as true.
                  return s.coverage && s.coverage->covered ? Value(*s.coverage->covered ? 1.0 : 0.0)
                                                           : std::nullopt;
              }},
    OutputKey{Group::Coverage, "picture_offset_x_cm", "cm",
              [](const Solution& s) { return FromCoverage(s, &Coverage::pictureOffsetX); }},
    OutputKey{Group::Coverage, "picture_offset_y_cm", "cm",
              [](const Solution& s) { return FromCoverage(s, &Coverage::pictureOffsetY); }},
    OutputKey{Group::Tilt, "keystone_ratio", "1",
              [](const Solution& s) { return FromKeystone(s, &Keystone::ratio); }},
    OutputKey{Group::Tilt, "picture_height_on_screen_cm", "cm",
              [](const Solution& s) { return FromKeystone(s, &Keystone::heightOnScreen); }},
    OutputKey{Group::Tilt, "top_width_cm", "cm",
              [](const Solution& s) { return FromKeystone(s, &Keystone::topWidth); }},
    OutputKey{Group::Tilt, "bottom_width_cm", "cm",
              [](const Solution& s) { return FromKeystone(s, &Keystone::bottomWidth); }},
    // The panel's shift up (negative: down) that raises a level projector's
    // picture as high; none where the level projector forms no picture.
    OutputKey{Group::Tilt, "shift_for_same_raise_cm", "cm",
              [](const Solution& s) {
                  // The tilt can be present without sameRaise, so both are tested before the shift
                  // is read.
                  return s.tilt && s.tilt->sameRaise ? Value(s.tilt->sameRaise->shift.y) : std::nullopt;
              }},
};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing. Its order is that of the table.
std::span<const OutputKey> OutputKeys()
{
    return Keys;
}

// These rows and the mirror rows of Keys pair the same names with the same members, each in its
// own list: width_cm and mirror_1_width_cm both read acrossFold. A change to one list has to be
// made in the other as well, or the two would name different values alike.
std::span<const MirrorKey> MirrorKeys()
{
    return MirrorKeyRows;
}

// The group must be one of the enumerators, as its number is used as an index without a range
// check.
std::string_view GroupName(Group group)
{
    // The names stand in the order of Group: Mirrors is 8 and finds "mirrors" at index 8. A group
    // inserted in the enumeration needs its name at the same place here. A name too many does not
    // compile, but one too few leaves the last entry empty without any error.
    constexpr std::array<std::string_view, GroupCount> Names = {
        "",      "lens",         "room",    "pixel",   "seating",  "focus",
        "light", "illumination", "mirrors", "cooling", "coverage", "tilt"};
    // The returned view points at a string literal, not into the local array, so it outlives the
    // call.
    return Names[static_cast<std::size_t>(group)];
}

} // namespace skarvel::planner
