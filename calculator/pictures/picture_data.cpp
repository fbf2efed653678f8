#include "calculator/pictures/picture_data.h"

namespace skarvel {

namespace embedded {
// Defined in the sources generated from the committed files.
extern const unsigned char SetupSketchJpeg[];
extern const std::size_t SetupSketchJpegSize;
extern const unsigned char FormatDiagramJpeg[];
extern const std::size_t FormatDiagramJpegSize;
extern const unsigned char SetupSketch2xJpeg[];
extern const std::size_t SetupSketch2xJpegSize;
extern const unsigned char FormatDiagram2xJpeg[];
extern const std::size_t FormatDiagram2xJpegSize;
extern const unsigned char ProgramIconPng[];
extern const std::size_t ProgramIconPngSize;
} // namespace embedded

std::span<const unsigned char> PictureBytes(Picture picture, PictureDensity density)
{
    using namespace embedded;
    if (density == PictureDensity::Double) {
        return picture == Picture::SetupSketch ? std::span(SetupSketch2xJpeg, SetupSketch2xJpegSize)
                                               : std::span(FormatDiagram2xJpeg, FormatDiagram2xJpegSize);
    }
    return picture == Picture::SetupSketch ? std::span(SetupSketchJpeg, SetupSketchJpegSize)
                                           : std::span(FormatDiagramJpeg, FormatDiagramJpegSize);
}

std::span<const unsigned char> ProgramIconBytes()
{
    return {embedded::ProgramIconPng, embedded::ProgramIconPngSize};
}

} // namespace skarvel
