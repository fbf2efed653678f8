#pragma once

namespace skarvel::planner {

// The planner's reporter for the delivery boundary: the error on standard
// error and in a box, the program going on. Call only inside a catch block.
void ReportPlannerException();

} // namespace skarvel::planner
