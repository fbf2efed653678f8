/*
 * Reads only the picture's size at construction and puts off decoding until image() is first
 * called, by paintEvent or another caller.
 */
#include "picture_control.h"

#include "delivery.h"
#include "jpeg_decoder.h"

#include <QPainter>

namespace skarvel {

PictureControl::PictureControl(Picture picture, QWidget* parent)
    : PictureControl(PictureBytes(picture), parent)
{
}

// The size is read through jfif_, so that member must stay declared before pictureSize_.
PictureControl::PictureControl(std::span<const unsigned char> jfif, QWidget* parent)
    : QWidget(parent), jfif_(jfif), pictureSize_(ReadJpegSize(jfif_))
{
}

QSize PictureControl::pictureSize() const
{
    return pictureSize_;
}

const QImage& PictureControl::image()
{
    // A null image doubles as the mark for not yet decoded.
    if (image_.isNull()) {
        image_ = DecodeJpeg(jfif_);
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
