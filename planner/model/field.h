#pragma once

#include <cstddef>

namespace skarvel::planner {

// Every value a plan is made of. The first eight are the geometric
// quantities of which exactly two are given; the picture size counts as one
// of them in any of its four forms (magnification, diagonal, width, height).
enum class Field : unsigned char {
    FocalLength,
    PanelLens,
    LensScreen,
    PanelScreen,
    Magnification,
    PictureDiagonal,
    PictureWidth,
    PictureHeight,
    PanelDiagonal,
    PanelAspect,
    PanelResolution,
    FNumber,
    RoomNear,
    RoomFar,
    LampLumens,
    OpticsTransmission,
    PanelTransmission,
    LensTransmission,
    ScreenGain,
    TargetLuminance,
    // The choice of givens as a whole (none is at fault on its own).
    Givens,
};

inline constexpr std::size_t GeometricCount = 8;
inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::Givens) + 1;

constexpr std::size_t IndexOf(Field field)
{
    return static_cast<std::size_t>(field);
}
constexpr bool IsGeometric(Field field)
{
    return IndexOf(field) < GeometricCount;
}
constexpr bool IsPictureSize(Field field)
{
    return field == Field::Magnification || field == Field::PictureDiagonal || field == Field::PictureWidth ||
           field == Field::PictureHeight;
}

} // namespace skarvel::planner
