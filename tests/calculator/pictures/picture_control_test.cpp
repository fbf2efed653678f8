// The picture controls: size from the header, decoding deferred to the first
// paint and kept, drawn unscaled at the top-left and not opaque; the icon.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_control.h"
#include "calculator/pictures/program_icon.h"
#include "tests/calculator/pictures/pixel_checks.h"

#include "common/delivery.h"
#include "tests/calculator/pictures/jpeg_streams.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QPixmap>

#include <string>
#include <vector>

#include <jerror.h>

namespace skarvel::test {
namespace {

// The delivery boundary's reports, recorded instead of shown.
std::vector<std::string> reportedErrors;

// Rethrows the exception being handled to learn its type, so it must be called from inside a catch
// handler; with no exception in flight, a bare throw ends the program.
void RecordCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        reportedErrors.push_back(error.what());
    } catch (...) {
        reportedErrors.push_back("unknown");
    }
}

TEST(PictureControl, KnowsItsSizeAtOnceAndDecodesAtTheFirstPaint)
{
    struct Case {
        Picture picture;
        QSize size;
        QSize control;
    };
    // The second control is wider but shorter than its picture: 513 - 500 leaves 13 columns at the
    // right where the parent must show, and 600 - 537 cuts off the lowest 63 rows.
    const Case cases[] = {
        {Picture::SetupSketch, QSize(362, 286), QSize(362, 286)},
        {Picture::FormatDiagram, QSize(500, 600), QSize(513, 537)},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        // Red marks each pixel that the control leaves unpainted.
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
        window.resize(c.control + QSize(10, 10));
        PictureControl control(c.picture, &window);
        control.setGeometry(QRect(QPoint(0, 0), c.control));

        EXPECT_EQ(control.PictureSize(), c.size);
        // Has to come before the grab below, which renders the window with its children and so is
        // the first paint.
        EXPECT_FALSE(control.IsDecoded());

        const QImage shown = window.grab().toImage();
        ASSERT_TRUE(control.IsDecoded());
        // A separate decoding of the same bytes serves as the reference for the pixels on screen.
        const QImage decoded = DecodeJpeg(PictureBytes(c.picture));
        for (int y = 0; y < c.control.height(); ++y) {
            for (int x = 0; x < c.control.width(); ++x) {
                // Unscaled at the top-left; beyond the picture the parent shows.
                const QColor expected =
                    x < c.size.width() && y < c.size.height() ? decoded.pixelColor(x, y) : QColor(Qt::red);
                // An assertion, so that a wrong picture stops at its first bad pixel; the sketch
                // alone has 362 x 286 = 103532 of them.
                ASSERT_EQ(shown.pixelColor(x, y), expected) << "at " << x << ", " << y;
            }
        }

        // Kept: later paints draw the same decoded picture.
        const qint64 kept = control.Image().cacheKey();
        window.grab();
        EXPECT_EQ(control.Image().cacheKey(), kept);
    }
}

TEST(PictureControl, APictureThatFailsToDecodeIsReportedOnceAndPaintsNothing)
{
    // Without quantisation tables the header still reads; decoding fails.
    const Bytes bytes = WithoutSegments(CopyOf(PictureBytes(Picture::SetupSketch)), DefineQuantisationTables);
    // The list is shared by the whole file, so earlier reports must go before the count below
    // means anything.
    reportedErrors.clear();
    SetErrorReporter(RecordCurrentException);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    window.resize(400, 300);
    PictureControl control(bytes, &window);
    EXPECT_EQ(control.PictureSize(), QSize(362, 286));
    // Makes the control cover (100, 100), the point sampled below.
    control.resize(control.PictureSize());

    // Every paint after the first leaves the failed picture alone: one
    // report, not one per paint, and the window's colour shows.
    for (int paint = 0; paint < 3; ++paint) {
        const QImage shown = window.grab().toImage();
        EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::red)) << "paint " << paint;
    }
    // Comparing whole lists checks the text and the count together; the number comes from
    // libjpeg's own header.
    EXPECT_EQ(reportedErrors, std::vector<std::string>{"JPEG error #" + std::to_string(JERR_NO_QUANT_TABLE)});
    EXPECT_FALSE(control.IsDecoded());
    EXPECT_TRUE(control.Image().isNull());
    EXPECT_EQ(reportedErrors.size(), 1u);
    // The checks above are expectations, not assertions, so a failed one still reaches this line
    // and the recorder does not outlast the test.
    SetErrorReporter(nullptr);
}

TEST(ProgramIcon, Is32By32InSixteenColoursOfRedOnTransparent)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});

    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    int red = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++transparent;
            } else {
                // qRgb sets alpha to 255, so a half-transparent red pixel fails as well.
                EXPECT_EQ(pixel, qRgb(255, 0, 0)) << "at " << x << ", " << y;
                ++red;
            }
        }
    }
    // Of 1024 pixels both kinds need a fair share, which rules out a blank or a solid icon.
    EXPECT_GT(transparent, 200);
    EXPECT_GT(red, 200);

    // The image above was converted to 32 bits, so the palette is checked on the stored PNG
    // itself.
    const std::span<const unsigned char> png = ProgramIconBytes();
    const QImage stored = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
    EXPECT_EQ(stored.colorCount(), 16);
}

} // namespace
} // namespace skarvel::test
