/*
 * Draws hard-edged shapes without blending into an ARGB image. The shapes end in Set, which uses
 * the current ink, so the ink must be chosen before drawing. Plain, dashed and heavy lines share
 * Walk and differ only in what they plot at a step, while frames and convex polygons are built
 * from Fill, whose corners are inclusive.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace skarvel::drawing {

Canvas::Canvas(int width, int height, QColor background) : image_(width, height, QImage::Format_ARGB32)
{
    image_.fill(background);
}

void Canvas::Set(int x, int y)
{
    // The shapes rely on this test for clipping and may run past the edges.
    if (image_.rect().contains(x, y)) {
        image_.setPixelColor(x, y, ink_);
    }
}

void Canvas::Fill(int x0, int y0, int x1, int y1)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
            Set(x, y);
        }
    }
}

void Canvas::Frame(int x0, int y0, int x1, int y1, int width)
{
    // The four bands grow inwards: with y1 = 9 and width 2 the bottom one covers rows 8 and 9.
    Fill(x0, y0, x1, y0 + width - 1);
    Fill(x0, y1 - width + 1, x1, y1);
    Fill(x0, y0, x0 + width - 1, y1);
    Fill(x1 - width + 1, y0, x1, y1);
}

// Visits the pixels of the Bresenham line from `from` to `to` in order,
// passing each pixel and its step number.
template <class Plot> void Canvas::Walk(QPoint from, QPoint to, Plot plot)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    // From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the pixels visited are (0,0), (1,0),
    // (2,1) and (3,1).
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    for (int step = 0;; ++step) {
        plot(x, y, step);
        if (x == to.x() && y == to.y()) {
            return;
        }
        // Both tests use this value from before either step, so one pass can move diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Canvas::Line(QPoint from, QPoint to)
{
    Walk(from, to, [this](int x, int y, int) { Set(x, y); });
}

void Canvas::DashedLine(QPoint from, QPoint to, int dash, int gap)
{
    Walk(from, to, [&](int x, int y, int step) {
        // With dash 4 and gap 2, steps 0 to 3 are drawn and 4 and 5 skipped; dash + gap must not
        // be zero.
        if (step % (dash + gap) < dash) {
            Set(x, y);
        }
    });
}

void Canvas::HeavyLine(QPoint from, QPoint to, int pen)
{
    // The pen square hangs right and down from the path, so the stroke is not centred on it.
    Walk(from, to, [&](int x, int y, int) { Fill(x, y, x + pen - 1, y + pen - 1); });
}

void Canvas::OpenArrowhead(QPoint tip, QPoint towards, double legLength, double halfAngleDegrees)
{
    const double direction = std::atan2(towards.y() - tip.y(), towards.x() - tip.x());
    const double half = halfAngleDegrees * std::numbers::pi / 180.0;
    for (const double angle : {direction - half, direction + half}) {
        const QPoint end(static_cast<int>(std::lround(tip.x() + legLength * std::cos(angle))),
                         static_cast<int>(std::lround(tip.y() + legLength * std::sin(angle))));
        Line(tip, end);
    }
}

void Canvas::FillConvex(std::initializer_list<QPointF> corners)
{
    const std::vector<QPointF> points(corners);
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    // Keeps a rounding error from losing a border pixel: without it, 8.0000000001 would round up
    // to 9.
    constexpr double kSlack = 1e-9;
    for (int y = static_cast<int>(std::ceil(low->y() - kSlack)); y <= std::floor(high->y() + kSlack); ++y) {
        double left = 1e9;
        double right = -1e9;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF a = points[i];
            const QPointF b = points[(i + 1) % points.size()];
            if (y < std::min(a.y(), b.y()) - kSlack || y > std::max(a.y(), b.y()) + kSlack) {
                continue;
            }
            // A level edge gives its whole extent; the division below would be by zero.
            if (a.y() == b.y()) {
                left = std::min({left, a.x(), b.x()});
                right = std::max({right, a.x(), b.x()});
                continue;
            }
            // For corners (1,12), (30,0), (30,9), row 9 meets the first edge at 1 + 29 * 3 / 12 =
            // 8.25, so pixels 9 to 30 are filled.
            const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        Fill(static_cast<int>(std::ceil(left - kSlack)), y, static_cast<int>(std::floor(right + kSlack)), y);
    }
}

} // namespace skarvel::drawing
