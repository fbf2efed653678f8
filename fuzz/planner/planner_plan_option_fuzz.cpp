// Random bytes as the plan file of skarvel-plan --plan: no crash; the command
// line is refused exactly when the reader refuses the file or a text the plan
// keeps cannot be read, each with its reason; a plan it takes gives the
// command the plan's numbers (those its lens's description uses) and solves
// without a crash.
#include "fuzz/planner/require.h"
#include "planner/command/command_line.h"
#include "planner/model/field_table.h"
#include "planner/model/plan.h"
#include "planner/output/plan_document.h"
#include "planner/words/lens_rows.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

// One file for every run, written again each time.
const std::string& PlanPath()
{
    static const std::string path = [] {
        std::string name = "/tmp/skarvel-plan-option-fuzz-XXXXXX";
        const int file = ::mkstemp(name.data());
        Require(file != -1, "no file for the plan");
        ::close(file);
        return name;
    }();
    return path;
}

bool HoldsText(const PlanDocument& document)
{
    for (const FieldValue& value : document.values) {
        if (std::holds_alternative<std::string>(value))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* file = std::fopen(PlanPath().c_str(), "wb");
    Require(file != nullptr, "the plan file cannot be written");
    Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(),
            "the plan was not written whole");
    std::fclose(file);

    const DocumentRead read = ReadPlanDocument(bytes);
    const std::vector<std::string_view> arguments = {"--plan", PlanPath()};
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!read.document) {
        Require(!parsed.request && parsed.error.kind == UsageErrorKind::BadPlan &&
                    parsed.error.planRead.error == read.error,
                "a file the reader refuses that the command does not refuse as no plan");
        return 0;
    }
    if (!parsed.request) {
        Require(HoldsText(*read.document) && parsed.error.plan == PlanPath(),
                "a plan of numbers refused, or a refusal that does not name the plan");
        return 0;
    }
    // The plan's numbers are the command's, its givens among them, but those
    // of the lens's descriptions that the plan does not use.
    const LensDescription description = DescriptionOf(*read.document);
    for (const FieldRow& row : FieldRows) {
        const double* number = std::get_if<double>(&(*read.document)[row.field]);
        if (!number || (IsGeometric(row.field) && !read.document->givens.IsGiven(row.field)) ||
            row.kind == Kind::Aspect || !Describes(description, row.field))
            continue;
        Require(ValueOf(parsed.request->input, row.field) == *number,
                "a number of the plan that the command lost");
    }
    Solve(parsed.request->input);
    return 0;
}
