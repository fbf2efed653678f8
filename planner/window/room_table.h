#pragma once

#include "planner/model/plan.h"

#include <QString>

#include <optional>

namespace skarvel::planner {

// The room's table (RoomSteps) as CSV, as the command writes it: none without
// a room or a solution.
std::optional<QString> RoomTableCsv(const PlanInput& input, const Solution& solution);

} // namespace skarvel::planner
