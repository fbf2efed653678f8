// The fields' copied frames: the same pixels as the style draws itself, in
// every look a field takes and after the look changes, and on scaled
// painters, which get the style's own drawing.
#include "planner/window/field_frame_style.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace skarvel::test {
namespace {

// Paints two line edits of equal text and size into images and compares them, one styled by
// FieldFrameStyle and the other left with the default style. Each row gives a function that
// changes a field's look and the scale to paint at. The look must go to both fields, or the images
// would differ for that reason alone.
struct FrameCase {
    const char* name;
    std::function<void(QLineEdit&)> look;
    double scale;
};

void Computed(QLineEdit& edit)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

void Dark(QLineEdit& edit)
{
    QPalette palette(QColor(0x30, 0x30, 0x34), QColor(0x20, 0x20, 0x22));
    palette.setColor(QPalette::Text, Qt::white);
    edit.setPalette(palette);
}

// The image grows with the scale: at 1.5 the 173 × 27 field gets 260 × 41 pixels, since QSize
// rounds the products.
QImage Painted(QLineEdit& edit, double scale)
{
    QImage image(edit.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would make the comparison random wherever the
    // field paints nothing.
    image.fill(QColor(0xd0, 0xe0, 0xf0));
    QPainter painter(&image);
    painter.scale(scale, scale);
    edit.render(&painter);
    return image;
}

class FieldFrameStyleTest : public testing::TestWithParam<FrameCase> {
  protected:
    // The same field twice, one with the copied frames.
    FieldFrameStyleTest()
    {
        for (QLineEdit* const edit : {&copied_, &drawn_}) {
            edit->setText(QStringLiteral("31.5"));
            edit->resize(173, 27);
        }
        copied_.setStyle(&style_);
    }

    void ExpectSamePixels(double scale)
    {
        EXPECT_TRUE(Painted(copied_, scale) == Painted(drawn_, scale)) << "the copied frame differs";
    }

    // Declared before the fields so that it outlives them: setStyle() does not take ownership.
    planner::FieldFrameStyle style_;
    QLineEdit copied_;
    QLineEdit drawn_;
};

TEST_P(FieldFrameStyleTest, PaintsTheStylesOwnPixels)
{
    for (QLineEdit* const edit : {&copied_, &drawn_})
        GetParam().look(*edit);
    ExpectSamePixels(GetParam().scale);
    // Again from the copy.
    ExpectSamePixels(GetParam().scale);
}

TEST_P(FieldFrameStyleTest, ANewLookIsDrawnAfresh)
{
    // Paints the plain look first, so that a frame kept from it would show up as a difference once
    // the look changes.
    ExpectSamePixels(GetParam().scale);
    for (QLineEdit* const edit : {&copied_, &drawn_})
        GetParam().look(*edit);
    ExpectSamePixels(GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Looks, FieldFrameStyleTest,
                         testing::Values(FrameCase{"Given", [](QLineEdit&) {}, 1.0},
                                         FrameCase{"Computed", Computed, 1.0}, FrameCase{"Dark", Dark, 1.0},
                                         FrameCase{"Disabled",
                                                   [](QLineEdit& edit) { edit.setEnabled(false); }, 1.0},
                                         FrameCase{"ComputedScaled", Computed, 1.5}),
                         [](const testing::TestParamInfo<FrameCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
