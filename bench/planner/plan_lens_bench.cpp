// Solving a whole plan with a real lens: first-order data, and a 20-surface
// prescription traced at every solve, each with every group (room, pixel,
// focus, light, the light engine with two mirrors, coverage and tilt),
// beside the bare thin-lens plan. After the run each median is set against
// its budget and against the thin lens's, in the same run: the machine's
// speed cancels out of the ratio, not out of the budget.
#include "planner/model/plan.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace skarvel::planner;

// A 15" 4:3 panel of 1024×768, the screen 3 m from the lens's front glass.
PlanInput ThinPlan()
{
    PlanInput input;
    input.panelDiagonal = 38.1;
    input.Give(Field::FocalLength, 33.0);
    input.Give(Field::GlassScreen, 300.0);
    return input;
}

PlanInput EveryGroup(PlanInput input)
{
    input.resolution = Resolution{1024.0, 768.0};
    input.fNumber = 4.5;
    input.room = Room{250.0, 400.0};
    input.lampLumens = 9000.0;
    input.targetLuminance = 100.0;
    input.imageCircle = 45.0;
    input.panelShift = PanelShift{0.0, -2.0};
    input.tiltDegrees = 4.0;
    LightEngineInput& light = input.lightEngine;
    light.lampSize = 2.2;
    light.lampKind = LampKind::FlatLed;
    light.lampWatts = 100.0;
    light.collimatorFresnel = 22.0;
    light.fieldFresnel = 33.0;
    light.fresnelDiagonal = 40.0;
    light.mirrors = {{20.0, 45.0, 0.97}, {80.0, 45.0, 0.97}};
    light.ambientLux = 5.0;
    light.panelContrast = 800.0;
    return input;
}

// The 330 mm triplet's data sheet.
PlanInput FirstOrderPlan()
{
    PlanInput input = EveryGroup(ThinPlan());
    input.lensData = {12.9459, 27.217, 24.487};
    return input;
}

// Ten weak biconvex elements, 5 mm thick and 5 mm apart: the prescription
// gives f, so the glass distance alone completes the plan.
PlanInput TwentySurfacePlan()
{
    PlanInput input = EveryGroup(ThinPlan());
    input.given[IndexOf(Field::FocalLength)].reset();
    std::vector<Surface> surfaces;
    for (int element = 0; element < 10; ++element) {
        surfaces.push_back({1000.0, 5.0, 1.5168});
        surfaces.push_back({-1000.0, element == 9 ? 0.0 : 5.0, 1.0});
    }
    input.prescription = surfaces;
    return input;
}

void Solving(benchmark::State& state, const PlanInput& input)
{
    if (!Solve(input).Solved())
        state.SkipWithError("the plan has no solution");
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(Solve(input));
    }
}

void SolveThin(benchmark::State& state)
{
    Solving(state, ThinPlan());
}
void SolveWithFirstOrderDataAndEveryGroup(benchmark::State& state)
{
    Solving(state, FirstOrderPlan());
}
void SolveWithTwentySurfacesAndEveryGroup(benchmark::State& state)
{
    Solving(state, TwentySurfacePlan());
}

constexpr int Repetitions = 9;
BENCHMARK(SolveThin)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(SolveWithFirstOrderDataAndEveryGroup)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(SolveWithTwentySurfacesAndEveryGroup)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Keeps each benchmark's median CPU time as the console shows it.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& Medians() const { return medians_; }

  private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& medians = reporter.Medians();
    const auto thin = medians.find("SolveThin");
    // Budgets in nanoseconds of CPU time, the median of the repetitions.
    const std::pair<const char*, double> budgets[] = {{"SolveWithFirstOrderDataAndEveryGroup", 1000.0},
                                                      {"SolveWithTwentySurfacesAndEveryGroup", 2000.0}};
    for (const auto& [name, budget] : budgets) {
        const auto found = medians.find(name);
        if (found == medians.end())
            continue;
        std::printf("%s: median %.0f ns of a %.0f ns budget (%.2f of it)", name, found->second, budget,
                    found->second / budget);
        if (thin != medians.end())
            std::printf(", %.2f times the thin lens's plain solve", found->second / thin->second);
        std::printf("\n");
    }
    return 0;
}
