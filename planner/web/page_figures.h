#pragma once

#include "planner/model/plan.h"
#include "planner/output/room_sheet.h"
#include "planner/output/unit_choice.h"

#include <nlohmann/json.hpp>

#include <array>

// The results the page lists beside the set-up's fields, named as the
// desktop's command and window name them, and the room's table's columns.
namespace skarvel::planner::web {

// The figures of a solution the model gives, each as {"key": the command's
// JSON key, "context" and "label": its name's source text, "text": its
// number as the desktop writes it, "unit": what follows the number, "value":
// the number inside}, and the mirrors' sizes and remarks as sentences
// ("notes": messages in the "Planner" context). Whether the screen stands in
// the room is a figure of words: its "message" in place of a number.
nlohmann::json FiguresJson(const PlanInput& input, const Solution& solution, UnitChoice unit);

// The room's table's column names as source texts in the "Planner" context,
// by SheetColumn: the names of the figures in the desktop's table.
extern const std::array<const char*, SheetColumnCount> SheetColumnSources;

} // namespace skarvel::planner::web
