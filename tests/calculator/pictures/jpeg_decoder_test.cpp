// The JPEG decoder: the stored pictures, the form of their streams, and
// damaged or foreign input.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_data.h"
#include "tests/calculator/pictures/jpeg_streams.h"
#include "tests/calculator/pictures/pixel_checks.h"
#include "tests/calculator/pictures/stored_pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace skarvel::test {
namespace {

// Returns a copy of its own, because PictureBytes gives a read-only view and the damage tests need
// bytes they can overwrite and cut.
Bytes Stored(Picture picture)
{
    return CopyOf(PictureBytes(picture));
}

TEST(JpegDecoder, StoredPicturesDecodeToTheirSizesAndPixels)
{
    struct Expected {
        const char* name;
        Picture picture;
        double scale;
        QSize size;
        std::uint64_t hash; // of the pixels; changes only when the pictures are redrawn
    };
    const Expected pictures[] = {
        {"set-up sketch", Picture::SetupSketch, 1.0, QSize(362, 286), 4435637491806598731ull},
        {"format diagram", Picture::FormatDiagram, 1.0, QSize(500, 600), 17668469664785383728ull},
        {"set-up sketch at scale 2", Picture::SetupSketch, 2.0, QSize(724, 572), 3164416343309990719ull},
        {"format diagram at scale 2", Picture::FormatDiagram, 2.0, QSize(1000, 1200), 1377951306974700142ull},
    };
    for (const Expected& expected : pictures) {
        const std::span<const unsigned char> bytes = PictureBytes(expected.picture, expected.scale);
        // Size and format are compared apart from the hash, so a failure tells a wrong shape from
        // wrong pixel values. The checks do not stop the loop, and the name says which picture
        // failed.
        EXPECT_EQ(ReadJpegSize(bytes), expected.size) << expected.name;
        const QImage image = DecodeJpeg(bytes);
        EXPECT_EQ(image.size(), expected.size) << expected.name;
        EXPECT_EQ(image.format(), QImage::Format_RGB888) << expected.name;
        EXPECT_EQ(PixelHash(image), expected.hash) << expected.name;
    }
}

// Reads a stream's header with the library directly.
struct Header {
    int jfifMajor, jfifMinor, densityUnit, xDensity, yDensity;
    // Here baseline means no more than "not progressive"; the sample precision and the arithmetic
    // coding flag are checked separately.
    bool baseline, arithmetic;
    int precision, components;
    J_COLOR_SPACE colourSpace;
    int sampling[3][2];
};

// Meant for well-formed streams: the library's standard error handler ends the whole process on a
// fatal error instead of returning here. The caller's bytes must stay alive until the decompressor
// is destroyed, since the memory source reads them in place.
Header ReadHeader(std::span<const unsigned char> bytes)
{
    jpeg_error_mgr errors;
    jpeg_decompress_struct info;
    // The error handler has to be in place before the decompressor is created, because creating it
    // can already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    Header header{info.JFIF_major_version,
                  info.JFIF_minor_version,
                  info.density_unit,
                  info.X_density,
                  info.Y_density,
                  info.progressive_mode == FALSE,
                  info.arith_code == TRUE,
                  info.data_precision,
                  info.num_components,
                  info.jpeg_color_space,
                  {}};
    // The array holds three components, so a fourth is left out, and with fewer the remaining
    // entries stay zero. The factors are copied now because comp_info is freed with the
    // decompressor.
    for (int i = 0; i < std::min(info.num_components, 3); ++i) {
        header.sampling[i][0] = info.comp_info[i].h_samp_factor;
        header.sampling[i][1] = info.comp_info[i].v_samp_factor;
    }
    jpeg_destroy_decompress(&info);
    return header;
}

