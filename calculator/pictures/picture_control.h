#pragma once

#include "calculator/pictures/picture_data.h"

#include <QImage>
#include <QWidget>

#include <span>
#include <vector>

namespace skarvel {

// A picture control: holds its picture's JPEG bytes, knows the picture's size
// from the header alone, decodes once at the first paint and keeps the result.
// Draws the picture unscaled at its top-left corner and is not opaque: where
// the picture does not reach, the parent's colour shows.
//
// On a screen with more than one device pixel to the pixel it draws the
// picture's rendition for that scale, drawn afresh at that resolution and
// shown device pixel for device pixel, in the same place and size. At a scale
// with no stored rendition (between the stored ones, or past the largest) the
// nearest larger rendition (or the largest) is resized once, smoothly, to the
// exact scale. A rendition that fails to decode is reported once, at the
// paint that tried it, and is never tried again: the control then paints
// nothing.
class PictureControl : public QWidget {
  public:
    PictureControl(Picture picture, QWidget* parent);

    // A control for any JFIF stream, with no other rendition; the bytes must
    // outlive the control.
    PictureControl(std::span<const unsigned char> jfif, QWidget* parent);

    // The picture's size in the window's (layout) pixels.
    QSize PictureSize() const;

    // The scale of the stored rendition drawn at this control's device pixel ratio.
    double RenditionScale() const;

    // The picture as drawn at this control's device pixel ratio, decoding it
    // now if no paint has yet; an empty image once decoding it has failed.
    const QImage& Image();

    // Whether the rendition for RenditionScale() has been decoded yet.
    bool IsDecoded() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Rendition {
        double scale;
        std::span<const unsigned char> jfif;
        QImage image;
        bool failed = false;
    };

    std::size_t CurrentIndex() const;

    std::vector<Rendition> renditions_; // by rising scale
    QSize pictureSize_;
    // The current rendition resized to a device pixel ratio it was not drawn for.
    QImage resized_;
};

} // namespace skarvel
