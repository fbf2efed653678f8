#pragma once

#include "planner/model/field.h"
#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Between the parts library and a form's fields: what the fields hold once a
// part is chosen, the same values as the command's --panel, --lens, --lamp
// and --fresnel apply. The window and the web page share it.
namespace skarvel::planner {

// Whether an option of a parts file is one a form takes, and its value one
// the command reads.
OptionCheck CheckFieldOption(std::string_view option, std::string_view value);

// The fields' texts in the order the part gives them: what its surfaces
// trace to, then its own values. A length without its unit is in
// centimetres, as the command reads it, whatever unit the form shows; a
// share is in per cent, as a form shows it.
std::vector<std::pair<Field, std::string>> FieldTextsOf(const Part& part);

} // namespace skarvel::planner
