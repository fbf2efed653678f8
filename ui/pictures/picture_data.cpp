/*
 * Hands out non-owning views of constant arrays that last as long as the program, so callers may
 * keep the spans and must not free them.
 */
#include "picture_data.h"

namespace skarvel {

namespace embedded {
// Defined in the sources generated from the committed files.
extern const unsigned char kSetupSketchJpeg[];
// The array is declared without a bound, so sizeof cannot supply its length here.
extern const std::size_t kSetupSketchJpegSize;
extern const unsigned char kFormatDiagramJpeg[];
extern const std::size_t kFormatDiagramJpegSize;
extern const unsigned char kProgramIconPng[];
extern const std::size_t kProgramIconPngSize;
} // namespace embedded

// A value other than SetupSketch yields the format diagram.
std::span<const unsigned char> PictureBytes(Picture picture)
{
    using namespace embedded;
    return picture == Picture::SetupSketch ? std::span(kSetupSketchJpeg, kSetupSketchJpegSize)
                                           : std::span(kFormatDiagramJpeg, kFormatDiagramJpegSize);
}

std::span<const unsigned char> ProgramIconBytes()
{
    return {embedded::kProgramIconPng, embedded::kProgramIconPngSize};
}

} // namespace skarvel
