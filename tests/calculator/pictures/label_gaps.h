#pragma once

#include "tests/calculator/pictures/pixel_checks.h"

#include "core/projection.h"

#include <QRect>

#include <array>

namespace skarvel::test {

// Where each result label may stand in the format diagram: the blank room
// of its dimension's gap (the height gaps reach to the window's edge).
struct LabelGap {
    ResultLabel label;
    QRect room;
};

inline const std::array<LabelGap, 6> LabelGaps{{
    {ResultLabel::Width16x9, Box(171, 17, 262, 43)},      // 16:9 width line's gap
    {ResultLabel::Height16x9, Box(424, 86, 499, 158)},    // 16:9 height line's gap
    {ResultLabel::Diagonal16x9, Box(182, 111, 420, 143)}, // 16:9 diagonal's gap
    {ResultLabel::Width4x3, Box(193, 456, 280, 482)},     // 4:3 width line's gap
    {ResultLabel::Height4x3, Box(421, 299, 499, 357)},    // 4:3 height line's gap
    {ResultLabel::Diagonal4x3, Box(184, 303, 417, 366)},  // 4:3 diagonal's gap
}};

} // namespace skarvel::test
