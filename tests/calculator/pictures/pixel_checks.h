#pragma once

// Pixel predicates and regions shared by the picture tests.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace skarvel::test {

// The pictures' flat background.
inline const QColor Background(236, 233, 216);

// How far a decoded background pixel may stray from the flat colour in any
// channel: compression ringing next to a black line stays within this.
inline constexpr int BackgroundTolerance = 12;

inline bool IsBackground(QColor pixel)
{
    return std::abs(pixel.red() - Background.red()) <= BackgroundTolerance &&
           std::abs(pixel.green() - Background.green()) <= BackgroundTolerance &&
           std::abs(pixel.blue() - Background.blue()) <= BackgroundTolerance;
}

// Black ink after compression.
inline bool IsDark(QColor pixel)
{
    return pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100;
}

// A box given by its inclusive corners, as the drawing tables give them.
inline QRect Box(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline std::string Describe(QPoint point, QColor pixel)
{
    return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") is rgb(" +
           std::to_string(pixel.red()) + ", " + std::to_string(pixel.green()) + ", " +
           std::to_string(pixel.blue()) + ")";
}

// The first pixel of `box`, row by row, whose colour is not `wanted`, or nothing.
template <class Wanted> std::string FirstPixelNot(const QImage& image, QRect box, Wanted wanted)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!wanted(image.pixelColor(x, y)))
                return Describe({x, y}, image.pixelColor(x, y));
        }
    }
    return {};
}

inline std::string FirstNonBackground(const QImage& image, QRect box)
{
    return FirstPixelNot(image, box, IsBackground);
}

inline std::string FirstNonDark(const QImage& image, QRect box)
{
    return FirstPixelNot(image, box, IsDark);
}

// FNV-1a over the picture's pixel bytes, row by row, without row padding.
inline std::uint64_t PixelHash(const QImage& image)
{
    std::uint64_t hash = 14695981039346656037ull;
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype i = 0; i < rowBytes; ++i) {
            hash = (hash ^ row[i]) * 1099511628211ull;
        }
    }
    return hash;
}

} // namespace skarvel::test
