#pragma once

#include "planner/model/condenser.h"
#include "planner/words/translate_noop.h"

#include <array>
#include <cstddef>

// The lamp's kinds as the form offers them ("PlannerForm" context): the
// window's choice and the web page's take their names and what the choice
// says from here; the plan keeps the command's word for the kind chosen.
namespace skarvel::planner {

struct LampKindName {
    LampKind kind;
    const char* name;
};

inline constexpr std::array<LampKindName, LampKindCount> LampKindNames = {{
    {LampKind::Arc, QT_TRANSLATE_NOOP("PlannerForm", "Arc lamp")},
    {LampKind::FlatLed, QT_TRANSLATE_NOOP("PlannerForm", "Flat LED")},
}};

static_assert(
    [] {
        for (std::size_t index = 0; index < LampKindCount; ++index) {
            if (static_cast<std::size_t>(LampKindNames[index].kind) != index)
                return false;
        }
        return true;
    }(),
    "LampKindNames holds one row per lamp kind, in the order of LampKind");

inline constexpr const char* LampKindChoiceDescription = QT_TRANSLATE_NOOP(
    "PlannerForm", "An arc lamp, whose light falls off as cos³ to the corners, or a flat LED, as cos⁴");

} // namespace skarvel::planner
