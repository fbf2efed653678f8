/*
 * Paints a red triangle, apex up, on a transparent pixmap; QPixmap needs the GUI application to
 * exist first.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace skarvel {

QIcon ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawPolygon(QPolygon({QPoint(2, 29), QPoint(16, 3), QPoint(30, 29)}));
    return QIcon(pixmap);
}

} // namespace skarvel
