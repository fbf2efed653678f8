#pragma once

#include "planner/model/plan.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The keys of the JSON and CSV output: one table, so that both formats and
// the manual name the same values with the same units.
namespace skarvel::planner {

// Mirrors are an array in JSON and the columns mirror_N_… in CSV, beside
// the solution's own.
enum class Group : unsigned char {
    Solution,
    Lens,
    Room,
    Pixel,
    Seating,
    Focus,
    Light,
    Illumination,
    Mirrors,
    Cooling,
    Coverage,
    Tilt
};
inline constexpr std::size_t GroupCount = static_cast<std::size_t>(Group::Tilt) + 1;

struct OutputKey {
    Group group;
    std::string_view key;
    // The unit as the manual states it; a key of unit "0 or 1" is a yes or
    // no, true or false in JSON.
    std::string_view unit;
    std::optional<double> (*value)(const Solution&);
};

std::span<const OutputKey> OutputKeys();

// A mirror's key in its JSON object ("width_cm") and the CSV column's prefix
// ("mirror_1_"), which together make the key of the table.
struct MirrorKey {
    std::string_view key;
    double MirrorSize::*member;
};
std::span<const MirrorKey> MirrorKeys();

// The JSON name of a group; empty for the solution's own keys.
std::string_view GroupName(Group group);

} // namespace skarvel::planner
