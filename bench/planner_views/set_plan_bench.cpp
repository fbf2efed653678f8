// A new plan for the chart and the side view on the offscreen platform, shown
// but not painted: solving it (the baseline), solving and giving it to the
// side view, to the chart (the points of every series replaced, the axes
// rescaled), and to both, as a keystroke in the window does. The screen
// distance alternates between 335 and 336 cm, so every figure changes.

#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using skarvel::planner::DrawnPlan;
using skarvel::planner::Field;
using skarvel::planner::PlanInput;

DrawnPlan Next(PlanInput& input, bool& forward)
{
    input.Give(Field::LensScreen, forward ? 335.0 : 336.0);
    forward = !forward;
    const auto result = skarvel::planner::Solve(input);
    return {result.Solutions()[0], input.panelDiagonal, input.aspect,
            input.fNumber,         input.room,          input.lightEngine};
}

PlanInput WorkedInput()
{
    PlanInput input;
    input.panelDiagonal = 25.4;
    input.resolution = skarvel::planner::Resolution{1024.0, 768.0};
    input.fNumber = 4.0;
    input.room = skarvel::planner::Room{300.0, 450.0};
    input.lampLumens = 10000.0;
    input.Give(Field::FocalLength, 31.5);
    return input;
}

void Solve(benchmark::State& state)
{
    PlanInput input = WorkedInput();
    bool forward = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(Next(input, forward));
}
BENCHMARK(Solve)->Unit(benchmark::kMicrosecond);

void SideView(benchmark::State& state)
{
    PlanInput input = WorkedInput();
    bool forward = true;
    skarvel::planner::SideView view;
    view.resize(560, 260);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        view.SetPlan(Next(input, forward));
}
BENCHMARK(SideView)->Unit(benchmark::kMicrosecond);

void Chart(benchmark::State& state)
{
    PlanInput input = WorkedInput();
    bool forward = true;
    skarvel::planner::PlanChart chart;
    chart.resize(560, 360);
    chart.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        chart.SetPlan(Next(input, forward));
}
BENCHMARK(Chart)->Unit(benchmark::kMicrosecond);

void Both(benchmark::State& state)
{
    PlanInput input = WorkedInput();
    bool forward = true;
    skarvel::planner::SideView view;
    skarvel::planner::PlanChart chart;
    view.resize(560, 260);
    chart.resize(560, 360);
    view.show();
    chart.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const DrawnPlan plan = Next(input, forward);
        view.SetPlan(plan);
        chart.SetPlan(plan);
    }
}
BENCHMARK(Both)->Unit(benchmark::kMicrosecond);

} // namespace
