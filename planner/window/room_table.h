#pragma once

#include "planner/model/plan.h"

#include <QString>

#include <optional>

namespace skarvel::planner {

// The plan with its lens kept and the screen stepped through the room, one
// centimetre at a time (at most a thousand and one steps): none without a
// room or a solution.
std::optional<QString> RoomTableCsv(const PlanInput& input, const Solution& solution);

} // namespace skarvel::planner
