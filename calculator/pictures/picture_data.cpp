#include "calculator/pictures/picture_data.h"

namespace skarvel {

namespace embedded {
// Defined in the sources generated from the committed files.
std::span<const unsigned char> StoredPictureBytes(Picture picture, double scale);
extern const unsigned char ProgramIconPng[];
extern const std::size_t ProgramIconPngSize;
} // namespace embedded

std::span<const unsigned char> PictureBytes(Picture picture, double scale)
{
    return embedded::StoredPictureBytes(picture, scale);
}

std::span<const unsigned char> ProgramIconBytes()
{
    return {embedded::ProgramIconPng, embedded::ProgramIconPngSize};
}

} // namespace skarvel
