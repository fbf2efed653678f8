#pragma once

#include "planner/model/plan.h"
#include "planner/parts/part.h"

#include <string>
#include <string_view>

// A part made of a plan's values, as "Save as part…" keeps it: the window
// and the web page share it.
namespace skarvel::planner {

// The plan's values of the kind as a part of that name, whose numbers the
// user gives (PartSource::Assumed): a panel's diagonal, aspect and
// resolution; a lens's focal length (the shown solution's), f-number and
// data; a lamp's lumens, size, kind and power; the Fresnel beside the lamp
// and its size.
Part PartOfPlan(PartKind kind, const std::string& name, const PlanInput& input, const Solution* solution);

// A typed name as a part's name, one line of a parts file: other control
// characters become blanks, runs of blanks one, and the blanks around it go.
std::string NameOfPart(std::string_view typed);

} // namespace skarvel::planner
