// The decoded pictures against their drawing tables, at every stored scale:
// blank where nothing is drawn (outside the drawn bounds, in every gap, under
// every result label), dark along every stroke, line and tip, words in their
// boxes. The tables are in design pixels; at scale s a design point x lies at
// image pixel round(s * x).

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_data.h"
#include "tests/calculator/pictures/pixel_checks.h"
#include "tests/calculator/pictures/stored_pictures.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace skarvel::test {
namespace {

std::string NameOf(double scale)
{
    return "scale " + std::to_string(scale);
}

const QImage& Decoded(Picture picture, double scale)
{
    static std::map<std::pair<Picture, double>, QImage> decoded;
    QImage& image = decoded[{picture, scale}];
    if (image.isNull())
        image = DecodeJpeg(PictureBytes(picture, scale));
    return image;
}

// The image pixels a box of design pixels covers, as the drawing tool places
// them: the corner at round(s * corner), each side round(s * side) long.
QRect ImageBox(QRect design, double scale)
{
    const auto at = [&](int coordinate) { return static_cast<int>(std::lround(coordinate * scale)); };
    const auto length = [&](int pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * scale)));
    };
    return {at(design.left()), at(design.top()), length(design.width()), length(design.height())};
}

// The same box less the image pixels a stroke just outside it may reach at a
// fractional scale, where strokes are placed to the nearest image pixel.
QRect InnerImageBox(QRect design, double scale)
{
    const QRect box = ImageBox(design, scale);
    return scale == std::floor(scale) ? box : box.adjusted(1, 1, -1, -1);
}

// Where a design pixel's centre lies in the image.
QPointF ImagePoint(QPointF design, double scale)
{
    return design * scale + QPointF(scale - 1, scale - 1) / 2.0;
}

