#pragma once

#include <array>
#include <cstddef>

// The thin-lens step from two known values to all five: 1/f = 1/g + 1/b,
// V = b/g, L = g + b, every length positive on its own side of the lens. The
// inputs are checked before: positive, finite, and g, b beyond f, L at least
// 4f, g, b shorter than L where the pair needs it.
namespace skarvel::planner {

struct Geometry {
    double focalLength = 0.0;
    double panelLens = 0.0;
    double lensScreen = 0.0;
    double panelScreen = 0.0;
    double magnification = 0.0;
};

// The five quantities of the step, in the order in which the pairs are
// written: f, g, b, L and V (a picture size given as magnification).
enum class Quantity : unsigned char { FocalLength, PanelLens, LensScreen, PanelScreen, Magnification };

struct Known {
    Quantity quantity;
    double value;
};

struct Geometries {
    std::array<Geometry, 2> items{};
    std::size_t count = 0;
};

// One geometry, or two for f and L (the enlarging one first); none when both
// knowns are the same quantity, which is no pair.
Geometries SolveGeometry(Known first, Known second);

} // namespace skarvel::planner
