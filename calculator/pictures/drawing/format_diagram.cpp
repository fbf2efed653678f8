#include "calculator/pictures/drawing/canvas.h"
#include "calculator/pictures/drawing/drawings.h"
#include "calculator/pictures/drawing/words.h"

namespace skarvel::drawing {

namespace {

struct Box {
    int x0, y0, x1, y1;
};

// A dimensioned diagonal: 1-pixel line between two tips, drawn only near its
// ends so that its middle stays free for a result label.
struct Diagonal {
    QPoint tipA, endA; // drawn from tipA to endA
    QPoint endB, tipB; // drawn from endB to tipB
};

// Dimension lines and their perpendicular ticks, 26 pixels long. Each line is
// broken by a blank gap for its result label.
constexpr Box Strokes[] = {
    // 16:9 width, above the rectangle; gap x 171..262
    {65, 30, 170, 30},
    {263, 30, 422, 30},
    {65, 17, 65, 42},
    {422, 18, 422, 43},
    // 16:9 height, right of it; gap y 86..158
    {449, 56, 449, 85},
    {447, 159, 447, 188},
    {437, 56, 462, 56},
    {435, 188, 460, 188},
    // 4:3 height, right of it; gap y 299..357
    {447, 204, 447, 298},
    {443, 358, 443, 445},
    {435, 204, 460, 204},
    {431, 445, 456, 445},
    // 4:3 width, below it; gap x 193..280
    {67, 469, 192, 469},
    {281, 469, 417, 469},
    {67, 456, 67, 481},
    {417, 457, 417, 482},
};

constexpr Box Rectangles[] = {
    {64, 57, 423, 189},  // 16:9
    {66, 204, 420, 447}, // 4:3
};

constexpr Diagonal Diagonals[] = {
    {{73, 182}, {181, 144}, {279, 110}, {417, 63}},  // 16:9
    {{74, 441}, {183, 367}, {278, 302}, {414, 210}}, // 4:3
};

} // namespace

QImage DrawFormatDiagram(double scale)
{
    Canvas canvas(500, 600, PictureBackground, scale);
    for (const Box& box : Strokes) {
        canvas.Fill(box.x0, box.y0, box.x1, box.y1);
    }
    for (const Box& box : Rectangles) {
        canvas.Frame(box.x0, box.y0, box.x1, box.y1, 3);
    }
    for (const Diagonal& diagonal : Diagonals) {
        canvas.Line(diagonal.tipA, diagonal.endA);
        canvas.Line(diagonal.endB, diagonal.tipB);
        canvas.OpenArrowhead(diagonal.tipA, diagonal.tipB, 10, 22);
        canvas.OpenArrowhead(diagonal.tipB, diagonal.tipA, 10, 22);
    }
    WriteWord(canvas, "16:9", {24, true}, QRect(QPoint(78, 75), QPoint(119, 90)));
    WriteWord(canvas, "4:3", {24, true}, QRect(QPoint(87, 222), QPoint(115, 237)));
    return canvas.Image();
}

} // namespace skarvel::drawing
