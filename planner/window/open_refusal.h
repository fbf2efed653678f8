#pragma once

#include "planner/window/plan_file.h"

#include <QString>

namespace skarvel::planner {

// Why the file read cannot be opened as a plan, in words naming the file;
// empty when it holds a plan.
QString OpenRefusal(const QString& name, const PlanFileRead& file);

} // namespace skarvel::planner
