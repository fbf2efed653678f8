#pragma once

#include "planner/output/output_buffer.h"
#include "planner/output/plan_steps.h"

namespace skarvel::planner {

// Writes every step of a plan that has a solution at every step as one
// JSON object or as RFC 4180 CSV with a header row; numbers as the shortest
// decimals that read back exactly. Both stop at the first failed write.
void WriteJson(const PlanSteps& steps, OutputBuffer& out);
void WriteCsv(const PlanSteps& steps, OutputBuffer& out);

} // namespace skarvel::planner
