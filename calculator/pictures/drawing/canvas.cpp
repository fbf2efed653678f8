/*
 * Turns shapes given in design pixels into ink on an image. Each public drawing call converts its
 * points and widths with ImageCoordinate and ImageWidth, and the pixels are then set through
 * FillImage, which clips them to the image. Slanted strokes reach it through ImageLine and Walk,
 * polygons as one horizontal span per image row. The ink is read as pixels are set, so SetInk
 * affects only later calls.
 */
#include "calculator/pictures/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace skarvel::drawing {

// The size uses the parameter rather than scale_, because image_ is declared first and so
// initialised first.
Canvas::Canvas(int width, int height, QColor background, double scale)
    : image_(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
             QImage::Format_ARGB32),
      scale_(scale)
{
    // A new QImage has undefined pixels until it is filled.
    image_.fill(background);
}

int Canvas::ImageCoordinate(double design) const
{
    return static_cast<int>(std::lround(design * scale_));
}

int Canvas::ImageWidth(int designWidth) const
{
    return std::max(1, static_cast<int>(std::lround(designWidth * scale_)));
}

QPoint Canvas::ImagePoint(QPoint design) const
{
    return {ImageCoordinate(design.x()), ImageCoordinate(design.y())};
}

QRect Canvas::ImageBox(QRect designBox) const
{
    // The size is rounded apart from the position. At scale 1.5 a 1-pixel box at x = 1 covers 2..3
    // and one at x = 2 covers 3..4; rounding both edges instead would give widths 1 and 2.
    return {ImagePoint(designBox.topLeft()),
            QSize(ImageWidth(designBox.width()), ImageWidth(designBox.height()))};
}

void Canvas::FillImage(int x0, int y0, int x1, int y1)
{
    // A box wholly outside the image becomes empty, so neither loop runs.
    const QRect box =
        QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)))
            .intersected(image_.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            image_.setPixelColor(x, y, ink_);
        }
    }
}

void Canvas::Fill(int x0, int y0, int x1, int y1)
{
    const QRect box = ImageBox(
        QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))));
    FillImage(box.left(), box.top(), box.right(), box.bottom());
}

void Canvas::Frame(int x0, int y0, int x1, int y1, int width)
{
    Fill(x0, y0, x1, y0 + width - 1);
    Fill(x0, y1 - width + 1, x1, y1);
    Fill(x0, y0, x0 + width - 1, y1);
    Fill(x1 - width + 1, y0, x1, y1);
}

// Visits the pixels of the Bresenham line from `from` to `to` in order,
// passing each pixel and its step number.
template <class Plot> void Canvas::Walk(QPoint from, QPoint to, Plot plot)
{
    // dy is kept negative, so one error term serves both axes. From (0, 0) to (3, 1) the error
    // starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    for (int step = 0;; ++step) {
        plot(x, y, step);
        // Tested after plotting, so a line of zero length still sets one pixel.
        if (x == to.x() && y == to.y()) {
            return;
        }
        // Both tests need the error from before either step; when both pass, the move is diagonal.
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

void Canvas::ImageLine(QPoint from, QPoint to, int pen, int dash, int gap)
{
    Walk(from, to, [&](int x, int y, int step) {
        // A dash of 0 means solid, and testing it first avoids a remainder by zero when the gap is
        // 0 too.
        if (dash == 0 || step % (dash + gap) < dash) {
            FillImage(x, y, x + pen - 1, y + pen - 1);
        }
    });
}

void Canvas::Line(QPoint from, QPoint to)
{
    ImageLine(ImagePoint(from), ImagePoint(to), ImageWidth(1));
}

void Canvas::DashedLine(QPoint from, QPoint to, int dash, int gap)
{
    ImageLine(ImagePoint(from), ImagePoint(to), ImageWidth(1), ImageWidth(dash), ImageWidth(gap));
}

void Canvas::HeavyLine(QPoint from, QPoint to, int pen)
{
    ImageLine(ImagePoint(from), ImagePoint(to), ImageWidth(pen));
}

void Canvas::OpenArrowhead(QPoint tip, QPoint towards, double legLength, double halfAngleDegrees)
{
    const double direction = std::atan2(towards.y() - tip.y(), towards.x() - tip.x());
    const double half = halfAngleDegrees * std::numbers::pi / 180.0;
    for (const double angle : {direction - half, direction + half}) {
        // The leg's end is placed at the image's own resolution.
        const QPoint end(ImageCoordinate(tip.x() + legLength * std::cos(angle)),
                         ImageCoordinate(tip.y() + legLength * std::sin(angle)));
        ImageLine(ImagePoint(tip), end, ImageWidth(1));
    }
}

void Canvas::FillConvex(std::initializer_list<QPointF> corners)
{
    const std::vector<QPointF> points(corners);
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    constexpr double Slack = 1e-9;
    // At a whole scale a design pixel centre at c covers the image pixels
    // s*c to s*c + s - 1; at a fractional one, like every stroke, the
    // ImageWidth(1) pixels from round(s*c). Each image row is cut at the
    // design height of its own centre.
    const double s = scale_;
    // At scale 2 a design coordinate of 3 gives pixels 6..7; at 1.5 it gives 5..6.
    const bool whole = s == std::floor(s);
    const int extra = ImageWidth(1) - 1;
    const auto firstPixel = [&](double design) {
        return whole ? static_cast<int>(std::ceil(s * design - Slack)) : ImageCoordinate(design);
    };
    const auto lastPixel = [&](double design) {
        return (whole ? static_cast<int>(std::floor(s * design + Slack)) : ImageCoordinate(design)) + extra;
    };
    const int firstRow = firstPixel(low->y());
    const int lastRow = lastPixel(high->y());
    for (int row = firstRow; row <= lastRow; ++row) {
        // The clamp keeps outer rows on the polygon: at scale 2 with the top at 3, row 6 has its
        // centre at 2.75 and is cut at 3.
        const double y = std::clamp((row - extra / 2.0) / s, low->y(), high->y());
        double left = 1e9;
        double right = -1e9;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF a = points[i];
            const QPointF b = points[(i + 1) % points.size()];
            if (y < std::min(a.y(), b.y()) - Slack || y > std::max(a.y(), b.y()) + Slack) {
                continue;
            }
            // A level edge adds both its ends, since the interpolation below would divide by zero.
            if (a.y() == b.y()) {
                left = std::min({left, a.x(), b.x()});
                right = std::max({right, a.x(), b.x()});
                continue;
            }
            const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        FillImage(firstPixel(left), row, lastPixel(right), row);
    }
}

} // namespace skarvel::drawing
