#pragma once

#include "planner/model/plan.h"

#include <optional>
#include <span>
#include <string_view>

// The keys of the JSON and CSV output: one table, so that both formats and
// the manual name the same values with the same units.
namespace skarvel::planner {

enum class Group : unsigned char { Solution, Lens, Room, Pixel, Seating, Focus, Light };

struct OutputKey {
    Group group;
    std::string_view key;
    // The unit as the manual states it.
    std::string_view unit;
    std::optional<double> (*value)(const Solution&);
};

std::span<const OutputKey> OutputKeys();

// The JSON name of a group; empty for the solution's own keys.
std::string_view GroupName(Group group);

} // namespace skarvel::planner
