#pragma once

#include <cstddef>
#include <optional>

namespace skarvel::planner {

// Every value a plan is made of, the one list of the planner's quantities
// (planner/model/field_table.h describes each). The first eleven are the
// geometric quantities of which exactly two are given; the picture size
// counts as one of them in any of its four forms (magnification, diagonal,
// width, height). A value written as a pair (the panel's resolution, the
// room's ends) is two quantities.
enum class Field : unsigned char {
    FocalLength,
    PanelLens,
    LensScreen,
    PanelScreen,
    Magnification,
    PictureDiagonal,
    PictureWidth,
    PictureHeight,
    // Lens to screen over picture width; with the panel it fixes g = TR·pw.
    ThrowRatio,
    // a, panel to the lens's panel-side glass, and c, its screen-side glass
    // to screen: g and b measured to the glass (planner/model/lens.h).
    PanelGlass,
    GlassScreen,
    PanelDiagonal,
    PanelAspect,
    PanelColumns,
    PanelRows,
    FNumber,
    // A real lens's first-order data beside f (planner/model/lens.h).
    LensLength,
    LensPanelFocus,
    LensScreenFocus,
    // A measured lens: a small lamp X before the screen-side glass and its
    // sharp picture Y behind the panel-side glass (planner/model/measured_lens.h).
    LensLampDistance,
    LensLampPicture,
    // The lens's image circle: the diameter it draws sharp at the panel.
    LensImageCircle,
    // The panel's centre off the lens axis, right and up as seen from the
    // panel toward the screen (planner/model/coverage.h).
    PanelShiftX,
    PanelShiftY,
    // The projector tilted up (positive) or down, in degrees (planner/model/tilt.h).
    Tilt,
    RoomNear,
    RoomFar,
    LampLumens,
    OpticsTransmission,
    PanelTransmission,
    LensTransmission,
    ScreenGain,
    TargetLuminance,
    // The light engine (planner/model/light_engine.h): the lamp, the
    // condenser's Fresnels, the lens's pupil, the fold mirrors, the box's
    // air and the room's light.
    LampSize,
    LampKind,
    LampWatts,
    CollimatorFresnel,
    FieldFresnel,
    CondenserFresnel,
    FresnelGap,
    FresnelDiagonal,
    // u, the lamp to the first Fresnel.
    LampFresnel,
    // The entrance pupil, a distance into the lens from its panel-side glass.
    LensPupil,
    // Up to MaxMirrorCount mirrors, one list.
    Mirrors,
    TemperatureRise,
    AmbientLux,
    PanelContrast,
    // The choice of givens as a whole (none is at fault on its own).
    Givens,
};

inline constexpr std::size_t GeometricCount = 11;
// The quantities: every field but the choice of givens.
inline constexpr std::size_t QuantityCount = static_cast<std::size_t>(Field::Givens);
inline constexpr std::size_t FieldCount = QuantityCount + 1;

constexpr std::size_t IndexOf(Field field)
{
    return static_cast<std::size_t>(field);
}
constexpr bool IsGeometric(Field field)
{
    return IndexOf(field) < GeometricCount;
}
// The geometric fields alone, in the same order, for code that has nothing
// to say about the others: a switch over it lists eleven cases, not every field.
enum class Geometric : unsigned char {
    FocalLength,
    PanelLens,
    LensScreen,
    PanelScreen,
    Magnification,
    PictureDiagonal,
    PictureWidth,
    PictureHeight,
    ThrowRatio,
    PanelGlass,
    GlassScreen,
};
static_assert(static_cast<std::size_t>(Geometric::GlassScreen) + 1 == GeometricCount,
              "Geometric lists exactly the geometric fields");
static_assert(static_cast<std::size_t>(Geometric::GlassScreen) ==
                      static_cast<std::size_t>(Field::GlassScreen) &&
                  static_cast<std::size_t>(Geometric::Magnification) ==
                      static_cast<std::size_t>(Field::Magnification),
              "Geometric follows the order of Field");

constexpr std::optional<Geometric> GeometricOf(Field field)
{
    return IsGeometric(field) ? std::optional(static_cast<Geometric>(IndexOf(field))) : std::nullopt;
}

constexpr bool IsPictureSize(Field field)
{
    return field == Field::Magnification || field == Field::PictureDiagonal || field == Field::PictureWidth ||
           field == Field::PictureHeight;
}

} // namespace skarvel::planner
