// The icon in the desktop's icon theme: at every size and as SVG, the same
// red-triangle design as the program's own 32 x 32 sixteen-colour icon.

#include "calculator/pictures/picture_data.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

const QString ThemeDirectory = QStringLiteral(SKARVEL_ICON_THEME_DIRECTORY);

QImage ProgramIconImage()
{
    const std::span<const unsigned char> png = ProgramIconBytes();
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_ARGB32);
}

// Compares an icon of any size with the 32 x 32 design where the design is
// unambiguous: at each design pixel whose neighbourhood is all red the icon
// is mostly opaque red there, and where it is all transparent the icon is
// mostly transparent there. The neighbourhood reaches past the design pixels
// that one pixel of a smaller icon covers. Returns the first mismatch, or
// nothing.
std::string DiffersFromDesign(const QImage& icon)
{
    const QImage design = ProgramIconImage();
    const auto red = [&](int x, int y) { return qAlpha(design.pixel(x, y)) != 0; };
    const double scale = icon.width() / 32.0;
    const int reach = static_cast<int>(std::ceil(1 / scale));
    const int around = (2 * reach + 1) * (2 * reach + 1);
    for (int y = reach; y < 32 - reach; ++y) {
        for (int x = reach; x < 32 - reach; ++x) {
            int redAround = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    redAround += red(x + dx, y + dy);
                }
            }
            if (redAround != 0 && redAround != around) {
                continue;
            }
            const int ix = static_cast<int>((x + 0.5) * scale);
            const int iy = static_cast<int>((y + 0.5) * scale);
            const QColor shown = icon.pixelColor(ix, iy);
            const bool matches = redAround != 0 ? shown.alpha() > 128 && shown.red() >= 200 &&
                                                      shown.green() <= 30 && shown.blue() <= 30
                                                : shown.alpha() < 128;
            if (!matches) {
                return "design pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       (redAround != 0 ? "red" : "transparent") + ", the icon's pixel (" +
                       std::to_string(ix) + ", " + std::to_string(iy) + ") has alpha " +
                       std::to_string(shown.alpha()) + " and rgb(" + std::to_string(shown.red()) + ", " +
                       std::to_string(shown.green()) + ", " + std::to_string(shown.blue()) + ")";
            }
        }
    }
    return {};
}

TEST(ThemeIcon, EverySizeIsTheDesignInRedOnTransparent)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = ThemeDirectory + QStringLiteral("/%1x%1/apps/skarvel.png").arg(size);
        QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << path.toStdString();
        icon = icon.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(DiffersFromDesign(icon), "") << path.toStdString();
        // The corners lie outside every triangle.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << path.toStdString();
        EXPECT_EQ(icon.pixelColor(0, size - 1).alpha(), 0) << path.toStdString();
    }
}

// The opaque pixels (alpha at least half) in regions of pixels that touch,
// side or corner: the number of regions and the size of the smallest.
std::pair<int, int> OpaqueRegions(const QImage& icon)
{
    const int width = icon.width();
    const int height = icon.height();
    std::vector<bool> seen(static_cast<std::size_t>(width * height), false);
    const auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && qAlpha(icon.pixel(x, y)) >= 128;
    };
    int regions = 0;
    int smallest = width * height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!opaque(x, y) || seen[static_cast<std::size_t>(y * width + x)])
                continue;
            ++regions;
            int size = 0;
            std::vector<QPoint> pending{{x, y}};
            seen[static_cast<std::size_t>(y * width + x)] = true;
            while (!pending.empty()) {
                const QPoint at = pending.back();
                pending.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = at + QPoint(dx, dy);
                        const std::size_t index = static_cast<std::size_t>(next.y() * width + next.x());
                        if (opaque(next.x(), next.y()) && !seen[index]) {
                            seen[index] = true;
                            pending.push_back(next);
                        }
                    }
                }
            }
            smallest = std::min(smallest, size);
        }
    }
    return {regions, smallest};
}

// Each triangle is one piece at every size, its thin tips joined to it: no
// pixel stands apart at a tip. (At 16 x 16 the smoothed triangles, half a
// pixel apart, may touch one another.)
TEST(ThemeIcon, EveryIconIsThreeWholeTriangles)
{
    std::vector<std::pair<std::string, QImage>> icons{{"program icon", ProgramIconImage()}};
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = ThemeDirectory + QStringLiteral("/%1x%1/apps/skarvel.png").arg(size);
        icons.emplace_back(path.toStdString(), QImage(path).convertToFormat(QImage::Format_ARGB32));
    }
    for (const auto& [name, icon] : icons) {
        ASSERT_FALSE(icon.isNull()) << name;
        const auto [regions, smallest] = OpaqueRegions(icon);
        EXPECT_LE(regions, 3) << name;
        EXPECT_GE(smallest, icon.width() * icon.height() / 50)
            << name << ": a region of " << smallest << " pixels";
    }
}

// The scalable icon: three filled red polygons with a red outline in a 32 x 32
// view box. Drawn here from the file's own numbers, it is the design too.
TEST(ThemeIcon, TheScalableIconIsTheDesign)
{
    QFile file(ThemeDirectory + QStringLiteral("/scalable/apps/skarvel.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader svg(&file);
    QString viewBox;
    QString fill;
    QString stroke;
    double strokeWidth = 0;
    std::vector<QPolygonF> polygons;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = svg.attributes();
        if (svg.name() == QLatin1String("svg")) {
            viewBox = attributes.value("viewBox").toString();
        } else if (svg.name() == QLatin1String("g")) {
            fill = attributes.value("fill").toString();
            stroke = attributes.value("stroke").toString();
            strokeWidth = attributes.value("stroke-width").toDouble();
        } else if (svg.name() == QLatin1String("polygon")) {
            QPolygonF polygon;
            for (const QString& point :
                 attributes.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = point.split(',');
                polygon << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
            }
            polygons.push_back(polygon);
        }
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(svg.namespaceUri().toString(), "");
    EXPECT_EQ(viewBox, "0 0 32 32");
    EXPECT_EQ(fill, "#ff0000");
    EXPECT_EQ(stroke, "#ff0000");
    ASSERT_EQ(polygons.size(), 3u);

    QImage drawn(128, 128, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(4, 4);
    painter.setPen(QPen(QColor(fill), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(fill));
    for (const QPolygonF& polygon : polygons) {
        EXPECT_EQ(polygon.size(), 3);
        painter.drawPolygon(polygon);
    }
    painter.end();
    EXPECT_EQ(DiffersFromDesign(drawn), "");
}

} // namespace
} // namespace skarvel::test
