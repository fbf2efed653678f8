#pragma once

#include "planner/window/plan_session.h"

#include <QByteArray>

#include <optional>

namespace skarvel::planner {

// The room's table for people (PeopleTableCsv) in the session's language and
// unit, the screen stepping by `step` centimetres: none without a room or a
// solution.
std::optional<QByteArray> RoomTableCsv(const PlanSession& session, double step);

} // namespace skarvel::planner
