#include "calculator/pictures/picture_data.h"

namespace skarvel {

namespace embedded {
// Defined in the sources generated from the committed files.
std::span<const unsigned char> StoredPictureBytes(Picture picture, double scale);
extern const unsigned char kProgramIconPng[];
extern const std::size_t kProgramIconPngSize;
} // namespace embedded

std::span<const unsigned char> PictureBytes(Picture picture, double scale)
{
    return embedded::StoredPictureBytes(picture, scale);
}

std::span<const unsigned char> ProgramIconBytes()
{
    return {embedded::kProgramIconPng, embedded::kProgramIconPngSize};
}

} // namespace skarvel
