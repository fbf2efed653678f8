// The text-to-text calculation and its conversions, each beside a baseline
// of the same count of C library calls.
#include "core/number_text.h"
#include "core/projection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using skarvel::Extended;

// The start texts of the window: panel, focal length, distance.
const std::string Panel = "25.4";
const std::string Focal = "31.5";
const std::string Distance = "335";

// Both parsing benchmarks read these same texts, which include an exponent and a minus sign, so
// their times compare directly.
const std::array<std::string, 6> DecimalTexts = {"25.4", "31.5", "335", "0.1", "123456.789e-3", "-2.5"};
// 0.125 lies exactly halfway between 0.12 and 0.13, while 1.005 has no exact binary form and so
// falls just beside its halfway point.
const std::array<Extended, 6> Figures = {244.7265L, 34.7714L, 9.6345L, 0.125L, 1.005L, -12345.678L};

std::string Fixed2WithCLibrary(Extended value)
{
    // snprintf cuts off what exceeds 63 characters; the longest figure here, -12345.68, needs
    // nine. The L in the format requires Extended to be long double.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    return buffer;
}

void Calculation(benchmark::State& state)
{
    // Read once before the loop, so the lookup is not timed; the registration below runs the
    // benchmark separately for 0 and 1.
    const int formatIndex = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(skarvel::Project(Panel, Focal, Distance, formatIndex));
}
BENCHMARK(Calculation)->Arg(0)->Arg(1);

// strtold ×3, the 4:3 arithmetic, snprintf("%.2Lf") ×9 into nine texts.
void CalculationWithCLibrary(benchmark::State& state)
{
    for (auto _ : state) {
        const Extended d = std::strtold(Panel.c_str(), nullptr);
        const Extended f = std::strtold(Focal.c_str(), nullptr);
        const Extended b = std::strtold(Distance.c_str(), nullptr);
        // The lens equation solved for g: f = 31.5 and b = 335 give g = 34.77, then v = 9.63 and a
        // diagonal of 244.73. It needs b to differ from f, or the inner difference is zero.
        const Extended g = 1 / (1 / f - 1 / b);
        const Extended v = b / g;
        const Extended diagonal = d * v;
        // With a height of 0.75 w, the squared diagonal is 1.5625 w², so 244.73 gives w = 195.78.
        const Extended w = std::sqrt(diagonal * diagonal / 1.5625L);
        // The 16:9 height at the same width, 110.13 for w = 195.78.
        const Extended h169 = w * 0.5625L;
        // The diagonal and w are deliberately formatted twice, because the baseline has to make
        // nine calls.
        std::array<std::string, 9> texts = {
            Fixed2WithCLibrary(diagonal), Fixed2WithCLibrary(g),
            Fixed2WithCLibrary(v),        Fixed2WithCLibrary(w),
            Fixed2WithCLibrary(h169),     Fixed2WithCLibrary(w * 0.75L),
            Fixed2WithCLibrary(w),        Fixed2WithCLibrary(std::sqrt(w * w + h169 * h169)),
            Fixed2WithCLibrary(diagonal),
        };
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(CalculationWithCLibrary);

void ParseDecimal(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : DecimalTexts)
            benchmark::DoNotOptimize(skarvel::ParseDecimal(text));
    // Counts texts rather than passes, six for each iteration, so the reported rate is per text.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DecimalTexts.size()));
}
BENCHMARK(ParseDecimal);

void Strtold(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : DecimalTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DecimalTexts.size()));
}
BENCHMARK(Strtold);

void FormatFixed2(benchmark::State& state)
{
    for (auto _ : state)
        for (const Extended value : Figures)
            benchmark::DoNotOptimize(skarvel::FormatFixed2(value));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Figures.size()));
}
BENCHMARK(FormatFixed2);

void Snprintf(benchmark::State& state)
{
    for (auto _ : state)
        for (const Extended value : Figures)
            benchmark::DoNotOptimize(Fixed2WithCLibrary(value));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Figures.size()));
}
BENCHMARK(Snprintf);

} // namespace
