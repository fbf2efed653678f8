// One plan solved from each of the ten pairs with every optional group
// (picture, room, pixel, seating, focus, light), once more with the light
// engine, beside a baseline of the bare
// thin-lens step from focal length and lens to screen.
#include "planner/model/plan.h"

#include <benchmark/benchmark.h>

namespace {

using skarvel::planner::Field;

struct Given {
    Field field;
    double value;
};

// The worked case: 25.4 cm 4:3 panel of 1024 × 768 pixels, f = 31.5 cm at
// f/4, b = 335 cm, a room of 300 to 450 cm, a 10,000 lm lamp, 50 cd/m² wanted.
constexpr Given F{Field::FocalLength, 31.5};
constexpr Given G{Field::PanelLens, 34.76935749588139};
constexpr Given B{Field::LensScreen, 335.0};
constexpr Given L{Field::PanelScreen, 369.76935749588137};
constexpr Given Size{Field::PictureDiagonal, 244.7269841269841};

void Solve(benchmark::State& state, Given first, Given second)
{
    skarvel::planner::PlanInput input;
    input.panelDiagonal = 25.4;
    input.resolution = skarvel::planner::Resolution{1024, 768};
    input.fNumber = 4.0;
    input.room = skarvel::planner::Room{300, 450};
    input.lampLumens = 10000.0;
    input.targetLuminance = 50.0;
    input.Give(first.field, first.value);
    input.Give(second.field, second.value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(skarvel::planner::Solve(input));
    }
}

BENCHMARK_CAPTURE(Solve, f_g, F, G);
BENCHMARK_CAPTURE(Solve, f_b, F, B);
BENCHMARK_CAPTURE(Solve, f_L, F, L);
BENCHMARK_CAPTURE(Solve, f_size, F, Size);
BENCHMARK_CAPTURE(Solve, g_b, G, B);
BENCHMARK_CAPTURE(Solve, g_L, G, L);
BENCHMARK_CAPTURE(Solve, g_size, G, Size);
BENCHMARK_CAPTURE(Solve, b_L, B, L);
BENCHMARK_CAPTURE(Solve, b_size, B, Size);
BENCHMARK_CAPTURE(Solve, L_size, L, Size);

// The same plan from f and b with the light engine as well: a double
// condenser of 22 and 33 cm with the lamp placed for the pupil, a 6 mm LED of
// 100 W, two mirrors, the room's light and the panel's contrast.
void SolveWithLightEngine(benchmark::State& state)
{
    skarvel::planner::PlanInput input;
    input.panelDiagonal = 25.4;
    input.resolution = skarvel::planner::Resolution{1024, 768};
    input.fNumber = 4.0;
    input.room = skarvel::planner::Room{300, 450};
    input.lampLumens = 10000.0;
    input.targetLuminance = 50.0;
    input.Give(F.field, F.value);
    input.Give(B.field, B.value);
    skarvel::planner::LightEngineInput& light = input.lightEngine;
    light.lampSize = 0.6;
    light.lampKind = skarvel::planner::LampKind::FlatLed;
    light.lampWatts = 100.0;
    light.collimatorFresnel = 22.0;
    light.fieldFresnel = 33.0;
    light.mirrors = {{100.0, 45.0, 0.97}, {200.0, 45.0, 0.97}};
    light.ambientLux = 5.0;
    light.panelContrast = 500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(skarvel::planner::Solve(input));
    }
}
BENCHMARK(SolveWithLightEngine);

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
