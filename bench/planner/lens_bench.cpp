// The real lens's figures: the first-order conversions a plan makes from
// the distances to the glass, Newton's measurement, coverage and keystone,
// and a 20-surface prescription traced, and read from its text.
#include "planner/model/coverage.h"
#include "planner/model/lens.h"
#include "planner/model/measured_lens.h"
#include "planner/model/prescription.h"
#include "planner/model/prescription_text.h"
#include "planner/model/tilt.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace skarvel::planner;

// The 330 mm triplet in centimetres, the screen 3 m from its front glass.
constexpr Lens Triplet{33.0, 12.5, 27.217, 24.487};

// From f and c: b, g by the lens equation, a, L and the principal planes.
void FirstOrderConversions(benchmark::State& state)
{
    Lens lens = Triplet;
    double glassScreen = 300.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lens);
        benchmark::DoNotOptimize(glassScreen);
        const double b = LensScreenFromGlass(lens, glassScreen);
        const double g = lens.focalLength + lens.focalLength * (lens.focalLength / (b - lens.focalLength));
        const double a = PanelGlassFromLens(lens, g);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(PanelScreenFromGlass(lens, a, glassScreen));
        benchmark::DoNotOptimize(PrincipalPlaneSpan(lens, g + b));
        benchmark::DoNotOptimize(PanelPrincipalPlane(lens));
        benchmark::DoNotOptimize(ScreenPrincipalPlane(lens));
    }
}
BENCHMARK(FirstOrderConversions);

void Measurement(benchmark::State& state)
{
    LensMeasurement measurement{8.0, 9.0, 109.0, 33.0, 12.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(measurement);
        benchmark::DoNotOptimize(MeasureLens(measurement));
    }
}
BENCHMARK(Measurement);

// A 25.4 cm 4:3 panel shifted down 3 cm, V = 9.63, a 28 cm image circle; the
// projector tilted up by 8°.
void CoverageAndKeystone(benchmark::State& state)
{
    double tilt = 8.0;
    PanelShift shift{0.0, -3.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(tilt);
        benchmark::DoNotOptimize(shift);
        benchmark::DoNotOptimize(CoverageOf(20.32, 15.24, 9.63, shift, 28.0));
        const TiltResult result = KeystoneOf(tilt, 335.0, 195.7, 146.8);
        benchmark::DoNotOptimize(SameRaiseByShift(*result.keystone, 31.5, 20.32, 15.24));
    }
}
BENCHMARK(CoverageAndKeystone);

// Ten weak biconvex elements, 5 mm thick and 5 mm apart: 20 surfaces.
std::vector<Surface> TwentySurfaces()
{
    std::vector<Surface> surfaces;
    for (int element = 0; element < 10; ++element) {
        surfaces.push_back({1000.0, 5.0, 1.5168});
        surfaces.push_back({-1000.0, element == 9 ? 0.0 : 5.0, 1.0});
    }
    return surfaces;
}

void TraceTwentySurfaces(benchmark::State& state)
{
    const std::vector<Surface> surfaces = TwentySurfaces();
    for (auto _ : state) {
        benchmark::DoNotOptimize(surfaces.data());
        benchmark::DoNotOptimize(TraceSurfaces(surfaces));
    }
}
BENCHMARK(TraceTwentySurfaces);

void ReadTwentySurfaces(benchmark::State& state)
{
    const std::string text = PrescriptionText(TwentySurfaces());
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(ReadPrescription(text));
    }
}
BENCHMARK(ReadTwentySurfaces);

} // namespace
