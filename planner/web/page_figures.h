#pragma once

#include "planner/model/plan.h"
#include "planner/output/room_sheet.h"
#include "planner/output/unit_choice.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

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

// A sentence for the page to put together: its source in its context, and
// the numbers (ASCII, with their units) for %1, %2, ...
nlohmann::json Sentence(const char* context, const char* source, const std::vector<std::string>& numbers);

// A length as the window writes a figure that is read rather than measured
// off: three significant digits at least, two decimals fewer than the unit's
// at least, with a no-break space and the unit's symbol.
std::string RoundedText(double centimetres, const UnitRow& unit);

// The room's table's column names as source texts in the "Planner" context,
// by SheetColumn: the names of the figures in the desktop's table.
extern const std::array<const char*, SheetColumnCount> SheetColumnSources;

} // namespace skarvel::planner::web
