// Random bytes as the web page's requests: a page state to solve and to save,
// and a plan file to open, the chart's figures at a distance, and a part to
// save. No crash; every answer is a JSON object (the chart's, or null); a
// solve names two givens; a saved plan always opens again, and opening it
// gives the state back as a page state without an error; a saved part gives
// a parts file that reads, or says why not.
#include "fuzz/planner/require.h"
#include "planner/output/plan_document.h"
#include "planner/parts/part_fields.h"
#include "planner/parts/parts_file.h"
#include "planner/web/page_plan.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using skarvel::fuzz::Require;

nlohmann::json Object(const std::string& text)
{
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    Require(json.is_object(), "an answer that is no JSON object");
    return json;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const nlohmann::json solved = Object(skarvel::planner::web::SolveJson(bytes));
    Require(solved["givens"].is_array() && solved["givens"].size() == 2, "a solve without two givens");

    const std::string file = skarvel::planner::web::PlanFileOf(bytes);
    Require(skarvel::planner::ReadPlanDocument(file).document.has_value(), "a saved plan that does not open");
    Require(!Object(skarvel::planner::web::StateOfPlanFile(file)).contains("error"),
            "a saved plan that the page cannot open");

    Object(skarvel::planner::web::StateOfPlanFile(bytes));

    const std::string values = skarvel::planner::web::ChartValuesJson(bytes);
    if (values != "null")
        Require(Object(values)["at"].size() == 3, "chart figures without their three values");

    const nlohmann::json saved = Object(skarvel::planner::web::SavedPartJson(bytes));
    Require(saved.contains("text") != saved.contains("error"),
            "a saved part with both a file and an error, or neither");
    if (saved.contains("text"))
        Require(skarvel::planner::ReadPartsFile(saved["text"].get<std::string>(),
                                                skarvel::planner::CheckFieldOption)
                        .fault == skarvel::planner::PartsFault::None,
                "a saved part whose parts file does not read");
    return 0;
}
