#pragma once

#include "core/errors.h"

#include <QImage>
#include <QSize>

#include <span>

namespace skarvel {

// A JPEG stream that cannot be decoded; carries the library's message number.
class EJPEG : public Exception {
  public:
    explicit EJPEG(int messageCode);
    int MessageCode() const noexcept { return messageCode_; }

  private:
    int messageCode_;
};

// The largest width or height decoded. A few bytes can announce a picture of
// many gigabytes; anything wider or taller is refused as too big.
inline constexpr int LargestJpegSide = 4096;

// The picture's width and height, from the stream's header alone.
QSize ReadJpegSize(std::span<const unsigned char> jfif);

// Decodes a JPEG stream at full scale into 24-bit RGB. Warnings are dropped;
// a fatal error raises EJPEG.
QImage DecodeJpeg(std::span<const unsigned char> jfif);

} // namespace skarvel
