#pragma once

#include <cstddef>
#include <span>

namespace skarvel {

enum class Picture {
    SetupSketch,   // Image1, 362 x 286
    FormatDiagram, // Image2, 500 x 600
};

// Each picture is stored drawn at its size and drawn at twice its size, for
// screens with two device pixels to the pixel.
enum class PictureDensity {
    Single,
    Double,
};

// The JFIF bytes of a picture, compiled into the program.
std::span<const unsigned char> PictureBytes(Picture picture, PictureDensity density = PictureDensity::Single);

// The PNG bytes of the program icon.
std::span<const unsigned char> ProgramIconBytes();

} // namespace skarvel
