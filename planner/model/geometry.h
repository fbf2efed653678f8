#pragma once

#include "planner/model/field.h"

#include <array>
#include <cstddef>

// The thin-lens step from two known values to all five: 1/f = 1/g + 1/b,
// V = b/g, L = g + b. The inputs are checked before: positive, finite, and
// g, b beyond f, L at least 4f, g, b shorter than L where the pair needs it.
namespace skarvel::planner {

struct Geometry {
    double focalLength = 0.0;
    double panelLens = 0.0;
    double lensScreen = 0.0;
    double panelScreen = 0.0;
    double magnification = 0.0;
};

// One of f, g, b, L or V (the picture size as magnification) and its value.
struct Known {
    Field field;
    double value;
};

struct Geometries {
    std::array<Geometry, 2> items{};
    std::size_t count = 0;
};

// Both fields of a pair are among f, g, b, L, V and differ.
Geometries SolveGeometry(Known first, Known second);

} // namespace skarvel::planner
