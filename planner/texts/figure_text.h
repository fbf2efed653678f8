#pragma once

#include "planner/model/field.h"

#include <QString>

#include <cstddef>

// What the planner calls each figure it shows, in the user's language: one
// name per figure, shared by the command's text table, the window's results
// and the report, so that no figure goes by two names. The set-up's geometric
// quantities are figures too, named by their Geometric.
namespace skarvel::planner {

// The figures beyond the set-up's geometric quantities, and the throw ratio,
// which the window shows among its results too.
enum class Figure : unsigned char {
    ThrowRatio,
    CornerBrightness,
    FieldFresnelFocalLength,
    PanelLensScreenNearest,
    PanelLensScreenFarthest,
    FocusTravel,
    // Whether the screen stands in the room, which the window's results say.
    ScreenInRoom,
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
    // The light engine's.
    LampFresnel,
    LampImage,
    LampImageDiameter,
    LensPupilDiameter,
    LightIntoLens,
    CondenserCornerBrightness,
    EtendueRatio,
    LumensCeiling,
    ContrastOnScreen,
    Airflow,
    // The room's panel positions measured to the glass.
    PanelGlassScreenNearest,
    PanelGlassScreenFarthest,
    // The coverage.
    NeededImageCircle,
    PictureRightOfAxis,
    PictureAboveAxis,
    // The tilt's keystone, and the level projector's shift instead.
    KeystoneRatio,
    PictureHeightOnScreen,
    PictureTopWidth,
    PictureBottomWidth,
    ShiftForSameRaise,
    ImageCircleForSameRaise,
};

inline constexpr std::size_t FigureCount = static_cast<std::size_t>(Figure::ImageCircleForSameRaise) + 1;

// The figure's name as a label, capitalised ("Corner brightness").
QString FigureText(Figure figure);

// A geometric quantity's name as a label ("Focal length").
QString FigureText(Geometric quantity);

} // namespace skarvel::planner
