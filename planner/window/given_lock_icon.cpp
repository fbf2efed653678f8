#include "planner/window/given_lock_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace skarvel::planner {
namespace {

// The lock on a square of `size` pixels: a body in the lower half and a
// shackle over it, lifted and open on one side when the lock is open.
QPixmap LockPixmap(const QColor& colour, int size, bool shut)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QRectF body(3 * unit, 7.5 * unit, 10 * unit, 7.5 * unit);
    QPen pen(colour, 1.6 * unit);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const qreal lift = shut ? 0.0 : 2.5 * unit;
    QPainterPath shackle;
    shackle.moveTo(5 * unit, body.top() - lift + (shut ? 0.0 : lift));
    shackle.lineTo(5 * unit, 5 * unit - lift);
    shackle.arcTo(QRectF(5 * unit, 1.5 * unit - lift, 6 * unit, 7 * unit), 180, -180);
    shackle.lineTo(11 * unit, (shut ? body.top() : 5.5 * unit - lift));
    painter.drawPath(shackle);
    if (shut) {
        painter.setBrush(colour);
        painter.drawRoundedRect(body, unit, unit);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(0.8 * unit, 0.8 * unit, -0.8 * unit, -0.8 * unit), unit, unit);
    }
    return pixmap;
}

} // namespace

QIcon GivenLockIcon(const QPalette& palette, int size)
{
    QIcon icon;
    icon.addPixmap(LockPixmap(palette.color(QPalette::Highlight), size, true), QIcon::Normal, QIcon::On);
    icon.addPixmap(LockPixmap(palette.color(QPalette::Disabled, QPalette::WindowText), size, false),
                   QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace skarvel::planner
