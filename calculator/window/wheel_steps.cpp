/*
 * Sums wheel angles and hands out whole steps, keeping the remainder.
 */
#include "calculator/window/wheel_steps.h"

namespace skarvel {

namespace {
constexpr int UnitsPerStep = 120;
} // namespace

int WheelSteps::Add(int angleDelta)
{
    if ((angleDelta > 0 && pending_ < 0) || (angleDelta < 0 && pending_ > 0))
        pending_ = 0;
    pending_ += angleDelta;
    const int steps = pending_ / UnitsPerStep;
    // 80 and 80 give 0, then 1 with 40 left.
    pending_ -= steps * UnitsPerStep;
    return steps;
}

} // namespace skarvel
