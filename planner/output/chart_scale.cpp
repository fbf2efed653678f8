#include "planner/output/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {
namespace {

constexpr double StepsWanted = 5.0;
// A double carries about 16 digits: a billionth of the values leaves the
// ticks seven digits of room to advance.
constexpr double LeastRelativeWidth = 1e-9;
// Below this the least width would reach the subnormal numbers.
constexpr double LeastWidth = 1e-290;
// Round ends add at most two steps to the five wanted.
constexpr double MaxSteps = 20.0;

} // namespace

double RoundStep(double span)
{
    const double raw = span / StepsWanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= raw)
            return multiple * power;
    return 10.0 * power;
}

std::optional<AxisScale> ScaleAxis(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        return std::nullopt;
    const double leastWidth =
        std::max(std::max(std::abs(low), std::abs(high)) * LeastRelativeWidth, LeastWidth);
    if (high - low < leastWidth) {
        const double middle = low / 2.0 + high / 2.0;
        low = middle - leastWidth / 2.0;
        high = middle + leastWidth / 2.0;
    }
    const double step = RoundStep(high - low);
    if (!std::isfinite(step) || !(step > 0.0))
        return std::nullopt;
    const double from = std::floor(low / step) * step;
    const double to = std::ceil(high / step) * step;
    // The tick loop adds the step until it passes the end: it must advance
    // from either end and reach the other in a few steps.
    if (!std::isfinite(from) || !std::isfinite(to) || !(from + step > from) || !(to - step < to) ||
        !((to - from) / step <= MaxSteps))
        return std::nullopt;
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, 6);
    return AxisScale{from, to, step, decimals};
}

ScreenSpan ChartScreenSpan(double focalLength, double lensScreen, std::optional<Room> room, double unit)
{
    constexpr double Margin = 0.1;
    const double f = focalLength;
    double nearest = lensScreen;
    double farthest = lensScreen;
    if (room) {
        nearest = std::min(nearest, room->nearLensScreen);
        farthest = std::max(farthest, room->farLensScreen);
    }
    const double margin = Margin * farthest;
    const double plainFrom = std::max(nearest - margin, f + (nearest - f) / 2.0);
    const double plainTo = farthest + margin;
    const double step = RoundStep((plainTo - plainFrom) / unit) * unit;
    const double roundFrom = std::floor(plainFrom / step) * step;
    return {roundFrom > f ? roundFrom : plainFrom, std::ceil(plainTo / step) * step};
}

} // namespace skarvel::planner
