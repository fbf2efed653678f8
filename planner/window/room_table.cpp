#include "planner/window/room_table.h"

#include "planner/output/machine_output.h"
#include "planner/output/output_buffer.h"
#include "planner/output/plan_steps.h"

#include <string>

namespace skarvel::planner {

std::optional<QString> RoomTableCsv(const PlanInput& input, const Solution& solution)
{
    const std::optional<PlanSteps> steps = RoomSteps(input, solution);
    if (!steps)
        return std::nullopt;
    std::string text;
    {
        OutputBuffer out([&text](std::string_view piece) { text.append(piece); });
        WriteCsv(*steps, out);
    }
    return QString::fromStdString(text);
}

} // namespace skarvel::planner
