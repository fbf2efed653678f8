#include "planner/output/output_keys.h"

#include <array>

namespace skarvel::planner {
namespace {

using Value = std::optional<double>;

template <class Result> Value From(const std::optional<Result>& group, double Result::*member)
{
    return group ? Value(*group.*member) : std::nullopt;
}

Value FromPicture(const Solution& s, double PictureSize::*member)
{
    return From(s.picture, member);
}

Value FromRoom(const Solution& s, std::optional<double> RoomResult::*member)
{
    return s.room ? *s.room.*member : std::nullopt;
}

Value FromLamp(const Solution& s, double ScreenLight::*member)
{
    return s.light ? From(s.light->fromLamp, member) : std::nullopt;
}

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
};

} // namespace

std::span<const OutputKey> OutputKeys()
{
    return Keys;
}

std::string_view GroupName(Group group)
{
    constexpr std::array<std::string_view, 7> Names = {"",        "lens",  "room", "pixel",
                                                       "seating", "focus", "light"};
    return Names[static_cast<std::size_t>(group)];
}

} // namespace skarvel::planner
