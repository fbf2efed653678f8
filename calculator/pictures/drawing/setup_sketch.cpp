#include "calculator/pictures/drawing/canvas.h"
#include "calculator/pictures/drawing/drawings.h"
#include "calculator/pictures/drawing/words.h"

namespace skarvel::drawing {

namespace {

struct Box {
    int x0, y0, x1, y1;
};

struct Segment {
    QPoint from, to;
};

// Strokes of one or two pixels, as filled boxes with inclusive corners.
constexpr Box Strokes[] = {
    {6, 200, 48, 201},    // base: top edge, overhanging each side by one pixel
    {7, 219, 47, 220},    // base: bottom edge
    {7, 200, 8, 220},     // base: left edge
    {46, 200, 47, 220},   // base: right edge
    {20, 211, 20, 218},   // vents
    {22, 211, 22, 218},   //
    {24, 211, 24, 218},   //
    {26, 211, 26, 218},   //
    {28, 211, 28, 218},   //
    {30, 211, 30, 218},   //
    {9, 221, 13, 222},    // left foot, a half-disc under the base
    {10, 223, 12, 223},   //
    {41, 221, 45, 222},   // right foot
    {42, 223, 44, 223},   //
    {9, 166, 10, 199},    // arm
    {9, 166, 22, 167},    // head: stroke to the right
    {30, 177, 30, 182},   // focal-length pointer: arrowhead legs
    {30, 177, 36, 177},   //
    {220, 71, 221, 181},  // screen: left edge
    {323, 14, 324, 251},  // screen: right edge
    {22, 265, 97, 265},   // projection distance, left of the word
    {240, 265, 323, 265}, // projection distance, right of the word
    {22, 258, 22, 273},   // its end ticks
    {323, 258, 323, 274}, //
};

// Light rays from the head to the screen's corners.
constexpr Segment Rays[] = {
    {{31, 156}, {324, 14}},
    {{31, 156}, {220, 71}},
    {{33, 162}, {220, 181}},
    {{33, 162}, {324, 251}},
};

// 1-pixel lines; the screen's slanted edges are two of them side by side.
constexpr Segment Lines[] = {
    {{220, 71}, {324, 14}},   // screen: top edge
    {{220, 72}, {324, 15}},   //
    {{220, 181}, {324, 251}}, // screen: bottom edge
    {{220, 180}, {324, 250}}, //
    {{224, 178}, {239, 157}}, // diagonal arrow, lower end
    {{290, 70}, {318, 26}},   // diagonal arrow, upper end
    {{58, 200}, {30, 177}},   // focal-length pointer
};

} // namespace

QImage DrawSetupSketch(double scale)
{
    Canvas canvas(362, 286, PictureBackground, scale);

    // Rays first: the screen's outline is drawn over their ends.
    for (const Segment& ray : Rays) {
        canvas.DashedLine(ray.from, ray.to, 12, 8);
    }
    for (const Box& box : Strokes) {
        canvas.Fill(box.x0, box.y0, box.x1, box.y1);
    }
    canvas.Frame(13, 203, 39, 207, 1); // slot
    for (const Segment& line : Lines) {
        canvas.Line(line.from, line.to);
    }
    canvas.HeavyLine({20, 164}, {30, 154}, 2); // head: rising stroke, x 20..31, y 154..165
    canvas.FillConvex({{20, 168}, {36, 173}, {36, 176}, {20, 176}}); // lens
    canvas.OpenArrowhead({224, 178}, {239, 157}, 8, 25);
    canvas.OpenArrowhead({318, 26}, {290, 70}, 8, 25);

    WriteWord(canvas, "Brennweite", {16, false}, QRect(QPoint(59, 198), QPoint(125, 208)));
    WriteWord(canvas, "Projektionsabstand", {16, false}, QRect(QPoint(110, 259), QPoint(225, 272)));
    WriteTurnedWord(canvas, "Diagonale", {17, false}, QColor(64, 64, 64), {263.5, 115.5}, 59.6);
    return canvas.Image();
}

} // namespace skarvel::drawing
