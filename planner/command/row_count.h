#pragma once

#include <cstddef>
#include <optional>

namespace skarvel::planner {

// The number of rows from, from + step, ... up to to, or none when the span
// runs backwards, the step is not positive, a number is not finite, or there
// would be more than maxRows rows. Counted in double and checked against
// maxRows before it becomes an integer, so that no user's numbers can ask for
// an unbounded table.
std::optional<std::size_t> RowCount(double from, double to, double step, std::size_t maxRows);

} // namespace skarvel::planner
