// The decoded pictures against their drawing tables: blank where nothing is
// drawn (outside the drawn bounds, in every gap, under every result label),
// dark along every stroke, line and tip, words in their boxes.

#include "jpeg_decoder.h"
#include "picture_data.h"
#include "pixel_checks.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <cmath>

namespace skarvel::test {
namespace {

// The function-local statics decode both pictures on the first call, whichever one is asked for,
// and keep them until the program ends. The tests therefore share one decode of each picture, and
// the returned reference stays valid throughout.
const QImage& Decoded(Picture picture)
{
    static const QImage sketch = DecodeJpeg(PictureBytes(Picture::SetupSketch));
    static const QImage diagram = DecodeJpeg(PictureBytes(Picture::FormatDiagram));
    return picture == Picture::SetupSketch ? sketch : diagram;
}

// One named rectangle of one picture. Box takes left, top, right and bottom, with the last column
// and row included: Box(13, 203, 39, 203) is a single row 27 pixels wide.
struct Region {
    const char* name;
    Picture picture;
    QRect box;
};

constexpr Picture kSketch = Picture::SetupSketch;
constexpr Picture kDiagram = Picture::FormatDiagram;

TEST(PictureContent, BlankOutsideTheDrawingInTheGapsAndUnderTheLabels)
{
    // The gaps fit exactly between the strokes listed in SolidStrokesAreDark: the 16:9 width line
    // stops at column 170 and resumes at 263, so its gap is 171 to 262. Moving a stroke means
    // changing both tables. Label boxes are written as left + width - 1 because the right column
    // is included: Label13 ends at 192 + 71 - 1 = 262, the last column of that gap.
    const Region blank[] = {
        {"sketch above the drawn bounds", kSketch, Box(0, 0, 361, 13)},
        {"sketch below the drawn bounds", kSketch, Box(0, 275, 361, 285)},
        {"sketch left of the drawn bounds", kSketch, Box(0, 0, 5, 285)},
        {"sketch right of the drawn bounds", kSketch, Box(325, 0, 361, 285)},
        {"projection distance, break left of the word", kSketch, Box(98, 262, 109, 268)},
        {"projection distance, break right of the word", kSketch, Box(226, 262, 239, 268)},
        {"diagram above the drawn bounds", kDiagram, Box(0, 0, 499, 16)},
        {"diagram left of the drawn bounds", kDiagram, Box(0, 0, 63, 599)},
        {"diagram right of the drawn bounds", kDiagram, Box(463, 0, 499, 599)},
        {"diagram rows 483 to 599", kDiagram, Box(0, 483, 499, 599)},
        {"16:9 width gap", kDiagram, Box(171, 17, 262, 43)},
        {"16:9 height gap", kDiagram, Box(435, 86, 462, 158)},
        {"4:3 height gap", kDiagram, Box(431, 299, 462, 357)},
        {"4:3 width gap", kDiagram, Box(193, 456, 280, 482)},
        // Each result label is 13 rows tall; the widths are the widest texts
        // that still cover only background.
        {"Label13", kDiagram, Box(192, 24, 192 + 71 - 1, 36)},
        {"Label16", kDiagram, Box(208, 461, 208 + 73 - 1, 473)},
        {"Label17", kDiagram, Box(200, 120, 200 + 221 - 1, 132)},
        {"Label18", kDiagram, Box(208, 328, 208 + 210 - 1, 340)},
        {"Label14", kDiagram, Box(432, 104, 499, 116)},
        {"Label15", kDiagram, Box(432, 328, 499, 340)},
    };
    for (const Region& region : blank) {
        // The empty string means that nothing was found. Comparing with it, instead of testing a
        // bool, puts the helper's finding into the failure message.
        EXPECT_EQ(FirstNonBackground(Decoded(region.picture), region.box), "") << region.name;
    }
}

TEST(PictureContent, DiagonalGapsAreBlank)
{
    struct Gap {
        const char* name;
        QLineF between; // the ends of the two drawn parts
    };
    const Gap gaps[] = {
        {"16:9 diagonal", QLineF(181, 144, 279, 110)},
        {"4:3 diagonal", QLineF(183, 367, 278, 302)},
    };
    for (const Gap& gap : gaps) {
        // The range leaves out 5 percent at each end, where the drawn parts stop. The 16:9 gap
        // spans 98 by 34 pixels, about 104 long, so a step of 0.01 moves about one pixel and the
        // margin is about five.
        for (double t = 0.05; t <= 0.95; t += 0.01) {
            const QPoint point = gap.between.pointAt(t).toPoint();
            // A QRect built from two equal corners covers exactly one pixel, so the centre line
            // itself has to be blank, with no tolerance for neighbours.
            EXPECT_EQ(FirstNonBackground(Decoded(kDiagram), QRect(point, point)), "") << gap.name;
        }
    }
}

TEST(PictureContent, SolidStrokesAreDark)
{
    // Every pixel of a box has to be dark, so a box may cover less than its stroke but not more.
    // The two halves of a height arrow are not in one column: for 16:9 the upper part and its tick
    // lie two columns right of the lower ones (449 against 447), for 4:3 four columns (447 against
    // 443). These offsets belong to the picture and must not be evened out.
    const Region strokes[] = {
        {"base top edge, overhanging", kSketch, Box(6, 200, 48, 201)},
        {"base bottom edge", kSketch, Box(7, 219, 47, 220)},
        {"base left edge", kSketch, Box(7, 200, 8, 220)},
        {"base right edge", kSketch, Box(46, 200, 47, 220)},
        {"slot top", kSketch, Box(13, 203, 39, 203)},
        {"slot bottom", kSketch, Box(13, 207, 39, 207)},
        {"slot left", kSketch, Box(13, 203, 13, 207)},
        {"slot right", kSketch, Box(39, 203, 39, 207)},
        {"vent 20", kSketch, Box(20, 211, 20, 218)},
        {"vent 22", kSketch, Box(22, 211, 22, 218)},
        {"vent 24", kSketch, Box(24, 211, 24, 218)},
        {"vent 26", kSketch, Box(26, 211, 26, 218)},
        {"vent 28", kSketch, Box(28, 211, 28, 218)},
        {"vent 30", kSketch, Box(30, 211, 30, 218)},
        {"left foot", kSketch, Box(10, 221, 12, 222)},
        {"right foot", kSketch, Box(42, 221, 44, 222)},
        {"arm", kSketch, Box(9, 166, 10, 199)},
        {"head stroke", kSketch, Box(9, 166, 22, 167)},
        {"lens, left side", kSketch, Box(20, 168, 20, 176)},
        {"lens, lower side", kSketch, Box(20, 176, 36, 176)},
        {"focal-length arrowhead, upright leg", kSketch, Box(30, 177, 30, 182)},
        {"focal-length arrowhead, level leg", kSketch, Box(30, 177, 36, 177)},
        {"screen left edge", kSketch, Box(220, 71, 221, 181)},
        {"screen right edge", kSketch, Box(323, 14, 324, 251)},
        {"projection distance, left part", kSketch, Box(22, 265, 97, 265)},
        {"projection distance, right part", kSketch, Box(240, 265, 323, 265)},
        {"projection distance, left tick", kSketch, Box(22, 258, 22, 273)},
        {"projection distance, right tick", kSketch, Box(323, 258, 323, 274)},
        {"16:9 rectangle top", kDiagram, Box(64, 57, 423, 59)},
        {"16:9 rectangle bottom", kDiagram, Box(64, 187, 423, 189)},
        {"16:9 rectangle left", kDiagram, Box(64, 57, 66, 189)},
        {"16:9 rectangle right", kDiagram, Box(421, 57, 423, 189)},
        {"16:9 width, left part", kDiagram, Box(65, 30, 170, 30)},
        {"16:9 width, right part", kDiagram, Box(263, 30, 422, 30)},
        {"16:9 width, left tick", kDiagram, Box(65, 17, 65, 42)},
        {"16:9 width, right tick", kDiagram, Box(422, 18, 422, 43)},
        {"16:9 height, upper part", kDiagram, Box(449, 56, 449, 85)},
        {"16:9 height, lower part", kDiagram, Box(447, 159, 447, 188)},
        {"16:9 height, upper tick", kDiagram, Box(437, 56, 462, 56)},
        {"16:9 height, lower tick", kDiagram, Box(435, 188, 460, 188)},
        {"4:3 rectangle top", kDiagram, Box(66, 204, 420, 206)},
        {"4:3 rectangle bottom", kDiagram, Box(66, 445, 420, 447)},
        {"4:3 rectangle left", kDiagram, Box(66, 204, 68, 447)},
        {"4:3 rectangle right", kDiagram, Box(418, 204, 420, 447)},
        {"4:3 height, upper part", kDiagram, Box(447, 204, 447, 298)},
        {"4:3 height, lower part", kDiagram, Box(443, 358, 443, 445)},
        {"4:3 height, upper tick", kDiagram, Box(435, 204, 460, 204)},
        {"4:3 height, lower tick", kDiagram, Box(431, 445, 456, 445)},
        {"4:3 width, left part", kDiagram, Box(67, 469, 192, 469)},
        {"4:3 width, right part", kDiagram, Box(281, 469, 417, 469)},
        {"4:3 width, left tick", kDiagram, Box(67, 456, 67, 481)},
        {"4:3 width, right tick", kDiagram, Box(417, 457, 417, 482)},
    };
    for (const Region& stroke : strokes) {
        EXPECT_EQ(FirstNonDark(Decoded(stroke.picture), stroke.box), "") << stroke.name;
    }
}

// Whether a dark pixel lies within one pixel of `point`.
bool DarkNear(const QImage& image, QPointF point)
{
    // Rounds to the nearest pixel and reads the 3 by 3 block around it, which absorbs the rounding
    // of slanted coordinates. The point has to lie at least one pixel inside the picture, since
    // pixelColor has no valid colour to give for a position outside.
    const QPoint centre = point.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (IsDark(image.pixelColor(centre + QPoint(dx, dy)))) {
                return true;
            }
        }
    }
    return false;
}

