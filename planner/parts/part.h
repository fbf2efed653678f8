#pragma once

#include "planner/model/lens.h"
#include "planner/model/prescription.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A part of the library: a panel, lens, lamp or Fresnel with a name, where
// its numbers come from, and its values as the command's options take them.
namespace skarvel::planner {

enum class PartKind : unsigned char { Panel, Lens, Lamp, Fresnel };
inline constexpr std::size_t PartKindCount = static_cast<std::size_t>(PartKind::Fresnel) + 1;

// A kind's name in a parts file, and the command's option that applies a
// part of that kind ("--lens NAME").
inline constexpr std::array<std::string_view, PartKindCount> PartKindNames = {"panel", "lens", "lamp",
                                                                              "fresnel"};

enum class PartSource : unsigned char { Typical, Assumed, DataSheet };
inline constexpr std::size_t PartSourceCount = static_cast<std::size_t>(PartSource::DataSheet) + 1;

// As a parts file writes them.
inline constexpr std::array<std::string_view, PartSourceCount> PartSourceNames = {
    "typical of this class", "assumed", "maker's data sheet"};

constexpr std::string_view NameOf(PartKind kind)
{
    return PartKindNames[static_cast<std::size_t>(kind)];
}

constexpr std::string_view NameOf(PartSource source)
{
    return PartSourceNames[static_cast<std::size_t>(source)];
}

// One value of a part: the option without dashes and its text as typed.
struct PartValue {
    std::string option;
    std::string value;
    // Where it stands in its file, counted from 1.
    std::size_t line = 0;
};

struct Part {
    PartKind kind = PartKind::Panel;
    std::string name;
    PartSource source = PartSource::Typical;
    std::vector<PartValue> values;
    // A lens's prescription, from the panel's side; empty for a lens given
    // by its values alone and for every other kind.
    std::vector<Surface> surfaces;
    // What the surfaces trace to, in centimetres; there exactly when the
    // surfaces are.
    std::optional<Lens> lens;
    // The line of the part's heading in its file.
    std::size_t line = 0;
};

} // namespace skarvel::planner
