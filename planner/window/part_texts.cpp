/*
 * Passes option checks on unchanged and turns a part's field texts from UTF-8 into QString, in the
 * order they come and leaving none out.
 */
#include "planner/window/part_texts.h"

#include "planner/parts/part_fields.h"

namespace skarvel::planner {

OptionCheck CheckFormOption(std::string_view option, std::string_view value)
{
    return CheckFieldOption(option, value);
}

std::vector<std::pair<Field, QString>> FormTextsOf(const Part& part)
{
    std::vector<std::pair<Field, QString>> texts;
    for (const auto& [field, text] : FieldTextsOf(part))
        texts.emplace_back(field, QString::fromStdString(text));
    return texts;
}

} // namespace skarvel::planner