TEST(PictureContent, SlantedLinesAndArrowTipsAreDark)
{
    struct Slanted {
        const char* name;
        Picture picture;
        QLineF line;
    };
    const Slanted lines[] = {
        {"head, rising stroke", kSketch, QLineF(20, 165, 31, 154)},
        {"screen top edge", kSketch, QLineF(220, 71, 324, 14)},
        {"screen bottom edge", kSketch, QLineF(220, 181, 324, 251)},
        {"diagonal arrow, lower part from its tip", kSketch, QLineF(224, 178, 239, 157)},
        {"diagonal arrow, upper part to its tip", kSketch, QLineF(290, 70, 318, 26)},
        {"focal-length pointer to its tip", kSketch, QLineF(58, 200, 30, 177)},
        {"16:9 diagonal, lower part from its tip", kDiagram, QLineF(73, 182, 181, 144)},
        {"16:9 diagonal, upper part to its tip", kDiagram, QLineF(279, 110, 417, 63)},
        {"4:3 diagonal, lower part from its tip", kDiagram, QLineF(74, 441, 183, 367)},
        {"4:3 diagonal, upper part to its tip", kDiagram, QLineF(278, 302, 414, 210)},
    };
    for (const Slanted& slanted : lines) {
        // About one sample for each pixel of length. The lower diagonal arrow spans 15 by 21
        // pixels, length 25.8, which gives 25 steps and 26 points, both ends included. The
        // shortest line in the table gives 15 steps, so the division below does not meet zero.
        const int steps = static_cast<int>(slanted.line.length());
        for (int i = 0; i <= steps; ++i) {
            const QPointF point = slanted.line.pointAt(double(i) / steps);
            EXPECT_TRUE(DarkNear(Decoded(slanted.picture), point))
                << slanted.name << " at (" << point.x() << ", " << point.y() << ")";
        }
    }
}

