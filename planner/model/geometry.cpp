#include "planner/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skarvel::planner {
namespace {

int Rank(Quantity quantity)
{
    return static_cast<int>(quantity);
}

// The pairs without f: the given values are kept as they are. f = gb/(g + b)
// written so that rounding never puts it beyond the shorter distance.
Geometry WithoutFocalLength(double g, double b, double sum, double magnification)
{
    const double shorter = std::min(g, b);
    return {shorter / (1.0 + shorter / std::max(g, b)), g, b, sum, magnification};
}

Geometries One(Geometry geometry)
{
    return {{geometry, Geometry{}}, 1};
}

// f and L: g and b are the roots of t² − Lt + fL = 0 (from 1/f = 1/g + 1/b
// with g + b = L), t = (L ± √(L² − 4fL))/2. The root is taken as √L·√(L − 4f),
// which cannot overflow where L² would; the larger root is halved before the
// sum when L is large (no overflow) and after it when L is small (halving a
// subnormal would lose its last bit). The smaller root follows from the
// larger one as fb/(b − f) = f + f·f/(b − f), free of the cancellation of
// (L − √…)/2 and, as f plus a positive part, never below f.
Geometries FromFocalLengthAndPanelScreen(double f, double sum)
{
    const double root = std::sqrt(sum) * std::sqrt(sum - 4.0 * f);
    const double far = sum > 1.0 ? sum / 2.0 + root / 2.0 : (sum + root) / 2.0;
    const double near = f + f * (f / (far - f));
    if (root == 0.0)
        return One({f, near, far, sum, 1.0});
    return {{Geometry{f, near, far, sum, far / near}, Geometry{f, far, near, sum, near / far}}, 2};
}

} // namespace

Geometries SolveGeometry(Known first, Known second)
{
    if (Rank(first.quantity) > Rank(second.quantity))
        std::swap(first, second);
    const double x = first.value;
    const double y = second.value;
    switch (Rank(first.quantity) * 5 + Rank(second.quantity)) {
    case 0 * 5 + 1: { // f, g
        // b = fg/(g − f) as f plus a positive part, so that b never rounds below f.
        const double beyond = y - x;
        const double b = x + x * (x / beyond);
        return One({x, y, b, y + b, x / beyond});
    }
    case 0 * 5 + 2: { // f, b: g = fb/(b − f), V = b/g = (b − f)/f
        const double beyond = y - x;
        const double g = x + x * (x / beyond);
        return One({x, g, y, g + y, beyond / x});
    }
    case 0 * 5 + 3: // f, L
        return FromFocalLengthAndPanelScreen(x, y);
    case 0 * 5 + 4: { // f, V: g = f(1 + 1/V), b = f(1 + V)
        const double g = x + x / y;
        const double b = x + x * y;
        return One({x, g, b, g + b, y});
    }
    case 1 * 5 + 2: // g, b
        return One(WithoutFocalLength(x, y, x + y, y / x));
    case 1 * 5 + 3: { // g, L
        const double b = y - x;
        return One(WithoutFocalLength(x, b, y, b / x));
    }
    case 1 * 5 + 4: { // g, V
        const double b = x * y;
        return One(WithoutFocalLength(x, b, x + b, y));
    }
    case 2 * 5 + 3: { // b, L
        const double g = y - x;
        return One(WithoutFocalLength(g, x, y, x / g));
    }
    case 2 * 5 + 4: { // b, V
        const double g = x / y;
        return One(WithoutFocalLength(g, x, g + x, y));
    }
    case 3 * 5 + 4: { // L, V: g = L/(1 + V), b = Vg, never L·V, which may overflow where b does not
        const double g = x / (1.0 + y);
        return One(WithoutFocalLength(g, y * g, x, y));
    }
    }
    return {};
}

} // namespace skarvel::planner
