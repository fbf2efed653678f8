#pragma once

#include "calculator/pictures/picture_data.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <span>

namespace skarvel {

// A picture control: holds its picture's JPEG bytes, knows the picture's size
// from the header alone, decodes once at the first paint and keeps the result.
// Draws the picture unscaled at its top-left corner and is not opaque: where
// the picture does not reach, the parent's colour shows.
//
// On a screen with two device pixels to the pixel (a device pixel ratio of
// 1.5 or more) it draws the picture's double-density rendition instead,
// pixel for pixel, in the same place and size. A rendition that fails to
// decode is reported once, at the paint that tried it, and is never tried
// again: the control then paints nothing.
class PictureControl : public QWidget {
  public:
    PictureControl(Picture picture, QWidget* parent);

    // A control for any JFIF stream, with no double-density rendition; the
    // bytes must outlive the control.
    PictureControl(std::span<const unsigned char> jfif, QWidget* parent);

    // The picture's size in the window's (layout) pixels.
    QSize PictureSize() const;

    // The rendition drawn at this control's device pixel ratio.
    PictureDensity Density() const;

    // The decoded rendition for Density(), decoding it now if no paint has
    // yet; an empty image once decoding it has failed.
    const QImage& Image();

    // Whether the rendition for Density() has been decoded yet.
    bool IsDecoded() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Rendition {
        std::span<const unsigned char> jfif;
        QImage image;
        bool failed = false;
    };

    const Rendition& Current() const;
    Rendition& Current();

    std::array<Rendition, 2> renditions_; // by PictureDensity
    QSize pictureSize_;
};

} // namespace skarvel