// An open arrowhead: both legs leave the tip backward along the line, one to
// each side of it, 6 to 12 pixels long.
TEST(PictureContent, ArrowheadsHaveTwoLegs)
{
    // `towards` gives only the direction of the line from the tip, so any point further along it
    // will do: the sketch rows use the end of the drawn part, the diagram rows the opposite tip.
    struct Arrowhead {
        const char* name;
        Picture picture;
        QPointF tip;
        QPointF towards;
    };
    const Arrowhead heads[] = {
        {"sketch diagonal, lower tip", kSketch, {224, 178}, {239, 157}},
        {"sketch diagonal, upper tip", kSketch, {318, 26}, {290, 70}},
        {"16:9 diagonal, lower tip", kDiagram, {73, 182}, {417, 63}},
        {"16:9 diagonal, upper tip", kDiagram, {417, 63}, {73, 182}},
        {"4:3 diagonal, lower tip", kDiagram, {74, 441}, {414, 210}},
        {"4:3 diagonal, upper tip", kDiagram, {414, 210}, {74, 441}},
    };
    for (const Arrowhead& head : heads) {
        const QLineF axis(head.tip, head.towards);
        for (const double side : {-1.0, 1.0}) {
            // Six pixels back from the tip, a leg lies about 2 to 3 pixels off
            // the line on each side.
            QLineF leg = axis;
            // setAngle and setLength keep the first point, so the leg starts at the tip and p2 is
            // the point to sample. At 22 degrees and 6 pixels it lies 6 * cos 22 = 5.6 pixels back
            // and 6 * sin 22 = 2.2 to the side, more than DarkNear's one pixel of tolerance.
            leg.setAngle(axis.angle() + side * 22.0);
            leg.setLength(6.0);
            EXPECT_TRUE(DarkNear(Decoded(head.picture), leg.p2())) << head.name << ", side " << side;
        }
    }
}