TEST(JpegDecoder, StoredStreamsAreBaselineJfif101WithHalvedChroma)
{
    for (const auto& [picture, scale] : StoredPictures()) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const std::span<const unsigned char> bytes = PictureBytes(picture, scale);
        // Stops the test here if the stream is too short, since the next lines index it directly.
        ASSERT_GT(bytes.size(), 4u);
        EXPECT_EQ(bytes[0], 0xFF); // SOI
        EXPECT_EQ(bytes[1], 0xD8);
        const Header header = ReadHeader(bytes);
        EXPECT_EQ(header.jfifMajor, 1);
        EXPECT_EQ(header.jfifMinor, 1);
        EXPECT_EQ(header.densityUnit, 1); // per inch
        EXPECT_EQ(header.xDensity, 96);
        EXPECT_EQ(header.yDensity, 96);
        EXPECT_TRUE(header.baseline);
        EXPECT_FALSE(header.arithmetic);
        EXPECT_EQ(header.precision, 8);
        EXPECT_EQ(header.components, 3);
        EXPECT_EQ(header.colourSpace, JCS_YCbCr);
        // Luminance at full resolution, both colour differences at half in
        // each direction.
        EXPECT_EQ(header.sampling[0][0], 2);
        EXPECT_EQ(header.sampling[0][1], 2);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(header.sampling[i][0], 1);
            EXPECT_EQ(header.sampling[i][1], 1);
        }
    }
}

// Offset of the first marker of type `marker` (its 0xFF byte).
std::size_t FindMarker(const Bytes& bytes, unsigned char marker)
{
    // Takes the first matching pair of bytes without walking the segments. Writing the bound as i
    // + 1 < size keeps the second read inside the stream and also copes with an empty one, where
    // size - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == marker) {
            return i;
        }
    }
    // Marks the test as failed but lets it run on, so the caller receives 0, the start of the
    // stream, as the offset.
    ADD_FAILURE() << "no marker " << int(marker);
    return 0;
}

constexpr unsigned char Sof0 = 0xC0;
constexpr unsigned char Sos = 0xDA;

// Frame header layout after the marker: length (2), precision (1), height (2), width (2).
void SetFrameField(Bytes& bytes, std::size_t offset, int value, int size)
{
    // The offset counts from the marker's 0xFF byte, so the two marker bytes and the two length
    // bytes come first: precision is at 4, height at 5 and width at 7.
    const std::size_t at = FindMarker(bytes, Sof0) + offset;
    if (size == 1) {
        bytes[at] = static_cast<unsigned char>(value);
    } else {
        // JPEG stores two-byte numbers high byte first: 65000 is written as 0xFD, 0xE8.
        bytes[at] = static_cast<unsigned char>(value >> 8);
        bytes[at + 1] = static_cast<unsigned char>(value & 0xFF);
    }
}

// The message of the EJPEG that `work` raises, or "no error".
std::string Outcome(const std::function<void()>& work)
{
    // Catches EJPEG alone; an exception of another type passes through and fails the running test.
    try {
        work();
    } catch (const EJPEG& error) {
        EXPECT_EQ(error.ClassName(), "EJPEG");
        return error.Message();
    }
    return "no error";
}

TEST(JpegDecoder, UndecodableStreamsRaiseTheLibrarysMessageNumber)
{
    struct Case {
        const char* name;
        std::function<Bytes()> bytes;
        int messageCode;
        bool headerReads = false; // the fault shows only once decoding starts
    };
    // The cases below capture this stream by reference and change only copies of it, so no case
    // sees another's damage.
    const Bytes diagram = Stored(Picture::FormatDiagram);
    // The cuts show how a stream that ends early is judged by what was read before the end: with
    // no frame header there is no image, while a frame header without a scan header gives an error
    // of its own.
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }, JERR_INPUT_EMPTY},
        {"not a JPEG stream", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}; }, JERR_NO_SOI},
        {"start of image only", [&] { return Bytes(diagram.begin(), diagram.begin() + 2); }, JERR_NO_IMAGE},
        {"cut before the frame header",
         [&] { return Bytes(diagram.begin(), diagram.begin() + FindMarker(diagram, Sof0)); }, JERR_NO_IMAGE},
        {"cut before the scan header",
         [&] { return Bytes(diagram.begin(), diagram.begin() + FindMarker(diagram, Sos)); }, JERR_SOF_NO_SOS},
        {"lossless process",
         [&] {
             Bytes bytes = diagram;
             // One past the 0xFF byte is the marker's type. 0xC3 announces a lossless frame, and
             // the rest of the header stays as it was.
             bytes[FindMarker(bytes, Sof0) + 1] = 0xC3;
             return bytes;
         },
         JERR_SOF_UNSUPPORTED},
        {"12-bit samples",
         [&] {
             Bytes bytes = diagram;
             SetFrameField(bytes, 4, 12, 1);
             return bytes;
         },
         JERR_BAD_PRECISION},
        {"zero width",
         [&] {
             Bytes bytes = diagram;
             SetFrameField(bytes, 7, 0, 2);
             return bytes;
         },
         JERR_EMPTY_IMAGE},
        {"wider than the largest side",
         [&] {
             Bytes bytes = diagram;
             // One more than the limit is the smallest width that must be refused, so this case
             // pins the limit exactly.
             SetFrameField(bytes, 7, LargestJpegSide + 1, 2);
             return bytes;
         },
         JERR_IMAGE_TOO_BIG},
        {"taller than the largest side",
         [&] {
             Bytes bytes = diagram;
             // 65000 still lies under libjpeg's usual own maximum of 65500, so the refusal has to
             // come from the decoder's smaller limit.
             SetFrameField(bytes, 5, 65000, 2);
             return bytes;
         },
         JERR_IMAGE_TOO_BIG},
        {"no quantisation tables", [&] { return WithoutSegments(diagram, DefineQuantisationTables); },
         JERR_NO_QUANT_TABLE, true},
    };
    for (const Case& c : cases) {
        const Bytes bytes = c.bytes();
        // The number comes from the library's own header, so the expected text follows the
        // jerror.h the test is built with.
        const std::string expected = "JPEG error #" + std::to_string(c.messageCode);
        EXPECT_EQ(Outcome([&] { DecodeJpeg(bytes); }), expected) << c.name;
        // Both entry points must fail alike, except where headerReads is set: quantisation tables
        // are needed for decoding but not for reading the size.
        EXPECT_EQ(Outcome([&] { ReadJpegSize(bytes); }), c.headerReads ? "no error" : expected) << c.name;
    }
}

