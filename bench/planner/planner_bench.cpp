// One plan solved from each of the ten pairs with every optional group
// (picture, room, pixel, seating, focus, light), beside a baseline of the bare
// thin-lens step from focal length and lens to screen.
#include "planner/model/plan.h"

#include <benchmark/benchmark.h>

namespace {

using skarvel::planner::Field;

// The worked case: 25.4 cm 4:3 panel of 1024 × 768 pixels, f = 31.5 cm at
// f/4, b = 335 cm, a room of 300 to 450 cm, a 10,000 lm lamp, 50 cd/m² wanted.
double WorkedValue(Field field)
{
    switch (field) {
    case Field::FocalLength:
        return 31.5;
    case Field::PanelLens:
        return 34.76935749588139;
    case Field::LensScreen:
        return 335.0;
    case Field::PanelScreen:
        return 369.76935749588137;
    default:
        return 244.7269841269841; // the picture diagonal
    }
}

void Solve(benchmark::State& state, Field first, Field second)
{
    skarvel::planner::PlanInput input;
    input.panelDiagonal = 25.4;
    input.resolution = skarvel::planner::Resolution{1024, 768};
    input.fNumber = 4.0;
    input.room = skarvel::planner::Room{300, 450};
    input.lampLumens = 10000.0;
    input.targetLuminance = 50.0;
    input.Give(first, WorkedValue(first));
    input.Give(second, WorkedValue(second));
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(skarvel::planner::Solve(input));
    }
}

BENCHMARK_CAPTURE(Solve, f_g, Field::FocalLength, Field::PanelLens);
BENCHMARK_CAPTURE(Solve, f_b, Field::FocalLength, Field::LensScreen);
BENCHMARK_CAPTURE(Solve, f_L, Field::FocalLength, Field::PanelScreen);
BENCHMARK_CAPTURE(Solve, f_size, Field::FocalLength, Field::PictureDiagonal);
BENCHMARK_CAPTURE(Solve, g_b, Field::PanelLens, Field::LensScreen);
BENCHMARK_CAPTURE(Solve, g_L, Field::PanelLens, Field::PanelScreen);
BENCHMARK_CAPTURE(Solve, g_size, Field::PanelLens, Field::PictureDiagonal);
BENCHMARK_CAPTURE(Solve, b_L, Field::LensScreen, Field::PanelScreen);
BENCHMARK_CAPTURE(Solve, b_size, Field::LensScreen, Field::PictureDiagonal);
BENCHMARK_CAPTURE(Solve, L_size, Field::PanelScreen, Field::PictureDiagonal);

// The baseline: g, V and the picture diagonal from f and b, nothing checked.
void BareThinLens(benchmark::State& state)
{
    double f = 31.5;
    double b = 335.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(b);
        const double g = f * b / (b - f);
        const double v = b / g;
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(v * 25.4);
    }
}
BENCHMARK(BareThinLens);

} // namespace
