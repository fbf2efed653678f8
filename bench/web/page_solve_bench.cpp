// The web page's solve (planner/web/page_plan.h, JSON in and out) built
// natively, over the plans that bench/web/page_bench.mjs solves in the page's
// WebAssembly: that script sets the two beside each other.
#include "planner/web/page_plan.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Plans()
{
    std::ifstream file(SKARVEL_SOLVE_PLANS);
    std::vector<std::string> plans;
    for (const nlohmann::json& plan : nlohmann::json::parse(file))
        plans.push_back(plan.dump());
    return plans;
}

void PageSolve(benchmark::State& state)
{
    const std::vector<std::string> plans = Plans();
    for (auto _ : state) {
        for (const std::string& plan : plans)
            benchmark::DoNotOptimize(skarvel::planner::web::SolveJson(plan));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plans.size()));
}
BENCHMARK(PageSolve);

} // namespace

BENCHMARK_MAIN();
