#pragma once

#include "planner/model/plan.h"
#include "planner/window/result_table.h"

#include <QString>

#include <vector>

// The light engine's lines in the results: its figures, and for a figure
// left out why, in the words of the command's text output.
namespace skarvel::planner {

struct LightEngineLine {
    // The figure's name; empty for a remark, which takes the whole line.
    QString label;
    QString text;
    // The value's object name, which tests and screen readers look up.
    const char* objectName = "lightEngineNote";
};

// None when the solution has no light engine.
std::vector<LightEngineLine> LightEngineLines(const Solution& solution, LampKind lampKind,
                                              const ResultFormat& format);

} // namespace skarvel::planner
