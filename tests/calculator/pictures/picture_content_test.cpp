// The decoded pictures against their drawing tables, at single and at double
// density: blank where nothing is drawn (outside the drawn bounds, in every
// gap, under every result label), dark along every stroke, line and tip,
// words in their boxes. The tables are in design pixels; at double density a
// design pixel is a 2 x 2 block.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_data.h"
#include "tests/calculator/pictures/pixel_checks.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <cmath>
#include <string>

namespace skarvel::test {
namespace {

constexpr PictureDensity Densities[] = {PictureDensity::Single, PictureDensity::Double};

int ScaleOf(PictureDensity density)
{
    return density == PictureDensity::Double ? 2 : 1;
}

const char* NameOf(PictureDensity density)
{
    return density == PictureDensity::Double ? "double density" : "single density";
}

const QImage& Decoded(Picture picture, PictureDensity density)
{
    static const QImage SketchImage = DecodeJpeg(PictureBytes(Picture::SetupSketch));
    static const QImage DiagramImage = DecodeJpeg(PictureBytes(Picture::FormatDiagram));
    static const QImage Sketch2xImage =
        DecodeJpeg(PictureBytes(Picture::SetupSketch, PictureDensity::Double));
    static const QImage Diagram2xImage =
        DecodeJpeg(PictureBytes(Picture::FormatDiagram, PictureDensity::Double));
    if (density == PictureDensity::Double) {
        return picture == Picture::SetupSketch ? Sketch2xImage : Diagram2xImage;
    }
    return picture == Picture::SetupSketch ? SketchImage : DiagramImage;
}

// The image pixels a box of design pixels covers.
QRect ImageBox(QRect design, int scale)
{
    return {design.topLeft() * scale, design.size() * scale};
}

// Where a design pixel's centre lies in the image.
QPointF ImagePoint(QPointF design, int scale)
{
    return design * scale + QPointF(scale - 1, scale - 1) / 2.0;
}

struct Region {
    const char* name;
    Picture picture;
    QRect box;
};

constexpr Picture Sketch = Picture::SetupSketch;
constexpr Picture Diagram = Picture::FormatDiagram;

TEST(PictureContent, BlankOutsideTheDrawingInTheGapsAndUnderTheLabels)
{
    const Region blank[] = {
        {"sketch above the drawn bounds", Sketch, Box(0, 0, 361, 13)},
        {"sketch below the drawn bounds", Sketch, Box(0, 275, 361, 285)},
        {"sketch left of the drawn bounds", Sketch, Box(0, 0, 5, 285)},
        {"sketch right of the drawn bounds", Sketch, Box(325, 0, 361, 285)},
        {"projection distance, break left of the word", Sketch, Box(98, 262, 109, 268)},
        {"projection distance, break right of the word", Sketch, Box(226, 262, 239, 268)},
        {"diagram above the drawn bounds", Diagram, Box(0, 0, 499, 16)},
        {"diagram left of the drawn bounds", Diagram, Box(0, 0, 63, 599)},
        {"diagram right of the drawn bounds", Diagram, Box(463, 0, 499, 599)},
        {"diagram rows 483 to 599", Diagram, Box(0, 483, 499, 599)},
        {"16:9 width gap", Diagram, Box(171, 17, 262, 43)},
        {"16:9 height gap", Diagram, Box(435, 86, 462, 158)},
        {"4:3 height gap", Diagram, Box(431, 299, 462, 357)},
        {"4:3 width gap", Diagram, Box(193, 456, 280, 482)},
        // Each result label is 13 rows tall; the widths are the widest texts
        // that still cover only background.
        {"Label13", Diagram, Box(192, 24, 192 + 71 - 1, 36)},
        {"Label16", Diagram, Box(208, 461, 208 + 73 - 1, 473)},
        {"Label17", Diagram, Box(200, 120, 200 + 221 - 1, 132)},
        {"Label18", Diagram, Box(208, 328, 208 + 210 - 1, 340)},
        {"Label14", Diagram, Box(432, 104, 499, 116)},
        {"Label15", Diagram, Box(432, 328, 499, 340)},
    };
    for (const PictureDensity density : Densities) {
        for (const Region& region : blank) {
            EXPECT_EQ(
                FirstNonBackground(Decoded(region.picture, density), ImageBox(region.box, ScaleOf(density))),
                "")
                << region.name << ", " << NameOf(density);
        }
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
    for (const PictureDensity density : Densities) {
        const int scale = ScaleOf(density);
        for (const Gap& gap : gaps) {
            for (double t = 0.05; t <= 0.95; t += 0.01) {
                const QPoint point = gap.between.pointAt(t).toPoint();
                EXPECT_EQ(FirstNonBackground(Decoded(Diagram, density), ImageBox(QRect(point, point), scale)),
                          "")
                    << gap.name << ", " << NameOf(density);
            }
        }
    }
}

TEST(PictureContent, SolidStrokesAreDark)
{
    const Region strokes[] = {
        {"base top edge, overhanging", Sketch, Box(6, 200, 48, 201)},
        {"base bottom edge", Sketch, Box(7, 219, 47, 220)},
        {"base left edge", Sketch, Box(7, 200, 8, 220)},
        {"base right edge", Sketch, Box(46, 200, 47, 220)},
        {"slot top", Sketch, Box(13, 203, 39, 203)},
        {"slot bottom", Sketch, Box(13, 207, 39, 207)},
        {"slot left", Sketch, Box(13, 203, 13, 207)},
        {"slot right", Sketch, Box(39, 203, 39, 207)},
        {"vent 20", Sketch, Box(20, 211, 20, 218)},
        {"vent 22", Sketch, Box(22, 211, 22, 218)},
        {"vent 24", Sketch, Box(24, 211, 24, 218)},
        {"vent 26", Sketch, Box(26, 211, 26, 218)},
        {"vent 28", Sketch, Box(28, 211, 28, 218)},
        {"vent 30", Sketch, Box(30, 211, 30, 218)},
        {"left foot", Sketch, Box(10, 221, 12, 222)},
        {"right foot", Sketch, Box(42, 221, 44, 222)},
        {"arm", Sketch, Box(9, 166, 10, 199)},
        {"head stroke", Sketch, Box(9, 166, 22, 167)},
        {"lens, left side", Sketch, Box(20, 168, 20, 176)},
        {"lens, lower side", Sketch, Box(20, 176, 36, 176)},
        {"focal-length arrowhead, upright leg", Sketch, Box(30, 177, 30, 182)},
        {"focal-length arrowhead, level leg", Sketch, Box(30, 177, 36, 177)},
        {"screen left edge", Sketch, Box(220, 71, 221, 181)},
        {"screen right edge", Sketch, Box(323, 14, 324, 251)},
        {"projection distance, left part", Sketch, Box(22, 265, 97, 265)},
        {"projection distance, right part", Sketch, Box(240, 265, 323, 265)},
        {"projection distance, left tick", Sketch, Box(22, 258, 22, 273)},
        {"projection distance, right tick", Sketch, Box(323, 258, 323, 274)},
        {"16:9 rectangle top", Diagram, Box(64, 57, 423, 59)},
        {"16:9 rectangle bottom", Diagram, Box(64, 187, 423, 189)},
        {"16:9 rectangle left", Diagram, Box(64, 57, 66, 189)},
        {"16:9 rectangle right", Diagram, Box(421, 57, 423, 189)},
        {"16:9 width, left part", Diagram, Box(65, 30, 170, 30)},
        {"16:9 width, right part", Diagram, Box(263, 30, 422, 30)},
        {"16:9 width, left tick", Diagram, Box(65, 17, 65, 42)},
        {"16:9 width, right tick", Diagram, Box(422, 18, 422, 43)},
        {"16:9 height, upper part", Diagram, Box(449, 56, 449, 85)},
        {"16:9 height, lower part", Diagram, Box(447, 159, 447, 188)},
        {"16:9 height, upper tick", Diagram, Box(437, 56, 462, 56)},
        {"16:9 height, lower tick", Diagram, Box(435, 188, 460, 188)},
        {"4:3 rectangle top", Diagram, Box(66, 204, 420, 206)},
        {"4:3 rectangle bottom", Diagram, Box(66, 445, 420, 447)},
        {"4:3 rectangle left", Diagram, Box(66, 204, 68, 447)},
        {"4:3 rectangle right", Diagram, Box(418, 204, 420, 447)},
        {"4:3 height, upper part", Diagram, Box(447, 204, 447, 298)},
        {"4:3 height, lower part", Diagram, Box(443, 358, 443, 445)},
        {"4:3 height, upper tick", Diagram, Box(435, 204, 460, 204)},
        {"4:3 height, lower tick", Diagram, Box(431, 445, 456, 445)},
        {"4:3 width, left part", Diagram, Box(67, 469, 192, 469)},
        {"4:3 width, right part", Diagram, Box(281, 469, 417, 469)},
        {"4:3 width, left tick", Diagram, Box(67, 456, 67, 481)},
        {"4:3 width, right tick", Diagram, Box(417, 457, 417, 482)},
    };
    for (const PictureDensity density : Densities) {
        for (const Region& stroke : strokes) {
            EXPECT_EQ(FirstNonDark(Decoded(stroke.picture, density), ImageBox(stroke.box, ScaleOf(density))),
                      "")
                << stroke.name << ", " << NameOf(density);
        }
    }
}

// Whether a dark pixel lies within one design pixel of the design point
// `point`.
bool DarkNear(const QImage& image, QPointF point, int scale)
{
    const QPoint centre = ImagePoint(point, scale).toPoint();
    for (int dy = -scale; dy <= scale; ++dy) {
        for (int dx = -scale; dx <= scale; ++dx) {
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
        {"head, rising stroke", Sketch, QLineF(20, 165, 31, 154)},
        {"screen top edge", Sketch, QLineF(220, 71, 324, 14)},
        {"screen bottom edge", Sketch, QLineF(220, 181, 324, 251)},
        {"diagonal arrow, lower part from its tip", Sketch, QLineF(224, 178, 239, 157)},
        {"diagonal arrow, upper part to its tip", Sketch, QLineF(290, 70, 318, 26)},
        {"focal-length pointer to its tip", Sketch, QLineF(58, 200, 30, 177)},
        {"16:9 diagonal, lower part from its tip", Diagram, QLineF(73, 182, 181, 144)},
        {"16:9 diagonal, upper part to its tip", Diagram, QLineF(279, 110, 417, 63)},
        {"4:3 diagonal, lower part from its tip", Diagram, QLineF(74, 441, 183, 367)},
        {"4:3 diagonal, upper part to its tip", Diagram, QLineF(278, 302, 414, 210)},
    };
    for (const PictureDensity density : Densities) {
        for (const Slanted& slanted : lines) {
            const int steps = static_cast<int>(slanted.line.length());
            for (int i = 0; i <= steps; ++i) {
                const QPointF point = slanted.line.pointAt(double(i) / steps);
                EXPECT_TRUE(DarkNear(Decoded(slanted.picture, density), point, ScaleOf(density)))
                    << slanted.name << " at (" << point.x() << ", " << point.y() << "), " << NameOf(density);
            }
        }
    }
}

// An open arrowhead: both legs leave the tip backward along the line, one to
// each side of it, 6 to 12 pixels long.
TEST(PictureContent, ArrowheadsHaveTwoLegs)
{
    struct Arrowhead {
        const char* name;
        Picture picture;
        QPointF tip;
        QPointF towards;
    };
    const Arrowhead heads[] = {
        {"sketch diagonal, lower tip", Sketch, {224, 178}, {239, 157}},
        {"sketch diagonal, upper tip", Sketch, {318, 26}, {290, 70}},
        {"16:9 diagonal, lower tip", Diagram, {73, 182}, {417, 63}},
        {"16:9 diagonal, upper tip", Diagram, {417, 63}, {73, 182}},
        {"4:3 diagonal, lower tip", Diagram, {74, 441}, {414, 210}},
        {"4:3 diagonal, upper tip", Diagram, {414, 210}, {74, 441}},
    };
    for (const PictureDensity density : Densities) {
        for (const Arrowhead& head : heads) {
            const QLineF axis(head.tip, head.towards);
            for (const double side : {-1.0, 1.0}) {
                // Six pixels back from the tip, a leg lies about 2 to 3 pixels
                // off the line on each side.
                QLineF leg = axis;
                leg.setAngle(axis.angle() + side * 22.0);
                leg.setLength(6.0);
                EXPECT_TRUE(DarkNear(Decoded(head.picture, density), leg.p2(), ScaleOf(density)))
                    << head.name << ", side " << side << ", " << NameOf(density);
            }
        }
    }
}

TEST(PictureContent, LightRaysAreDashed)
{
    const QLineF rays[] = {
        QLineF(31, 156, 324, 14),
        QLineF(31, 156, 220, 71),
        QLineF(33, 162, 220, 181),
        QLineF(33, 162, 324, 251),
    };
    for (const PictureDensity density : Densities) {
        for (const QLineF& ray : rays) {
            SCOPED_TRACE(testing::Message()
                         << "ray to " << ray.p2().x() << ", " << ray.p2().y() << ", " << NameOf(density));
            // Sampled one design pixel at a time up to where the rays near the
            // screen.
            int dark = 0;
            int longestRun = 0;
            int run = 0;
            const int steps = static_cast<int>(ray.length() * 0.8);
            for (int i = 0; i < steps; ++i) {
                const QPointF point = ray.pointAt(i / ray.length());
                if (DarkNear(Decoded(Sketch, density), point, ScaleOf(density))) {
                    ++dark;
                    run = 0;
                } else {
                    longestRun = std::max(longestRun, ++run);
                }
            }
            const double share = double(dark) / steps;
            EXPECT_GT(share, 0.5);
            EXPECT_LT(share, 0.8);
            EXPECT_GE(longestRun, 3);
        }
    }
}

// The dark pixels' bounding box inside `area`.
QRect InkBox(const QImage& image, QRect area, bool (*inked)(QColor))
{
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
    const Word words[] = {
        {"Brennweite", Sketch, Box(59, 198, 125, 208), Box(59, 195, 128, 213)},
        {"Projektionsabstand", Sketch, Box(110, 259, 225, 272), Box(100, 255, 235, 277)},
        {"16:9", Diagram, Box(78, 75, 119, 90), Box(70, 65, 130, 100)},
        {"4:3", Diagram, Box(87, 222, 115, 237), Box(75, 212, 125, 245)},
    };
    for (const PictureDensity density : Densities) {
        const int scale = ScaleOf(density);
        for (const Word& word : words) {
            // Compression may lighten a hairline at the edge of a letter: every
            // side of the ink lies on its box's side or up to one design pixel
            // inside it.
            const QRect box = ImageBox(word.ink, scale);
            const QRect ink = InkBox(Decoded(word.picture, density), ImageBox(word.around, scale), IsDark);
            const std::string found = "ink at " + std::to_string(ink.left()) + ", " +
                                      std::to_string(ink.top()) + " to " + std::to_string(ink.right()) +
                                      ", " + std::to_string(ink.bottom());
            EXPECT_TRUE(box.contains(ink)) << word.text << ", " << NameOf(density) << ": " << found;
            EXPECT_TRUE(ink.adjusted(-scale, -scale, scale, scale).contains(box))
                << word.text << ", " << NameOf(density) << ": " << found;
        }
    }
}

TEST(PictureContent, DiagonaleRunsAlongTheArrowInGrey)
{
    for (const PictureDensity density : Densities) {
        SCOPED_TRACE(NameOf(density));
        const int scale = ScaleOf(density);
        const QImage& sketch = Decoded(Sketch, density);
        const QRect around = ImageBox(Box(242, 72, 289, 155), scale); // between the arrow's two parts
        const QRect ink = InkBox(sketch, around, [](QColor pixel) { return !IsBackground(pixel); });
        const QPointF centre = ImagePoint({263.5, 115.5}, scale);
        EXPECT_NEAR(QRectF(ink).center().x(), centre.x(), 3.0 * scale);
        EXPECT_NEAR(QRectF(ink).center().y(), centre.y(), 3.0 * scale);
        // About 67 pixels of text at about 60 degrees: some 58 rows tall with
        // the letters' width added.
        EXPECT_GE(ink.height(), 58 * scale);
        EXPECT_LE(ink.height(), 72 * scale);
        EXPECT_GE(ink.width(), 34 * scale);
        EXPECT_LE(ink.width(), 50 * scale);

        // Grey and smoothed: no black pixel, and many tones between ink and paper.
        int between = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QColor pixel = sketch.pixelColor(x, y);
                EXPECT_GT(pixel.value(), 35) << Describe({x, y}, pixel);
                between += !IsBackground(pixel) && pixel.value() > 120;
            }
        }
        EXPECT_GT(between, 60 * scale);
    }
}

TEST(PictureContent, DoubleDensityIsTwiceTheSize)
{
    for (const Picture picture : {Sketch, Diagram}) {
        EXPECT_EQ(Decoded(picture, PictureDensity::Double).size(),
                  Decoded(picture, PictureDensity::Single).size() * 2);
    }
}

// The double-density pictures are drawn afresh at that resolution, not the
// single ones enlarged: along slanted lines and in the words, where an
// enlargement would repeat each pixel in a 2 x 2 block, many image pixels
// differ from the enlarged single picture between ink and paper.
TEST(PictureContent, DoubleDensityIsDrawnNotEnlarged)
{
    for (const Picture picture : {Sketch, Diagram}) {
        const QImage& single = Decoded(picture, PictureDensity::Single);
        const QImage& twice = Decoded(picture, PictureDensity::Double);
        int differing = 0;
        for (int y = 0; y < twice.height(); ++y) {
            for (int x = 0; x < twice.width(); ++x) {
                differing += IsDark(twice.pixelColor(x, y)) != IsDark(single.pixelColor(x / 2, y / 2));
            }
        }
        EXPECT_GT(differing, 500) << (picture == Sketch ? "set-up sketch" : "format diagram") << ": "
                                  << differing;
    }
}

} // namespace
} // namespace skarvel::test
