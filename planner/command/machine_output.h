#pragma once

#include "planner/command/command_line.h"
#include "planner/command/output_buffer.h"

namespace skarvel::planner {

// Writes every step of a request that has a solution at every step as one
// JSON object or as RFC 4180 CSV with a header row; numbers as the shortest
// decimals that read back exactly. Both stop at the first failed write.
void WriteJson(const Request& request, OutputBuffer& out);
void WriteCsv(const Request& request, OutputBuffer& out);

} // namespace skarvel::planner
