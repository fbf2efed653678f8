#pragma once

#include "planner/model/field.h"
#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <QString>

#include <string_view>
#include <utility>
#include <vector>

// Between the parts library and the form: what the form's fields hold once a
// part is chosen, the same values as the command's --panel, --lens, --lamp
// and --fresnel apply.
namespace skarvel::planner {

// Whether an option of a parts file is one the form takes, and its value one
// the command reads.
OptionCheck CheckFormOption(std::string_view option, std::string_view value);

// The fields' texts in the order the part gives them: what its surfaces
// trace to, then its own values. A length without its unit is in
// centimetres, as the command reads it, whatever unit the window shows.
std::vector<std::pair<Field, QString>> FormTextsOf(const Part& part);

} // namespace skarvel::planner
