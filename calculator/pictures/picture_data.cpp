#include "calculator/pictures/picture_data.h"

namespace skarvel {

namespace embedded {
// Defined in the sources generated from the committed files.
extern const unsigned char kSetupSketchJpeg[];
extern const std::size_t kSetupSketchJpegSize;
extern const unsigned char kFormatDiagramJpeg[];
extern const std::size_t kFormatDiagramJpegSize;
extern const unsigned char kSetupSketch2xJpeg[];
extern const std::size_t kSetupSketch2xJpegSize;
extern const unsigned char kFormatDiagram2xJpeg[];
extern const std::size_t kFormatDiagram2xJpegSize;
extern const unsigned char kProgramIconPng[];
extern const std::size_t kProgramIconPngSize;
} // namespace embedded

std::span<const unsigned char> PictureBytes(Picture picture, PictureDensity density)
{
    using namespace embedded;
    if (density == PictureDensity::Double) {
        return picture == Picture::SetupSketch ? std::span(kSetupSketch2xJpeg, kSetupSketch2xJpegSize)
                                               : std::span(kFormatDiagram2xJpeg, kFormatDiagram2xJpegSize);
    }
    return picture == Picture::SetupSketch ? std::span(kSetupSketchJpeg, kSetupSketchJpegSize)
                                           : std::span(kFormatDiagramJpeg, kFormatDiagramJpegSize);
}

std::span<const unsigned char> ProgramIconBytes()
{
    return {embedded::kProgramIconPng, embedded::kProgramIconPngSize};
}

} // namespace skarvel