TEST(JpegDecoder, DamageInTheScanOnlyWarnsAndStillGivesThePicture)
{
    struct Case {
        const char* name;
        std::function<Bytes(Bytes)> damage;
    };
    const Case cases[] = {
        {"cut in the middle of the scan",
         [](Bytes bytes) { return Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2); }},
        {"end of image missing", [](Bytes bytes) { return Bytes(bytes.begin(), bytes.end() - 2); }},
        {"scan data overwritten",
         [](Bytes bytes) {
             const std::size_t middle = bytes.size() / 2;
             // 0x55 never forms a 0xFF byte, so the overwritten stretch spoils the coded data
             // without putting a new marker into it.
             std::fill(bytes.begin() + middle, bytes.begin() + middle + 64, 0x55);
             return bytes;
         }},
    };
    for (const Picture picture : {Picture::SetupSketch, Picture::FormatDiagram}) {
        for (const Case& c : cases) {
            const QImage image = DecodeJpeg(c.damage(Stored(picture)));
            // Only the size is compared, with that of the undamaged stream, since the pixels after
            // the damage may differ.
            EXPECT_EQ(image.size(), ReadJpegSize(PictureBytes(picture))) << c.name;
        }
    }
}

// Arbitrary damage anywhere either decodes or raises EJPEG; the sanitizer
// build catches any stray access or leak on the way.
TEST(JpegDecoder, ArbitraryDamageNeverCrashes)
{
    // The fixed seed makes every run try the same damage, so a failure can be repeated.
    std::mt19937 random(20240517);
    for (const Picture picture : {Picture::SetupSketch, Picture::FormatDiagram}) {
        const Bytes stored = Stored(picture);
        for (int round = 0; round < 150; ++round) {
            Bytes bytes = stored;
            // From one to eight bytes are overwritten. Two may hit the same place, and a new value
            // may equal the old one.
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i) {
                // Mostly in the headers, where damage matters most.
                const std::size_t limit =
                    round % 2 == 0 ? std::min<std::size_t>(bytes.size(), 700) : bytes.size();
                // The right side of an assignment is evaluated first, so the value is drawn before
                // the position.
                bytes[random() % limit] = static_cast<unsigned char>(random());
            }
            if (round % 5 == 0) {
                // The remainder is always less than the size, so the stream gets shorter by at
                // least one byte and may become empty.
                bytes.resize(random() % bytes.size());
            }
            try {
                const QImage image = DecodeJpeg(bytes);
                EXPECT_FALSE(image.isNull());
            } catch (const EJPEG& error) {
                // Finding the prefix at position 0 means that the message starts with it; which
                // number follows is left open.
                EXPECT_EQ(error.Message().rfind("JPEG error #", 0), 0u);
            }
        }
    }
}

} // namespace
} // namespace skarvel::test
