#include "calculator/pictures/drawing/words.h"

#include <QFont>
#include <QPainter>

#include <initializer_list>

namespace skarvel::drawing {

namespace {

QFont SerifFont(WordFace face, int stretch, double spacing, bool smooth)
{
    QFont font("Liberation Serif");
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    font.setStretch(stretch);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

// The word rendered on a transparent sheet, together with its ink rectangle
// (the pixels it touches) on that sheet.
struct Sheet {
    QImage image;
    QRect ink;
};

QRect InkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

Sheet Render(const QString& text, const QFont& font, QColor colour, double degrees)
{
    const int side = 4 * QFontMetrics(font).horizontalAdvance(text) + 4 * font.pixelSize();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, font.styleStrategy() != QFont::NoAntialias);
    painter.setRenderHint(QPainter::TextAntialiasing, font.styleStrategy() != QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(colour);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(-degrees);
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    painter.drawText(QPointF(-bounds.width() / 2.0, 0.0), text);
    painter.end();
    return {image, InkOf(image)};
}

void Stamp(Canvas& canvas, const Sheet& sheet, QPoint offset)
{
    QPainter painter(&canvas.Image());
    painter.drawImage(offset + sheet.ink.topLeft(), sheet.image, sheet.ink);
}

// The rendering of the word whose ink width best matches `width` without
// exceeding it: stretch and letter spacing are tried outward from the
// natural width, and the first best match wins. Finer steps of letter
// spacing follow where the coarse ones miss by more than a pixel (at
// fractional scales their widths fall further apart).
Sheet BestFit(const QString& text, WordFace face, double spacingUnit, int width)
{
    Sheet best;
    int bestMiss = 0;
    for (const std::initializer_list<double> spacings :
         {std::initializer_list<double>{0.0, -0.2, 0.2, -0.4, 0.4},
          std::initializer_list<double>{-0.1, 0.1, -0.3, 0.3}}) {
        if (!best.image.isNull() && bestMiss <= 1) {
            break;
        }
        for (int step = 0; step <= 30; ++step) {
            const int stretch = 100 + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
            for (const double spacing : spacings) {
                Sheet sheet =
                    Render(text, SerifFont(face, stretch, spacing * spacingUnit, false), Qt::black, 0.0);
                // Never wider than the box: any rendering that is wider misses
                // by more than any narrower one.
                const int over = sheet.ink.width() - width;
                const int miss = over > 0 ? width + over : -over;
                if (best.image.isNull() || miss < bestMiss) {
                    best = std::move(sheet);
                    bestMiss = miss;
                }
            }
        }
    }
    return best;
}

} // namespace

QRect WriteWord(Canvas& canvas, const QString& text, WordFace face, QRect inkBox)
{
    // The word is set afresh at the canvas's resolution, in a face that much
    // larger, into the image pixels the box covers; where that face's ink
    // runs taller than the box, a pixel smaller.
    const QRect target = canvas.ImageBox(inkBox);
    WordFace scaled{canvas.ImageCoordinate(face.pixelSize), face.bold};
    Sheet best = BestFit(text, scaled, canvas.Scale(), target.width());
    while (best.ink.height() > target.height() && scaled.pixelSize > 1) {
        --scaled.pixelSize;
        best = BestFit(text, scaled, canvas.Scale(), target.width());
    }
    const QPoint offset = target.topLeft() - best.ink.topLeft();
    Stamp(canvas, best, offset);
    return best.ink.translated(offset);
}

QRect WriteTurnedWord(Canvas& canvas, const QString& text, WordFace face, QColor colour, QPointF centre,
                      double degrees)
{
    const double scale = canvas.Scale();
    const Sheet sheet =
        Render(text, SerifFont({canvas.ImageCoordinate(face.pixelSize), face.bold}, 100, 0.0, true), colour,
               degrees);
    // A design pixel centre c lies at the middle of image pixels s*c to s*c + s - 1.
    const QPointF imageCentre = centre * scale + QPointF(scale - 1, scale - 1) / 2.0;
    const QPointF inkCentre = QRectF(sheet.ink).center();
    const QPoint offset = (imageCentre - inkCentre).toPoint();
    Stamp(canvas, sheet, offset);
    return sheet.ink.translated(offset);
}

} // namespace skarvel::drawing
