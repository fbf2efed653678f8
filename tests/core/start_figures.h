#pragma once

#include "core/projection.h"

#include <array>
#include <string>

namespace skarvel::test {

// The figures of the start values (panel 25.4, focal length 31.5, distance
// 335, 4:3) as a freshly started program computes them, indexed as ResultLabel.
inline const std::array<std::string, ResultLabelCount> StartFigures = {
    "244.73 cm", "34.77",     "9.63",      "195.78 cm", "110.13 cm",
    "146.84 cm", "195.78 cm", "224.63 cm", "244.73 cm",
};

} // namespace skarvel::test
