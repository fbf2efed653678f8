// Decoding the two pictures, as the window does at its first paint (goal:
// both together in 2 ms or less), and reading their sizes from the headers
// alone, as building the window does.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_data.h"

#include <benchmark/benchmark.h>

namespace {

using skarvel::Picture;

void DecodeBothPictures(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(skarvel::DecodeJpeg(skarvel::PictureBytes(Picture::SetupSketch)));
        benchmark::DoNotOptimize(skarvel::DecodeJpeg(skarvel::PictureBytes(Picture::FormatDiagram)));
    }
}
BENCHMARK(DecodeBothPictures)->Unit(benchmark::kMicrosecond);

void ReadBothSizes(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(skarvel::ReadJpegSize(skarvel::PictureBytes(Picture::SetupSketch)));
        benchmark::DoNotOptimize(skarvel::ReadJpegSize(skarvel::PictureBytes(Picture::FormatDiagram)));
    }
}
BENCHMARK(ReadBothSizes)->Unit(benchmark::kMicrosecond);

} // namespace
