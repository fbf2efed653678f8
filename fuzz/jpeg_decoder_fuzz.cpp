// The picture decoder over any bytes: a picture of the size the header gives,
// or "JPEG error #N" from reading the header and from decoding alike.
#include "calculator/pictures/jpeg_decoder.h"
#include "fuzz/fuzz_checks.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>
#include <string>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

// Accepts class EJPEG with a decimal number after the prefix: "JPEG error #53" passes, "JPEG error
// #" and "JPEG error #053" do not.
bool IsJpegError(const Raised& error)
{
    constexpr std::string_view Prefix = "JPEG error #";
    const std::string_view message = error.message;
    if (error.className != "EJPEG" || !message.starts_with(Prefix) || message.size() == Prefix.size())
        return false;
    std::string_view number = message.substr(Prefix.size());
    // number[0] exists because a message that ends at the prefix has already returned false.
    return number[0] != '0' && number.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string Shown(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> jfif(data, size);
    // Both calls get the same bytes and both finish before any check, so their outcomes can be
    // compared.
    const auto header = Run("ReadJpegSize", [&] { return ReadJpegSize(jfif); });
    const auto picture = Run("DecodeJpeg", [&] { return DecodeJpeg(jfif); });

    if (!header.Ok()) {
        Require(IsJpegError(header.error), [&] { return "ReadJpegSize raised " + Describe(header.error); });
        // This also catches a decode that succeeds: its error stays empty and cannot equal the
        // EJPEG error required just above.
        Require(picture.error == header.error, [&] {
            return "ReadJpegSize raised " + Describe(header.error) + " but DecodeJpeg " +
                   (picture.Ok() ? "decoded" : "raised " + Describe(picture.error));
        });
        return 0;
    }
    const QSize announced = *header.value;
    Require(announced.width() > 0 && announced.height() > 0 && announced.width() <= LargestJpegSide &&
                announced.height() <= LargestJpegSide,
            [&] { return "ReadJpegSize gave " + Shown(announced); });
    // A readable header does not promise a decodable picture, so an error is accepted here as long
    // as it has the JPEG form.
    if (!picture.Ok()) {
        Require(IsJpegError(picture.error), [&] { return "DecodeJpeg raised " + Describe(picture.error); });
        return 0;
    }
    const QImage& image = *picture.value;
    // The size must match the header exactly, and the format is pinned to three bytes per pixel,
    // red first.
    Require(!image.isNull() && image.size() == announced && image.format() == QImage::Format_RGB888, [&] {
        return "DecodeJpeg gave a picture of " + Shown(image.size()) + " in format " +
               std::to_string(image.format()) + " for a header of " + Shown(announced);
    });
    return 0;
}
