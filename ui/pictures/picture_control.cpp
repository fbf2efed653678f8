#include "picture_control.h"

#include "delivery.h"

#include <QPainter>

namespace skarvel {

namespace {

QSize SizeOf(Picture picture)
{
    return picture == Picture::SetupSketch ? QSize(362, 286) : QSize(500, 600);
}

} // namespace

PictureControl::PictureControl(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

QSize PictureControl::pictureSize() const
{
    return SizeOf(picture_);
}

const QImage& PictureControl::image()
{
    if (image_.isNull()) {
        image_ = QImage(SizeOf(picture_), QImage::Format_RGB888);
        image_.fill(QColor(236, 233, 216));
    }
    return image_;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    Deliver([this] {
        QPainter painter(this);
        painter.drawImage(0, 0, image());
    });
}

} // namespace skarvel
