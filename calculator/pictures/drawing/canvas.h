#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <initializer_list>

namespace skarvel::drawing {

// A picture drawn pixel by pixel. Coordinates are design pixels; at scale s
// (any scale from 1 up, fractional ones too) a design point x lies at image
// pixel round(s * x), a stroke n design pixels wide is round(s * n) image
// pixels wide (at least one), and every primitive is drawn afresh at that
// resolution (a slanted line is a finer staircase, not an enlarged one), so
// strokes of one width are equally wide wherever they lie. At a whole scale
// each design pixel is an s x s block. Every primitive sets whole pixels in
// the ink colour and includes both of its end points, so a stroke lands
// exactly on the pixels a drawing table names; nothing is smoothed.
class Canvas {
  public:
    Canvas(int width, int height, QColor background, double scale = 1.0);

    void SetInk(QColor ink) { ink_ = ink; }

    // Filled box with inclusive corners: horizontal and vertical strokes,
    // ticks and thick edges.
    void Fill(int x0, int y0, int x1, int y1);

    // Rectangle outline `width` pixels wide, drawn inward from the outer corners.
    void Frame(int x0, int y0, int x1, int y1, int width);

    // 1-pixel straight line (Bresenham).
    void Line(QPoint from, QPoint to);

    // The same line with only the first `dash` of every `dash + gap` pixels set.
    void DashedLine(QPoint from, QPoint to, int dash, int gap);

    // The line drawn with a square pen `pen` pixels wide (extending right and down).
    void HeavyLine(QPoint from, QPoint to, int pen);

    // Two 1-pixel legs from `tip`, each `legLength` long, opening by
    // `halfAngleDegrees` to either side of the direction from tip to `towards`.
    void OpenArrowhead(QPoint tip, QPoint towards, double legLength, double halfAngleDegrees);

    // Convex polygon through pixel centres, its border included.
    void FillConvex(std::initializer_list<QPointF> corners);

    double Scale() const { return scale_; }

    // The image pixel of a design coordinate, and the image width of a
    // stroke `designWidth` design pixels wide.
    int ImageCoordinate(double design) const;
    int ImageWidth(int designWidth) const;
    QPoint ImagePoint(QPoint design) const;

    // The image pixels that a box of design pixels covers.
    QRect ImageBox(QRect designBox) const;

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

  private:
    template <class Plot> static void Walk(QPoint from, QPoint to, Plot plot);

    // Image pixels, not design pixels.
    void FillImage(int x0, int y0, int x1, int y1);
    void ImageLine(QPoint from, QPoint to, int pen, int dash = 0, int gap = 0);

    QImage image_;
    double scale_;
    QColor ink_ = Qt::black;
};

} // namespace skarvel::drawing