// Judges the dashes by their proportions, not their positions. A solid line would have a share of
// 1 and a missing one a share near 0, and both fail; the run test also asks for at least one clear
// gap. DarkNear widens each dash by about a pixel at both ends, so the measured share is higher,
// and the gaps shorter, than in the ink itself.
TEST(PictureContent, LightRaysAreDashed)
{
    const QLineF rays[] = {
        QLineF(31, 156, 324, 14),
        QLineF(31, 156, 220, 71),
        QLineF(33, 162, 220, 181),
        QLineF(33, 162, 324, 251),
    };
    for (const QLineF& ray : rays) {
        // Sampled one pixel at a time up to where the rays near the screen.
        int dark = 0;
        // Both counters follow light samples: `run` is the gap being crossed and `longestRun` the
        // widest gap so far, not the longest dash.
        int longestRun = 0;
        int run = 0;
        // The first ray spans 293 by 142 pixels, about 325.6 long, so 260 samples are taken.
        const int steps = static_cast<int>(ray.length() * 0.8);
        for (int i = 0; i < steps; ++i) {
            // pointAt takes a fraction of the whole length, so i / length is the point i pixels
            // from the ray's start.
            const QPointF point = ray.pointAt(i / ray.length());
            if (DarkNear(Decoded(kSketch), point)) {
                ++dark;
                run = 0;
            } else {
                // Updated at each light sample, so a gap still open when the loop ends is counted
                // as well.
                longestRun = std::max(longestRun, ++run);
            }
        }
        const double share = double(dark) / steps;
        EXPECT_GT(share, 0.5) << "ray to " << ray.p2().x() << ", " << ray.p2().y();
        EXPECT_LT(share, 0.8) << "ray to " << ray.p2().x() << ", " << ray.p2().y();
        EXPECT_GE(longestRun, 3) << "ray to " << ray.p2().x() << ", " << ray.p2().y();
    }
}

