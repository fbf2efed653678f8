#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace skarvel {

enum class Picture {
    SetupSketch,   // Image1, 362 x 286
    FormatDiagram, // Image2, 500 x 600
};

// The scales (device pixels per pixel) at which each picture is stored, each
// drawn afresh at that resolution: every quarter from 1 to 2 and every half
// on to 3, the scale factors desktops offer.
inline constexpr std::array<double, 7> PictureScales{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The JFIF bytes of a picture drawn at one of PictureScales, compiled into
// the program; empty for any other scale.
std::span<const unsigned char> PictureBytes(Picture picture, double scale = 1.0);

// The PNG bytes of the program icon.
std::span<const unsigned char> ProgramIconBytes();

} // namespace skarvel
