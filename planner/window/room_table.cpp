#include "planner/window/room_table.h"

#include "planner/command/command_line.h"
#include "planner/command/machine_output.h"
#include "planner/command/output_buffer.h"
#include "planner/command/row_count.h"

#include <algorithm>
#include <string>

namespace skarvel::planner {
namespace {

constexpr double MaxSteps = 1000.0;
constexpr std::size_t MaxRows = 1001;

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
    Sweep sweep;
    sweep.field = Field::LensScreen;
    sweep.from = room.nearLensScreen;
    sweep.to = room.farLensScreen;
    sweep.step = std::max(1.0, (sweep.to - sweep.from) / MaxSteps);
    // None for a room typed backwards, which the model refuses too.
    const std::optional<std::size_t> rows = RowCount(sweep.from, sweep.to, sweep.step, MaxRows);
    if (!rows)
        return std::nullopt;
    sweep.rows = *rows;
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
