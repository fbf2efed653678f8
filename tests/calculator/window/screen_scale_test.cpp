// The window on a real X server at the scale factor the test command sets
// (QT_SCALE_FACTOR, 1 or 2): the window takes exactly that many device
// pixels per pixel, its pictures are the rendition drawn for that density and
// appear pixel for pixel at their places in a screenshot, and the labels keep
// their designed sizes and stay in their gaps.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_control.h"
#include "calculator/window/calculator_window.h"
#include "tests/calculator/pictures/label_gaps.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace skarvel::test {
namespace {

int ExpectedScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
}

PictureDensity DensityFor(int scale)
{
    return scale >= 2 ? PictureDensity::Double : PictureDensity::Single;
}

class ScreenScale : public ::testing::Test {
  protected:
    void SetUp() override
    {
        form_ = std::make_unique<CalculatorWindow>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // Painted once both pictures are decoded; then the X server has it.
        for (int wait = 0;
             wait < 100 && !(PictureNamed("Image1")->IsDecoded() && PictureNamed("Image2")->IsDecoded());
             ++wait)
            QTest::qWait(50);
        QTest::qWait(200);
    }

    PictureControl* PictureNamed(const char* name) const
    {
        return dynamic_cast<PictureControl*>(form_->Control(name));
    }

    // The window's client area as the X server shows it, in device pixels.
    QImage Screenshot() const
    {
        return form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<CalculatorWindow> form_;
};

TEST_F(ScreenScale, TheWindowIsExactlyScaleTimesItsSize)
{
    const int scale = ExpectedScale();
    EXPECT_EQ(form_->devicePixelRatioF(), scale);
    EXPECT_EQ(form_->size(), QSize(861, 672)); // in the layout's pixels
    EXPECT_EQ(Screenshot().size(), QSize(861, 672) * scale);
}

TEST_F(ScreenScale, PicturesShowPixelForPixelAtTheirPlaces)
{
    const int scale = ExpectedScale();
    struct Area {
        const char* control;
        Picture picture;
        QRect box; // in the picture's design pixels, covered by no other control
    };
    const Area areas[] = {
        {"Image1", Picture::SetupSketch, Box(215, 150, 250, 185)}, // diagonal arrow's lower tip
        {"Image1", Picture::SetupSketch, Box(55, 195, 130, 212)},  // "Brennweite"
        {"Image1", Picture::SetupSketch, Box(0, 150, 40, 225)},    // projector
        {"Image2", Picture::FormatDiagram, Box(60, 52, 125, 95)},  // "16:9" in its rectangle's corner
        {"Image2", Picture::FormatDiagram, Box(400, 40, 470, 70)}, // 16:9 width and height ends
    };
    const QImage shown = Screenshot();
    for (const Area& area : areas) {
        SCOPED_TRACE(area.control);
        PictureControl* const control = PictureNamed(area.control);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->Density(), DensityFor(scale));
        const QImage drawn = DecodeJpeg(PictureBytes(area.picture, DensityFor(scale)));
        ASSERT_EQ(drawn.size(), control->PictureSize() * scale);
        const QPoint origin = control->pos() * scale;
        const QRect pixels(area.box.topLeft() * scale, area.box.size() * scale);
        int dark = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor expected = drawn.pixelColor(x, y);
                const QColor seen = shown.pixelColor(origin + QPoint(x, y));
                dark += expected.value() < 100;
                ASSERT_LE(std::abs(expected.red() - seen.red()) + std::abs(expected.green() - seen.green()) +
                              std::abs(expected.blue() - seen.blue()),
                          6)
                    << "picture pixel (" << x << ", " << y << ") is rgb(" << expected.red() << ", "
                    << expected.green() << ", " << expected.blue() << "), the screen shows rgb(" << seen.red()
                    << ", " << seen.green() << ", " << seen.blue() << ")";
            }
        }
        EXPECT_GT(dark, 20 * scale * scale); // the area holds some of the drawing
    }
}

TEST_F(ScreenScale, LabelsKeepTheirSizesAndStayInTheirGaps)
{
    const QPoint diagram = form_->Control("Image2")->pos();
    for (const LabelGap& gap : LabelGaps) {
        LabelControl* const label = form_->Label(gap.label);
        label->SetText("123.45 cm");
        const QRect inDiagram = label->geometry().translated(-diagram);
        EXPECT_EQ(label->height(), 13);
        EXPECT_TRUE(gap.room.contains(inDiagram))
            << label->objectName().toStdString() << " at " << inDiagram.x() << ", " << inDiagram.y() << ", "
            << inDiagram.width() << " x " << inDiagram.height();
    }
    EXPECT_EQ(form_->Label(ResultLabel::PictureDiagonal)->height(), 32);
}

} // namespace
} // namespace skarvel::test
