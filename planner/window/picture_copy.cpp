/*
 * Renders a widget to an image and puts it on the clipboard.
 */
#include "planner/window/picture_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace skarvel::planner {

QImage PictureOf(QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 a 400 by 300 widget fills 800 by 600 pixels, still painting in its own
    // coordinates.
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(widget.backgroundRole()));
    widget.render(&image);
    return image;
}

void CopyPicture(QWidget& widget)
{
    QGuiApplication::clipboard()->setImage(PictureOf(widget));
}

} // namespace skarvel::planner
