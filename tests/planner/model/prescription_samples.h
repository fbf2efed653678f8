#pragma once

#include "planner/model/prescription.h"

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

// Prescriptions for the tests: known lenses, random ones, and a lens turned
// round.
namespace skarvel::test {

// The same lens with the light coming from the other side: the surfaces in
// reverse order, each radius of opposite sign (its centre now lies the
// other way), and after each the index and thickness that came before it.
inline std::vector<planner::Surface> Reversed(const std::vector<planner::Surface>& surfaces)
{
    std::vector<planner::Surface> reversed;
    for (std::size_t i = surfaces.size(); i-- > 0;) {
        const bool first = i == 0;
        reversed.push_back({-surfaces[i].radius, first ? 0.0 : surfaces[i - 1].thickness,
                            first ? 1.0 : surfaces[i - 1].index});
    }
    return reversed;
}

inline std::vector<planner::Surface> Scaled(std::vector<planner::Surface> surfaces, double factor)
{
    for (planner::Surface& surface : surfaces) {
        surface.radius *= factor;
        surface.thickness *= factor;
    }
    return surfaces;
}

// A biconvex singlet: radii ±100 mm, 10 mm of glass of index 1.5168.
inline std::vector<planner::Surface> Singlet()
{
    return {{100.0, 10.0, 1.5168}, {-100.0, 0.0, 1.0}};
}

// A Cooke-type triplet of f 50 mm, listed from its long-conjugate side.
inline std::vector<planner::Surface> Triplet()
{
    return {{23.713, 4.831, 1.6910}, {7331.288, 5.86, 1.0},   {-24.456, 0.975, 1.6727},
            {21.896, 4.822, 1.0},    {86.759, 3.127, 1.6910}, {-20.4942, 0.0, 1.0}};
}

// Glass and air in turn, 2 to 12 surfaces, radii of 15 to 500 mm either way
// or flat, thicknesses 0.5 to 20 mm, indices 1.45 to 1.95. Some do not
// converge: the caller skips them.
inline std::vector<planner::Surface> RandomPrescription(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t count = 2 + random() % 11;
    std::vector<planner::Surface> surfaces;
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const double magnitude = 15.0 * std::pow(500.0 / 15.0, unit(random));
        const double radius = unit(random) < 0.1 ? 0.0 : (unit(random) < 0.5 ? -magnitude : magnitude);
        const double index = last || i % 2 == 1 ? 1.0 : 1.45 + 0.5 * unit(random);
        surfaces.push_back({radius, last ? 0.0 : 0.5 + 19.5 * unit(random), index});
    }
    return surfaces;
}

} // namespace skarvel::test
