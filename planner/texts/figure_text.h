#pragma once

#include <QString>

#include <cstddef>

// What the planner calls each figure it shows, in the user's language: one
// name per figure, shared by the command's text table, the window's results
// and the report, so that no figure goes by two names.
namespace skarvel::planner {

enum class Figure : unsigned char {
    FocalLength,
    PanelLens,
    LensScreen,
    PanelScreen,
    Magnification,
    PictureDiagonal,
    PictureWidth,
    PictureHeight,
    ThrowRatio,
    CornerBrightness,
    FieldFresnelFocalLength,
    PanelLensScreenNearest,
    PanelLensScreenFarthest,
    FocusTravel,
    MagnificationScreenNearest,
    MagnificationScreenFarthest,
    PictureDiagonalScreenNearest,
    PictureDiagonalScreenFarthest,
    PixelOnPanel,
    PixelOnScreen,
    PixelsInvisibleBeyond,
    SeatFor30Degrees,
    SeatFor40Degrees,
    // Both seats on one line, where the window shows them together.
    Seats,
    DepthOfFocusAtPanel,
    DepthOfFocusAtScreen,
    // Both sides on one line, where the window shows them together.
    DepthOfFocus,
    LightOnScreen,
    Illuminance,
    Luminance,
    LuminanceInFootLamberts,
    LampForTargetLuminance,
};

inline constexpr std::size_t FigureCount = static_cast<std::size_t>(Figure::LampForTargetLuminance) + 1;

// The figure's name as a label, capitalised ("Corner brightness").
QString FigureText(Figure figure);

} // namespace skarvel::planner
