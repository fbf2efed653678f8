#include "planner/window/room_table.h"

#include "planner/command/command_line.h"
#include "planner/command/machine_output.h"
#include "planner/command/output_buffer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace skarvel::planner {
namespace {

constexpr double MaxSteps = 1000.0;

} // namespace

std::optional<QString> RoomTableCsv(const PlanInput& input, const Solution& solution)
{
    if (!input.room)
        return std::nullopt;
    Request request;
    request.format = Format::Csv;
    request.input = input;
    request.input.given = {};
    request.input.Give(Field::FocalLength, solution.focalLength);
    const Room room = *input.room;
    const double span = room.farLensScreen - room.nearLensScreen;
    Sweep sweep;
    sweep.field = Field::LensScreen;
    sweep.from = room.nearLensScreen;
    sweep.to = room.farLensScreen;
    sweep.step = std::max(1.0, span / MaxSteps);
    sweep.rows = static_cast<std::size_t>(std::floor(span / sweep.step * (1.0 + 1e-12))) + 1;
    request.sweep = sweep;
    request.input.Give(Field::LensScreen, sweep.from);
    // Every step must have a solution; the room's ends lying beyond the
    // focal length, as the solved plan shows, make sure of that.
    if (!Solve(request.input).Solved())
        return std::nullopt;
    std::string text;
    {
        OutputBuffer out([&text](std::string_view piece) { text.append(piece); });
        WriteCsv(request, out);
    }
    return QString::fromStdString(text);
}

} // namespace skarvel::planner
