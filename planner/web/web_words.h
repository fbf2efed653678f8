#pragma once

#include <array>

// The page's own words beyond the desktop's, context "PlannerWeb": a name the
// page looks them up by, and the English source. The rest of its words are
// the planner's shared ones (planner/words).
namespace skarvel::planner::web {

struct PageWord {
    const char* name;
    const char* source;
};
extern const std::array<PageWord, 25> PageWords;

} // namespace skarvel::planner::web