// The dark pixels' bounding box inside `area`.
QRect InkBox(const QImage& image, QRect area, bool (*inked)(QColor))
{
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one, so the
    // first inked pixel sets the box. If nothing is inked the null rectangle is returned.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inked(image.pixelColor(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST(PictureContent, WordsFillTheirBoxes)
{
    struct Word {
        const char* text;
        Picture picture;
        QRect ink;    // where the letters are
        QRect around; // the word's surroundings, free of other drawing
    };
    // `around` reaches beyond `ink` so that letters running out of their box are found, not
    // cropped away. The exception is the left side of Brennweite, where both start at column 59:
    // the focal-length pointer begins one column further left, at (58, 200).
    const Word words[] = {
        {"Brennweite", kSketch, Box(59, 198, 125, 208), Box(59, 195, 128, 213)},
        {"Projektionsabstand", kSketch, Box(110, 259, 225, 272), Box(100, 255, 235, 277)},
        {"16:9", kDiagram, Box(78, 75, 119, 90), Box(70, 65, 130, 100)},
        {"4:3", kDiagram, Box(87, 222, 115, 237), Box(75, 212, 125, 245)},
    };
    for (const Word& word : words) {
        // Compression may lighten a hairline at the edge of a letter: every
        // side of the ink lies on its box's side or one pixel inside it.
        const QRect ink = InkBox(Decoded(word.picture), word.around, IsDark);
        // The two tests bound the ink from both sides. For Brennweite, ink left of column 59 fails
        // the first; ink starting at 60 passes the second, because growing it by one pixel reaches
        // 59, while ink starting at 61 fails. With no ink at all the word fails.
        EXPECT_TRUE(word.ink.contains(ink)) << word.text;
        EXPECT_TRUE(ink.adjusted(-1, -1, 1, 1).contains(word.ink)) << word.text;
    }
}

TEST(PictureContent, DiagonaleRunsAlongTheArrowInGrey)
{
    const QImage& sketch = Decoded(kSketch);
    const QRect around = Box(242, 72, 289, 155); // between the arrow's two parts
    // The word is grey, so whatever is not background counts as ink here. The lambda has to stay
    // without captures to convert to InkBox's plain function pointer.
    const QRect ink = InkBox(sketch, around, [](QColor pixel) { return !IsBackground(pixel); });
    // QRectF keeps the half pixel: a box from column 242 to 284 is 43 wide with its centre at
    // 263.5, where QRect::center would give 263.
    EXPECT_NEAR(QRectF(ink).center().x(), 263.5, 3.0);
    EXPECT_NEAR(QRectF(ink).center().y(), 115.5, 3.0);
    // About 67 pixels of text at about 60 degrees: some 58 rows tall with the
    // letters' width added.
    EXPECT_GE(ink.height(), 58);
    EXPECT_LE(ink.height(), 72);
    // The same 67 pixels cover 67 * cos 60 = 33.5 columns, hence the lower bound of 34; the
    // letters' height across the slope adds the rest.
    EXPECT_GE(ink.width(), 34);
    EXPECT_LE(ink.width(), 50);

    // Grey and smoothed: no black pixel, and many tones between ink and paper.
    int between = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QColor pixel = sketch.pixelColor(x, y);
            // value() is the largest of red, green and blue. Paper passes this test too, so the
            // whole box can be scanned.
            EXPECT_GT(pixel.value(), 35) << Describe({x, y}, pixel);
            // Adds 0 or 1 for each pixel. Tones above 120 that are not yet paper are taken as the
            // letters' soft edges, and the count of them is the sign of smoothing.
            between += !IsBackground(pixel) && pixel.value() > 120;
        }
    }
    EXPECT_GT(between, 60);
}

} // namespace
} // namespace skarvel::test
