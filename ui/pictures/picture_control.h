#pragma once

#include <QImage>
#include <QWidget>

namespace skarvel {

enum class Picture {
    SetupSketch,   // Image1, 362 x 286
    FormatDiagram, // Image2, 500 x 600
};

// A picture control: holds its picture's JPEG bytes, knows the picture's size
// from the header alone, decodes once at the first paint and keeps the result.
// Draws the picture unscaled at its top-left corner and is not opaque: where
// the picture does not reach, the parent's colour shows.
class PictureControl : public QWidget {
  public:
    PictureControl(Picture picture, QWidget* parent);

    QSize pictureSize() const;

    // The decoded picture (decoding it now if no paint has yet).
    const QImage& image();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Picture picture_;
    QImage image_;
};

} // namespace skarvel
