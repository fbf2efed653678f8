// The pictures in the real calculator window: decoded only once painted,
// every result label inside its gap, and no picture edge where the two
// pictures overlap or where a picture ends.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_control.h"
#include "calculator/program/error_reporting.h"
#include "calculator/window/calculator_window.h"
#include "tests/calculator/pictures/label_gaps.h"
#include "tests/calculator/pictures/pixel_checks.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

// Where the format diagram's top-left pixel lies in the window's client area.
const QPoint DiagramOrigin(344, 184);

PictureControl* PictureOf(const CalculatorWindow& form, const char* name)
{
    return dynamic_cast<PictureControl*>(form.Control(name));
}

TEST(PicturesInTheWindow, DecodedOnlyAtTheFirstPaint)
{
    CalculatorWindow form;
    for (const char* name : {"Image1", "Image2"}) {
        ASSERT_NE(PictureOf(form, name), nullptr) << name;
        EXPECT_FALSE(PictureOf(form, name)->IsDecoded()) << name;
    }
    form.grab();
    for (const char* name : {"Image1", "Image2"}) {
        EXPECT_TRUE(PictureOf(form, name)->IsDecoded()) << name;
    }
}

TEST(PicturesInTheWindow, EachResultLabelLiesInItsGapForAFiveDigitFigure)
{
    CalculatorWindow form;
    const QImage diagram = DecodeJpeg(PictureBytes(Picture::FormatDiagram));
    for (const test::LabelGap& gap : test::LabelGaps) {
        LabelControl* const label = form.Label(gap.label);
        label->SetText("123.45 cm");
        const QRect inDiagram = label->geometry().translated(-DiagramOrigin);
        EXPECT_TRUE(gap.room.contains(inDiagram))
            << label->objectName().toStdString() << " at " << inDiagram.x() << ", " << inDiagram.y() << ", "
            << inDiagram.width() << " x " << inDiagram.height();
        EXPECT_EQ(FirstNonBackground(diagram, inDiagram), "") << label->objectName().toStdString();
    }
}

TEST(PicturesInTheWindow, TheOverlapOfThePicturesShowsNoEdge)
{
    CalculatorWindow form;
    const QImage shown = form.grab().toImage();
    // The strip where Image1 lies over Image2 (x 344 to 369, y 256 to 541),
    // with the blank columns on either side of it.
    const QRect around = Box(338, 256, 400, 541);
    EXPECT_EQ(FirstNonBackground(shown, around), "");
    // Right of the diagram, in the 13 columns of Image2 it does not fill, the
    // window's own colour shows, and it is the pictures' background too.
    EXPECT_EQ(FirstNonBackground(shown, Box(844, 200, 856, 671)), "");
    // And no step in colour where one picture ends and the other begins.
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left() + 1; x <= around.right(); ++x) {
            const QColor left = shown.pixelColor(x - 1, y);
            const QColor right = shown.pixelColor(x, y);
            ASSERT_LE(std::abs(left.red() - right.red()) + std::abs(left.green() - right.green()) +
                          std::abs(left.blue() - right.blue()),
                      12)
                << Describe({x, y}, right) << " beside " << Describe({x - 1, y}, left);
        }
    }
}

} // namespace
} // namespace skarvel::test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // No box is expected here; one would fail the test instead of waiting.
    skarvel::SetMessageBoxPresenter([](const skarvel::MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return 1;
    });
    return RUN_ALL_TESTS();
}
