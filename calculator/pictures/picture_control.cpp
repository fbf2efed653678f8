#include "calculator/pictures/picture_control.h"

#include "calculator/pictures/jpeg_decoder.h"
#include "common/delivery.h"

#include <QPainter>

namespace skarvel {

namespace {
// From this device pixel ratio on, the double-density rendition is sharper
// than the single one enlarged.
constexpr qreal DoubleDensityFrom = 1.5;
} // namespace

PictureControl::PictureControl(Picture picture, QWidget* parent)
    : PictureControl(PictureBytes(picture), parent)
{
    renditions_[static_cast<std::size_t>(PictureDensity::Double)].jfif =
        PictureBytes(picture, PictureDensity::Double);
}

PictureControl::PictureControl(std::span<const unsigned char> jfif, QWidget* parent)
    : QWidget(parent), pictureSize_(ReadJpegSize(jfif))
{
    renditions_[static_cast<std::size_t>(PictureDensity::Single)].jfif = jfif;
}

QSize PictureControl::PictureSize() const
{
    return pictureSize_;
}

PictureDensity PictureControl::Density() const
{
    const bool hasDouble = !renditions_[static_cast<std::size_t>(PictureDensity::Double)].jfif.empty();
    return hasDouble && devicePixelRatioF() >= DoubleDensityFrom ? PictureDensity::Double
                                                                 : PictureDensity::Single;
}

const PictureControl::Rendition& PictureControl::Current() const
{
    return renditions_[static_cast<std::size_t>(Density())];
}

PictureControl::Rendition& PictureControl::Current()
{
    return renditions_[static_cast<std::size_t>(Density())];
}

const QImage& PictureControl::Image()
{
    Rendition& rendition = Current();
    if (rendition.image.isNull() && !rendition.failed) {
        try {
            rendition.image = DecodeJpeg(rendition.jfif);
        } catch (...) {
            // Reported by the caller, this once; never tried again.
            rendition.failed = true;
            throw;
        }
        if (Density() == PictureDensity::Double) {
            rendition.image.setDevicePixelRatio(2.0);
        }
    }
    return rendition.image;
}

bool PictureControl::IsDecoded() const
{
    return !Current().image.isNull();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    Deliver([this] {
        const QImage& picture = Image();
        if (picture.isNull()) {
            return;
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), picture);
    });
}

} // namespace skarvel
