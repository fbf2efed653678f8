#pragma once

#include "picture_data.h"

#include <QImage>
#include <QWidget>

#include <span>

namespace skarvel {

// A picture control: holds its picture's JPEG bytes, knows the picture's size
// from the header alone, decodes once at the first paint and keeps the result.
// Draws the picture unscaled at its top-left corner and is not opaque: where
// the picture does not reach, the parent's colour shows.
class PictureControl : public QWidget {
  public:
    PictureControl(Picture picture, QWidget* parent);

    // A control for any JFIF stream; the bytes must outlive the control.
    PictureControl(std::span<const unsigned char> jfif, QWidget* parent);

    QSize pictureSize() const;

    // The decoded picture (decoding it now if no paint has yet).
    const QImage& image();

    // Whether the picture has been decoded yet.
    bool isDecoded() const noexcept { return !image_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::span<const unsigned char> jfif_;
    QSize pictureSize_;
    QImage image_;
};

} // namespace skarvel
