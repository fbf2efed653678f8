#pragma once

#include <QByteArray>
#include <QImage>

namespace skarvel::drawing {

// Encodes a picture as baseline JFIF 1.01: 8-bit YCbCr with both colour
// difference components at half resolution in each direction, Huffman
// coding, 96 x 96 dots per inch.
QByteArray EncodeJfif(const QImage& picture, int quality);

} // namespace skarvel::drawing
