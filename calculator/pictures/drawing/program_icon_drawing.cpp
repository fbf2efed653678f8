#include "calculator/pictures/drawing/canvas.h"
#include "calculator/pictures/drawing/drawings.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <stdexcept>

namespace skarvel::drawing {

namespace {

// The sixteen colours of the icon: transparent, then fifteen of the classic
// sixteen-colour palette (white is not needed).
const QList<QRgb> IconColours = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
    qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255),
};

const QColor BrightRed(255, 0, 0);

// Three bright red triangles fanning out to the right, like light leaving a
// lens; corners through pixel centres of the 32 x 32 grid.
using Triangle = std::array<QPointF, 3>;
constexpr std::array<Triangle, 3> Triangles{{
    {{{1, 12}, {30, 0}, {30, 9}}},
    {{{1, 16}, {30, 12}, {30, 20}}},
    {{{1, 20}, {30, 23}, {30, 31}}},
}};

// The pixel icon fills every pixel whose centre lies in a triangle, and the
// pixels of its edges. As outlines: each triangle through the pixel centres
// (0.5 in from the pixel edges), widened by half a pixel all round with
// rounded corners.
constexpr double CentreOffset = 0.5;
constexpr double OutlineWidth = 1.0;

QPolygonF Outline(const Triangle& triangle)
{
    QPolygonF outline;
    for (const QPointF corner : triangle) {
        outline << corner + QPointF(CentreOffset, CentreOffset);
    }
    return outline;
}

QImage ToSixteenColours(const QImage& drawn)
{
    QImage indexed(drawn.size(), QImage::Format_Indexed8);
    indexed.setColorTable(IconColours);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            const qsizetype index = qAlpha(pixel) == 0 ? 0 : IconColours.indexOf(pixel);
            if (index < 0) {
                throw std::logic_error("icon pixel outside the sixteen colours");
            }
            indexed.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return indexed;
}

} // namespace

QImage DrawProgramIcon()
{
    Canvas canvas(32, 32, Qt::transparent);
    canvas.SetInk(BrightRed);
    for (const Triangle& triangle : Triangles) {
        canvas.FillConvex({triangle[0], triangle[1], triangle[2]});
        // Its edges too, as in the outlined theme icon: where a tip is thinner
        // than a pixel no pixel centre lies inside it, and the edges join the
        // corner to the rest of the triangle.
        for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
            canvas.Line(triangle[corner].toPoint(), triangle[(corner + 1) % triangle.size()].toPoint());
        }
    }
    return ToSixteenColours(canvas.Image());
}

QImage DrawThemeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(BrightRed, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(BrightRed);
    for (const Triangle& triangle : Triangles) {
        painter.drawPolygon(Outline(triangle));
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ThemeIconSvg()
{
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        "  <g fill=\"#ff0000\" stroke=\"#ff0000\" stroke-width=\"" +
        QByteArray::number(OutlineWidth) + "\" stroke-linejoin=\"round\">\n";
    for (const Triangle& triangle : Triangles) {
        QByteArray points;
        for (const QPointF corner : Outline(triangle)) {
            points += (points.isEmpty() ? "" : " ") + QByteArray::number(corner.x()) + "," +
                      QByteArray::number(corner.y());
        }
        svg += "    <polygon points=\"" + points + "\"/>\n";
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace skarvel::drawing