// Image pixels to one design pixel, rounded up.
int Reach(double scale)
{
    return static_cast<int>(std::ceil(scale));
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
    for (const double scale : PictureScales) {
        for (const Region& region : blank) {
            EXPECT_EQ(FirstNonBackground(Decoded(region.picture, scale), InnerImageBox(region.box, scale)),
                      "")
                << region.name << ", " << NameOf(scale);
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
    for (const double scale : PictureScales) {
        for (const Gap& gap : gaps) {
            for (double t = 0.05; t <= 0.95; t += 0.01) {
                const QPoint point = gap.between.pointAt(t).toPoint();
                EXPECT_EQ(FirstNonBackground(Decoded(Diagram, scale), ImageBox(QRect(point, point), scale)),
                          "")
                    << gap.name << ", " << NameOf(scale);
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
    for (const double scale : PictureScales) {
        for (const Region& stroke : strokes) {
            EXPECT_EQ(FirstNonDark(Decoded(stroke.picture, scale), ImageBox(stroke.box, scale)), "")
                << stroke.name << ", " << NameOf(scale);
        }
    }
}

// Whether a dark pixel lies within one design pixel of the design point
// `point`.
bool DarkNear(const QImage& image, QPointF point, double scale)
{
    const QPoint centre = ImagePoint(point, scale).toPoint();
    const int reach = Reach(scale);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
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
    for (const double scale : PictureScales) {
        for (const Slanted& slanted : lines) {
            const int steps = static_cast<int>(slanted.line.length());
            for (int i = 0; i <= steps; ++i) {
                const QPointF point = slanted.line.pointAt(double(i) / steps);
                EXPECT_TRUE(DarkNear(Decoded(slanted.picture, scale), point, scale))
                    << slanted.name << " at (" << point.x() << ", " << point.y() << "), " << NameOf(scale);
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
    for (const double scale : PictureScales) {
        for (const Arrowhead& head : heads) {
            const QLineF axis(head.tip, head.towards);
            for (const double side : {-1.0, 1.0}) {
                // Six pixels back from the tip, a leg lies about 2 to 3 pixels
                // off the line on each side.
                QLineF leg = axis;
                leg.setAngle(axis.angle() + side * 22.0);
                leg.setLength(6.0);
                EXPECT_TRUE(DarkNear(Decoded(head.picture, scale), leg.p2(), scale))
                    << head.name << ", side " << side << ", " << NameOf(scale);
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
    for (const double scale : PictureScales) {
        for (const QLineF& ray : rays) {
            SCOPED_TRACE(testing::Message()
                         << "ray to " << ray.p2().x() << ", " << ray.p2().y() << ", " << NameOf(scale));
            // Sampled one design pixel at a time up to where the rays near the
            // screen.
            int dark = 0;
            int longestRun = 0;
            int run = 0;
            const int steps = static_cast<int>(ray.length() * 0.8);
            for (int i = 0; i < steps; ++i) {
                const QPointF point = ray.pointAt(i / ray.length());
                if (DarkNear(Decoded(Sketch, scale), point, scale)) {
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
    for (const double scale : PictureScales) {
        const int reach = Reach(scale);
        for (const Word& word : words) {
            // Compression may lighten a hairline at the edge of a letter: every
            // side of the ink lies on its box's side or up to one design pixel
            // inside it.
            const QRect box = ImageBox(word.ink, scale);
            const QRect ink = InkBox(Decoded(word.picture, scale), ImageBox(word.around, scale), IsDark);
            const std::string found = "ink at " + std::to_string(ink.left()) + ", " +
                                      std::to_string(ink.top()) + " to " + std::to_string(ink.right()) +
                                      ", " + std::to_string(ink.bottom());
            EXPECT_TRUE(box.contains(ink)) << word.text << ", " << NameOf(scale) << ": " << found;
            EXPECT_TRUE(ink.adjusted(-reach, -reach, reach, reach).contains(box))
                << word.text << ", " << NameOf(scale) << ": " << found;
        }
    }
}

TEST(PictureContent, DiagonaleRunsAlongTheArrowInGrey)
{
    for (const double scale : PictureScales) {
        SCOPED_TRACE(NameOf(scale));
        const QImage& sketch = Decoded(Sketch, scale);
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

TEST(PictureContent, EachScaleIsTheSizeTimesTheScale)
{
    for (const auto& [picture, scale] : StoredPictures()) {
        const QSize single = Decoded(picture, 1.0).size();
        EXPECT_EQ(Decoded(picture, scale).size(),
                  QSize(static_cast<int>(std::lround(single.width() * scale)),
                        static_cast<int>(std::lround(single.height() * scale))))
            << NameOf(scale);
    }
}

// The pictures at every other scale are drawn afresh at that resolution, not
// the single ones enlarged: along slanted lines and in the words, where an
// enlargement would repeat each pixel, many image pixels differ from the
// enlarged single picture between ink and paper.
TEST(PictureContent, EveryScaleIsDrawnNotEnlarged)
{
    for (const auto& [picture, scale] : StoredPictures()) {
        if (scale == 1.0)
            continue;
        const QImage& single = Decoded(picture, 1.0);
        const QImage& drawn = Decoded(picture, scale);
        const QImage enlarged = single.scaled(drawn.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                differing += IsDark(drawn.pixelColor(x, y)) != IsDark(enlarged.pixelColor(x, y));
            }
        }
        EXPECT_GT(differing, 500) << (picture == Sketch ? "set-up sketch" : "format diagram") << ", "
                                  << NameOf(scale) << ": " << differing;
    }
}

// Crisp at every scale: a stroke one design pixel wide is equally wide all
// along, round(scale) image pixels (an enlargement to a fractional scale
// makes it alternately one and two pixels wide), and so is a word's stem.
TEST(PictureContent, OnePixelStrokesAreEquallyWideAtEveryScale)
{
    struct Stroke {
        const char* name;
        Picture picture;
        QRect box; // design pixels: a 1-pixel horizontal or vertical stroke
    };
    const Stroke strokes[] = {
        {"projection distance, left part", Sketch, Box(30, 265, 90, 265)},
        {"projection distance, left tick", Sketch, Box(22, 259, 22, 263)},
        {"16:9 width, right part", Diagram, Box(270, 30, 410, 30)},
        {"16:9 height, upper part", Diagram, Box(449, 62, 449, 80)},
        {"4:3 width, left part", Diagram, Box(75, 469, 185, 469)},
        {"4:3 height, lower part", Diagram, Box(443, 365, 443, 440)},
    };
    for (const double scale : PictureScales) {
        const int width = std::max(1, static_cast<int>(std::lround(scale)));
        for (const Stroke& stroke : strokes) {
            const QImage& image = Decoded(stroke.picture, scale);
            const bool level = stroke.box.height() == 1;
            const QRect box = ImageBox(stroke.box, scale);
            // Across the stroke at every image pixel along it, with a design
            // pixel of paper on either side.
            const int along = level ? box.width() : box.height();
            for (int step = 0; step < along; ++step) {
                int dark = 0;
                for (int across = -Reach(scale); across < width + Reach(scale); ++across) {
                    const QPoint at = level ? QPoint(box.left() + step, box.top() + across)
                                            : QPoint(box.left() + across, box.top() + step);
                    dark += IsDark(image.pixelColor(at));
                }
                ASSERT_EQ(dark, width)
                    << stroke.name << ", " << NameOf(scale) << ", image pixel " << step << " along";
            }
        }
    }
}

} // namespace
} // namespace skarvel::test
