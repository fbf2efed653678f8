#pragma once

#include "planner/parts/parts_file.h"

#include <string_view>

// A stand-in for the command's reading of options: two options, and the value
// "bad" that neither reads.
namespace skarvel::test {

inline planner::OptionCheck CheckTwoOptions(std::string_view option, std::string_view value)
{
    if (option != "panel-diagonal" && option != "f-number")
        return planner::OptionCheck::Unknown;
    return value == "bad" ? planner::OptionCheck::BadValue : planner::OptionCheck::Known;
}

} // namespace skarvel::test
