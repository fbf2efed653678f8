#pragma once

#include "planner/model/field.h"
#include "planner/model/plan.h"
#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Between the parts library and the form: what the form's fields hold once a
// part is chosen, the same values as the command's --panel, --lens, --lamp
// and --fresnel apply, and a part made of the plan's values.
namespace skarvel::planner {

// Whether an option of a parts file is one the form takes, and its value one
// the command reads.
OptionCheck CheckFormOption(std::string_view option, std::string_view value);

// The fields' texts in the order the part gives them: what its surfaces
// trace to, then its own values. A length without its unit is in
// centimetres, as the command reads it, whatever unit the window shows.
std::vector<std::pair<Field, QString>> FormTextsOf(const Part& part);

// The plan's values of the kind as a part of that name, whose numbers the
// user gives (PartSource::Assumed): a panel's diagonal, aspect and
// resolution; a lens's focal length (the shown solution's), f-number and
// data; a lamp's lumens, size, kind and power; the Fresnel beside the lamp
// and its size.
Part PartOfPlan(PartKind kind, const std::string& name, const PlanInput& input, const Solution* solution);

} // namespace skarvel::planner
