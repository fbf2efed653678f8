#include "planner/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skarvel::planner {
namespace {

// The order in which pairs are written below: f, g, b, L, V.
int Rank(Field field)
{
    switch (field) {
    case Field::FocalLength:
        return 0;
    case Field::PanelLens:
        return 1;
    case Field::LensScreen:
        return 2;
    case Field::PanelScreen:
        return 3;
    default:
        return 4;
    }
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

} // namespace

Geometries SolveGeometry(Known first, Known second)
{
    if (Rank(first.field) > Rank(second.field))
        std::swap(first, second);
    const double x = first.value;
    const double y = second.value;
    switch (Rank(first.field) * 5 + Rank(second.field)) {
    case 0 * 5 + 1: { // f, g
        // b = fg/(g - f) as f plus a positive part, so that b never rounds below f.
        const double beyond = y - x;
        const double b = x + x * (x / beyond);
        return One({x, y, b, y + b, x / beyond});
    }
    case 0 * 5 + 2: { // f, b
        const double beyond = y - x;
        const double g = x + x * (x / beyond);
        return One({x, g, y, g + y, beyond / x});
    }
    case 0 * 5 + 3: { // f, L: g² − Lg + fL = 0, the roots g and b
        const double root = std::sqrt(y * (y - 4.0 * x));
        const double far = (y + root) / 2.0;
        // g = fb/(b - f), free of the cancellation of (L - root)/2 and, as f plus a
        // positive part, never rounded below f however far L lies beyond 4f.
        const double near = x + x * (x / (far - x));
        if (root == 0.0)
            return One({x, near, far, y, 1.0});
        return {{Geometry{x, near, far, y, far / near}, Geometry{x, far, near, y, near / far}}, 2};
    }
    case 0 * 5 + 4: { // f, V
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
    default: // L, V
        return One(WithoutFocalLength(x / (1.0 + y), x * y / (1.0 + y), x, y));
    }
}

} // namespace skarvel::planner
