#pragma once

#include "calculator/pictures/drawing/canvas.h"

#include <QPointF>
#include <QRect>
#include <QString>

namespace skarvel::drawing {

// Sizes and places are design pixels; the words are set at the canvas's own
// resolution, and the rectangles returned are image pixels.
struct WordFace {
    int pixelSize;
    bool bold;
};

// Writes `text` in the serif face, unsmoothed, in black, so that
// its ink begins at the top-left of `inkBox` and spans the box's width (the
// face is stretched by a few per cent where its natural width differs).
// Returns the ink rectangle actually covered.
QRect WriteWord(Canvas& canvas, const QString& text, WordFace face, QRect inkBox);

// Writes `text` smoothed, in `colour`, turned `degrees` counter-clockwise so
// that it reads upward to the right, its ink centred on `centre`. Returns the
// ink rectangle.
QRect WriteTurnedWord(Canvas& canvas, const QString& text, WordFace face, QColor colour, QPointF centre,
                      double degrees);

} // namespace skarvel::drawing
