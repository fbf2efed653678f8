#pragma once

#include <string>
#include <string_view>

// What the web page asks of the planner, as JSON in and out, so that the page
// holds no optics, no number reading and no plan format of its own.
//
// A page state is {"texts": {key: text}, "givens": [key, key], "unit": "cm",
// "panel_unit": "cm", "solution": 0}: the fields' texts as typed, by the
// field table's keys; lengths without a unit are in "unit" ("panel_unit" for
// the panel diagonal), shares in per cent, as the window shows them.
namespace skarvel::planner::web {

// The field table: every quantity with its key, option, kind, group, whether
// it is geometric, its words and its first text; the groups, the units and
// the figures of the results; the window's About and help, line by line
// ({"block", "text", "argument": what its %1 stands for}), and the version.
std::string FieldTableJson();

// Solves a page state; "touched" names a field just typed into, which then
// becomes given as in the window. Answers the givens, every problem with its
// field and message, and the solutions with each geometric value and figure
// as a number and as the text the window shows.
std::string SolveJson(std::string_view state);

// The room's table for people (RoomSheetCsv) of the page state's chosen
// solution, in the state's unit, with "names": the columns' names in the
// page's language by SheetColumn, and "decimal_comma"; empty without one.
std::string RoomTableCsv(std::string_view state);

// The page state as a plan file, and a plan file as a page state (or, for a
// file that cannot be read, {"error": message}).
std::string PlanFileOf(std::string_view state);
std::string StateOfPlanFile(std::string_view bytes);

// The chart's figures at a lens-to-screen distance, "lens_screen_cm" beside
// the page state, solved by the model with the chosen solution's lens:
// {"lens_screen", "size", "panel_lens"} as the texts the results show, and
// "magnification" when the size is the magnification, and "at": the three in
// centimetres (the magnification as it is); null where there is no real
// picture.
std::string ChartValuesJson(std::string_view state);

// "Save as part…": the plan's values of "part_kind" (a parts file's kind
// name) as a part named "part_name" saved into the parts file "parts_text"
// (empty for none), as the window saves it. Answers {"text": the new file,
// "name": the part's name as kept} or {"error": message}.
std::string SavedPartJson(std::string_view state);

} // namespace skarvel::planner::web
