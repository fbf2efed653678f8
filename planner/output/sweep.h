#pragma once

#include "planner/model/field.h"

#include <cstddef>
#include <optional>

namespace skarvel::planner {

// A table over one given geometric value: from, from + step, ... up to to.
struct Sweep {
    Field field = Field::LensScreen;
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    std::size_t rows = 0;

    double ValueAt(std::size_t row) const { return from + static_cast<double>(row) * step; }
};

// The sweep from, from + step, ... up to to, or none when the span runs
// backwards, the step is not positive, a number is not finite, or there would
// be more than maxRows rows. The rows are counted in double and checked
// against maxRows before they become an integer, so that no user's numbers
// can ask for an unbounded table.
std::optional<Sweep> SweepOver(Field field, double from, double to, double step, std::size_t maxRows);

} // namespace skarvel::planner
