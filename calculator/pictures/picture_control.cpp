/*
 * Shows a JPEG at the screen's device pixel ratio, decoding it only when needed. Painting asks
 * Image(), which picks a rendition through CurrentIndex(), decodes it on first use and makes a
 * resized copy where its scale misses the ratio. Decoded renditions, failure marks and the last
 * resized copy stay in the control, so a repaint at an unchanged ratio only draws.
 */
#include "calculator/pictures/picture_control.h"

#include "calculator/pictures/jpeg_decoder.h"
#include "common/delivery.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace skarvel {

namespace {
// Device pixel ratios this close to a rendition's scale show it unresized.
constexpr double SameScale = 1e-3;
} // namespace

PictureControl::PictureControl(Picture picture, QWidget* parent)
    : PictureControl(PictureBytes(picture), parent)
{
    for (const double scale : PictureScales) {
        // The delegated constructor has already put in scale 1.0; PictureScales rises, so
        // appending keeps the order CurrentIndex() relies on.
        if (scale != 1.0)
            renditions_.push_back({scale, PictureBytes(picture, scale), {}, false});
    }
}

PictureControl::PictureControl(std::span<const unsigned char> jfif, QWidget* parent)
    : QWidget(parent), renditions_{{1.0, jfif, {}, false}}, pictureSize_(ReadJpegSize(jfif))
{
}

QSize PictureControl::PictureSize() const
{
    return pictureSize_;
}

double PictureControl::RenditionScale() const
{
    return renditions_[CurrentIndex()].scale;
}

std::size_t PictureControl::CurrentIndex() const
{
    // The smallest rendition at least as large as the device pixel ratio.
    const double ratio = devicePixelRatioF();
    // With all stored scales, a ratio of 1.1 picks 1.25, while 3.5 finds none and takes the last,
    // 3.0. The list always holds scale 1.0, so size() - 1 cannot wrap.
    const auto found = std::find_if(renditions_.begin(), renditions_.end(), [&](const Rendition& rendition) {
        return rendition.scale >= ratio - SameScale;
    });
    return found == renditions_.end() ? renditions_.size() - 1
                                      : static_cast<std::size_t>(found - renditions_.begin());
}

const QImage& PictureControl::Image()
{
    Rendition& rendition = renditions_[CurrentIndex()];
    if (rendition.image.isNull() && !rendition.failed) {
        try {
            rendition.image = DecodeJpeg(rendition.jfif);
        } catch (...) {
            // Reported by the caller, this once; never tried again.
            rendition.failed = true;
            throw;
        }
        rendition.image.setDevicePixelRatio(rendition.scale);
    }
    const double ratio = devicePixelRatioF();
    if (rendition.image.isNull() || std::abs(ratio - rendition.scale) < SameScale)
        return rendition.image;
    // The ratio alone is key enough, as it also fixes the source rendition. At 1.1 a 362 x 286
    // picture becomes 398 x 315 device pixels.
    if (resized_.isNull() || resized_.devicePixelRatio() != ratio) {
        const QSize size(static_cast<int>(std::lround(pictureSize_.width() * ratio)),
                         static_cast<int>(std::lround(pictureSize_.height() * ratio)));
        resized_ = rendition.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        resized_.setDevicePixelRatio(ratio);
    }
    return resized_;
}

bool PictureControl::IsDecoded() const
{
    return !renditions_[CurrentIndex()].image.isNull();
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
