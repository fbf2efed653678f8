#include "planner/output/sweep.h"

#include <cmath>

namespace skarvel::planner {

std::optional<Sweep> SweepOver(Field field, double from, double to, double step, std::size_t maxRows)
{
    if (!(step > 0.0) || !(from <= to))
        return std::nullopt;
    // A little slack so that 250..500:10 ends at 500 in spite of rounding.
    const double steps = std::floor((to - from) / step * (1.0 + 1e-12));
    // Also false for NaN and infinity.
    if (!(steps < static_cast<double>(maxRows)))
        return std::nullopt;
    return Sweep{field, from, to, step, static_cast<std::size_t>(steps) + 1};
}

} // namespace skarvel::planner
