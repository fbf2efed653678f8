#include "canvas.h"
#include "drawings.h"

#include <QList>

#include <stdexcept>

namespace skarvel::drawing {

namespace {

// The sixteen colours of the icon: transparent, then fifteen of the classic
// sixteen-colour palette (white is not needed).
const QList<QRgb> kIconColours = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
    qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255),
};

const QColor kBrightRed(255, 0, 0);

QImage ToSixteenColours(const QImage& drawn)
{
    QImage indexed(drawn.size(), QImage::Format_Indexed8);
    indexed.setColorTable(kIconColours);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            const qsizetype index = qAlpha(pixel) == 0 ? 0 : kIconColours.indexOf(pixel);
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
    // Three bright red triangles fanning out to the right, like light leaving
    // a lens.
    canvas.SetInk(kBrightRed);
    canvas.FillConvex({{1, 12}, {30, 0}, {30, 9}});
    canvas.FillConvex({{1, 16}, {30, 12}, {30, 20}});
    canvas.FillConvex({{1, 20}, {30, 23}, {30, 31}});
    return ToSixteenColours(canvas.Image());
}

} // namespace skarvel::drawing
