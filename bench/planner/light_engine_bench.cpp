// The whole light engine on a solved plan: an LED behind two Fresnels, its
// distance solved for the pupil, two mirrors, the airflow and the contrast.
#include "planner/model/light_engine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace skarvel::planner;

void LightEngineWithTwoMirrors(benchmark::State& state)
{
    const std::array<Mirror, 2> mirrors{{{20.0, 45.0, 0.97}, {80.0, 45.0, 0.97}}};
    LightEngine engine;
    engine.lamp = {9000.0, 2.2, LampKind::FlatLed, 100.0};
    engine.condenser = Condenser{22.0, 33.0, 2.0};
    engine.fresnelDiagonal = 40.0;
    engine.mirrors = mirrors;
    engine.ambientIlluminance = 5.0;
    engine.panelContrast = 800.0;
    engine.transmissions = {0.5, 0.06, 0.9};
    // A 15" 4:3 panel, the 330 mm triplet at f/4.5, the screen 3 m on.
    Projection projection{30.48, 22.86, {33.0, 12.5, 27.217, 24.487}, 37.08, 300.0, 4.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine);
        benchmark::DoNotOptimize(projection);
        benchmark::DoNotOptimize(LightEngineOf(engine, projection));
    }
}
BENCHMARK(LightEngineWithTwoMirrors);

} // namespace
