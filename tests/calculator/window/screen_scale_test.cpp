// The window on a real X server at the scale factor the test command sets
// (QT_SCALE_FACTOR: 1, 1.25, 1.5 or 2): the window takes exactly that many
// device pixels per pixel; its pictures are the rendition drawn for that
// scale and appear device pixel for device pixel at their places; the group
// boxes have the classic frame and no fill of their own; every caption keeps
// inside its designed box, clear of its neighbours and frames; and the labels
// keep their designed sizes and stay in their gaps. With
// SKARVEL_SCREENSHOT_DIRECTORY set, the screenshot is kept there.

#include "calculator/pictures/jpeg_decoder.h"
#include "calculator/pictures/picture_control.h"
#include "calculator/window/calculator_window.h"
#include "calculator/window/group_box_control.h"
#include "calculator/window/layout_table.h"
#include "calculator/window/qt_text.h"
#include "tests/calculator/pictures/label_gaps.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

qreal ExpectedScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
}

const QColor Face(FaceRed, FaceGreen, FaceBlue);

int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

bool IsFace(QColor pixel)
{
    return Distance(pixel, Face) <= 6;
}

// A frame's shadow line: clearly darker than the face.
bool IsShadow(QColor pixel)
{
    return pixel.red() < Face.red() - 40 && pixel.green() < Face.green() - 40 &&
           pixel.blue() < Face.blue() - 40;
}

// Text ink, not a control's grey frame.
bool IsInk(QColor pixel)
{
    return pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100;
}

std::string Describe(QPoint at, QColor pixel)
{
    return "device pixel (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") is rgb(" +
           std::to_string(pixel.red()) + ", " + std::to_string(pixel.green()) + ", " +
           std::to_string(pixel.blue()) + ")";
}

// A caption's designed gap to a frame or neighbour beside which the layout
// puts nothing: at least this many pixels stay clear.
constexpr int LeastGap = 2;
// A button's caption keeps clear of its 2-pixel frame by a 2-pixel gap.
constexpr int ButtonTextInset = 4;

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
        Settle();
    }

    static void Settle() { QTest::qWait(200); }

    PictureControl* PictureNamed(const char* name) const
    {
        return dynamic_cast<PictureControl*>(form_->Control(name));
    }

    // The window's client area as the X server shows it, in device pixels.
    QImage Screenshot() const
    {
        const QImage shot =
            form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString directory = qEnvironmentVariable("SKARVEL_SCREENSHOT_DIRECTORY");
        if (!directory.isEmpty())
            shot.save(QStringLiteral("%1/window_at_scale_%2.png").arg(directory).arg(scale_));
        return shot;
    }

    // A control's rectangle in the window, in layout pixels.
    QRect InWindow(const QWidget* control) const
    {
        return QRect(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
    }

    // The device pixels wholly inside a rectangle of layout pixels, and those
    // it touches.
    QRect Inside(QRect logical) const
    {
        const int left = static_cast<int>(std::ceil(logical.left() * scale_));
        const int top = static_cast<int>(std::ceil(logical.top() * scale_));
        const int right = static_cast<int>(std::floor((logical.right() + 1) * scale_)) - 1;
        const int bottom = static_cast<int>(std::floor((logical.bottom() + 1) * scale_)) - 1;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    QRect Touched(QRect logical) const
    {
        const int left = static_cast<int>(std::floor(logical.left() * scale_));
        const int top = static_cast<int>(std::floor(logical.top() * scale_));
        const int right = static_cast<int>(std::ceil((logical.right() + 1) * scale_)) - 1;
        const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * scale_)) - 1;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Every other control but the pictures, in the window's layout pixels.
    std::vector<QRect> ControlsBut(const QWidget* except) const
    {
        std::vector<QRect> rects;
        for (const ControlRow& row : CalculatorLayout) {
            const QWidget* const control = form_->Control(row.name);
            if (control != except && row.kind != ControlKind::Picture && row.kind != ControlKind::GroupBox)
                rects.push_back(InWindow(control));
        }
        return rects;
    }

    // The first device pixel of a rectangle (layout pixels, wholly covered
    // pixels only) that is not the face colour, outside `excluded`; or nothing.
    std::string FirstNotFace(const QImage& shot, QRect logical, const std::vector<QRect>& excluded = {}) const
    {
        const QRect pixels = Inside(logical);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const bool skipped = std::any_of(excluded.begin(), excluded.end(), [&](QRect rect) {
                    return Touched(rect.adjusted(-1, -1, 1, 1)).contains(x, y);
                });
                if (!skipped && !IsFace(shot.pixelColor(x, y)))
                    return Describe({x, y}, shot.pixelColor(x, y));
            }
        }
        return {};
    }

    const qreal scale_ = ExpectedScale();
    std::unique_ptr<CalculatorWindow> form_;
};

TEST_F(ScreenScale, TheWindowIsExactlyScaleTimesItsSize)
{
    EXPECT_EQ(form_->devicePixelRatioF(), scale_);
    EXPECT_EQ(form_->size(), QSize(861, 672)); // in the layout's pixels
    EXPECT_EQ(Screenshot().size(), (QSizeF(861, 672) * scale_).toSize());
}

// The picture pixels a box of design pixels covers at a scale, as the
// drawing tool places them.
QRect PictureBox(QRect design, qreal scale)
{
    const auto at = [&](int coordinate) { return static_cast<int>(std::lround(coordinate * scale)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.right() + 1) - 1, at(design.bottom() + 1) - 1));
}

// Crisp pictures at every scale: the rendition drawn for this scale, shown
// device pixel for device pixel, not a smaller one enlarged.
TEST_F(ScreenScale, PicturesShowTheirRenditionForTheScalePixelForPixel)
{
    struct Area {
        const char* control;
        Picture picture;
        QRect box; // in the picture's design pixels, covered by no other control
    };
    const Area areas[] = {
        {"Image1", Picture::SetupSketch, Box(215, 150, 250, 185)}, // diagonal arrow's lower tip
        {"Image1", Picture::SetupSketch, Box(55, 195, 130, 212)},  // "Brennweite"
        {"Image1", Picture::SetupSketch, Box(0, 150, 40, 225)},    // projector
        {"Image1", Picture::SetupSketch, Box(105, 255, 230, 275)}, // "Projektionsabstand"
        {"Image2", Picture::FormatDiagram, Box(60, 52, 125, 95)},  // "16:9" in its rectangle's corner
        {"Image2", Picture::FormatDiagram, Box(400, 40, 470, 70)}, // 16:9 width and height ends
    };
    const QImage shown = Screenshot();
    for (const Area& area : areas) {
        SCOPED_TRACE(area.control);
        PictureControl* const control = PictureNamed(area.control);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->RenditionScale(), scale_);
        const QImage drawn = DecodeJpeg(PictureBytes(area.picture, scale_));
        ASSERT_EQ(drawn.size(), (QSizeF(control->PictureSize()) * scale_).toSize());
        const QPointF origin = QPointF(control->pos()) * scale_;
        ASSERT_EQ(origin, QPointF(origin.toPoint())); // on a whole device pixel at these scales
        const QRect pixels = PictureBox(area.box, scale_);
        int dark = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor expected = drawn.pixelColor(x, y);
                const QColor seen = shown.pixelColor(origin.toPoint() + QPoint(x, y));
                dark += expected.value() < 100;
                ASSERT_LE(Distance(expected, seen), 6)
                    << "picture pixel (" << x << ", " << y << ") is rgb(" << expected.red() << ", "
                    << expected.green() << ", " << expected.blue() << "), the screen shows rgb(" << seen.red()
                    << ", " << seen.green() << ", " << seen.blue() << ")";
            }
        }
        EXPECT_GT(dark, 20 * scale_ * scale_); // the area holds some of the drawing
    }
}

// The classic group box: the frame's top line at half the caption's height,
// broken by the caption 8 pixels from the left, the caption nowhere else, and
// inside the frame nothing but the face colour where no control lies: no
// shade of its own, and no control over the line.
TEST_F(ScreenScale, GroupBoxesHaveTheClassicFrameAndNoFill)
{
    const QImage shot = Screenshot();
    for (const ControlRow& row : CalculatorLayout) {
        if (row.kind != ControlKind::GroupBox)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const auto* const box = dynamic_cast<GroupBoxControl*>(form_->Control(row.name));
        ASSERT_NE(box, nullptr);
        const QRect outer = InWindow(box);
        const int line = outer.top() + DesignOf(FontRole::Form).lineHeight / 2;
        EXPECT_EQ(line, outer.top() + box->FrameTop());
        const QRect caption = box->CaptionRect().translated(outer.topLeft());
        EXPECT_EQ(caption.left(), outer.left() + 8);

        // Each side of the frame is drawn all along, the top one up to and on
        // from the caption.
        struct Side {
            const char* name;
            QPoint from, to; // layout pixels, one row or column
        };
        const Side sides[] = {
            {"top, left of the caption", {outer.left(), line}, {caption.left() - 1, line}},
            {"top, right of the caption", {caption.right() + 1, line}, {outer.right() - 1, line}},
            {"left", {outer.left(), line}, {outer.left(), outer.bottom() - 1}},
            {"bottom", {outer.left(), outer.bottom() - 1}, {outer.right() - 1, outer.bottom() - 1}},
            {"right", {outer.right() - 1, line}, {outer.right() - 1, outer.bottom() - 1}},
        };
        for (const Side& side : sides) {
            const bool level = side.from.y() == side.to.y();
            for (int along = level ? side.from.x() : side.from.y();
                 along <= (level ? side.to.x() : side.to.y()); ++along) {
                // Some device pixel across the line at the middle of this layout pixel is shadow.
                const QPoint middle(
                    static_cast<int>(std::floor(((level ? along : side.from.x()) + 0.5) * scale_)),
                    static_cast<int>(std::floor(((level ? side.from.y() : along) + 0.5) * scale_)));
                const QRect across = Touched(
                    QRect(level ? QPoint(along, side.from.y()) : QPoint(side.from.x(), along), QSize(1, 1)));
                bool shadow = false;
                for (int step = level ? across.top() : across.left();
                     step <= (level ? across.bottom() : across.right()); ++step)
                    shadow = shadow || IsShadow(shot.pixelColor(level ? QPoint(middle.x(), step)
                                                                      : QPoint(step, middle.y())));
                ASSERT_TRUE(shadow) << side.name << " line missing at layout pixel " << along << ": "
                                    << Describe(middle, shot.pixelColor(middle));
            }
        }

        // Above the line, only the caption: no caption above the frame.
        EXPECT_EQ(FirstNotFace(shot,
                               QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), line - 1)),
                               {caption}),
                  "");
        // Inside the frame, the face wherever no control or caption lies.
        std::vector<QRect> inside = ControlsBut(box);
        inside.push_back(caption);
        EXPECT_EQ(FirstNotFace(shot,
                               QRect(QPoint(outer.left() + 2, line + 2),
                                     QPoint(outer.right() - 2, outer.bottom() - 2)),
                               inside),
                  "");
    }
}

// Sliders paint no background: over a parent of another colour, that colour
// shows around the groove and ticks.
TEST_F(ScreenScale, SlidersPaintNoBackgroundOfTheirOwn)
{
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        QWidget* const slider = form_->Control(name);
        QPalette palette = slider->palette();
        palette.setColor(QPalette::Window, Qt::red);
        slider->setPalette(palette);
        slider->update();
    }
    Settle();
    const QImage shot = Screenshot();
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        const QRect pixels = Inside(InWindow(form_->Control(name)));
        int red = 0;
        int face = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                red += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
                face += IsFace(pixel);
            }
        }
        const int all = pixels.width() * pixels.height();
        EXPECT_LT(red, all / 100) << name;
        EXPECT_GT(face, all / 2) << name;
    }
}

// Every caption keeps inside the box the layout designed for its text and
// clear of its neighbours by the designed gap; button captions clear of the
// button's frame; the combo box's text clear of its arrow.
TEST_F(ScreenScale, TextsKeepInsideTheirDesignedBoxes)
{
    form_->ComputeAndShowFigures();
    form_->formatCombo->SetItemIndex(1);        // "16:9", the wider item
    form_->formatCombo->lineEdit()->deselect(); // in black, not white on the selection colour
    Settle();
    const QImage shot = Screenshot();

    for (const ControlRow& row : CalculatorLayout) {
        if (row.kind != ControlKind::Label || row.text.empty())
            continue;
        SCOPED_TRACE(std::string(row.name) + " \"" + std::string(row.text) + "\"");
        QWidget* const label = form_->Control(row.name);
        const QRect designed(label->mapTo(form_.get(), QPoint(0, 0)),
                             QSize(row.geometry.width, row.geometry.height));
        // Its neighbours in the same rows, or the least gap where there is none.
        int before = designed.left() - LeastGap - 1;
        int after = designed.right() + LeastGap + 1;
        for (const QRect& other : ControlsBut(label)) {
            if (other.bottom() < designed.top() || other.top() > designed.bottom())
                continue;
            if (other.right() < designed.left())
                before = std::max(before, other.right());
            if (other.left() > designed.right())
                after = std::min(after, other.left());
        }
        EXPECT_LT(before, designed.left() - 1) << "no gap before the caption";
        EXPECT_EQ(FirstNotFace(shot, QRect(QPoint(before + 1, designed.top()),
                                           QPoint(designed.left() - 1, designed.bottom()))),
                  "")
            << "the gap before the caption";
        EXPECT_EQ(FirstNotFace(shot, QRect(QPoint(designed.right() + 1, designed.top()),
                                           QPoint(after - 1, designed.bottom()))),
                  "")
            << "the gap after the caption, up to " << after;
    }

    // Button captions: the ink keeps clear of the frame.
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        const QRect button = InWindow(form_->Control(name));
        const QRect room = Touched(button.adjusted(ButtonTextInset, 0, -ButtonTextInset, 0));
        const QRect pixels = Inside(button);
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (!IsInk(shot.pixelColor(x, y)))
                    continue;
                ++ink;
                EXPECT_TRUE(x >= room.left() && x <= room.right())
                    << name << ": caption ink at " << Describe({x, y}, shot.pixelColor(x, y)) << ", room "
                    << room.left() << " to " << room.right();
            }
        }
        EXPECT_GT(ink, 20) << name;
    }

    // The combo box's text stands as far from the arrow as from the field's
    // left edge.
    ComboControl* const combo = form_->formatCombo;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    const QRect arrow = combo->style()
                            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
                            .translated(InWindow(combo).topLeft());
    const QRect field = InWindow(combo->lineEdit());
    const QRect pixels =
        Inside(QRect(QPoint(InWindow(combo).left(), field.top()), QPoint(arrow.left() - 1, field.bottom())));
    int leftmostInk = pixels.right();
    int rightmostInk = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (IsInk(shot.pixelColor(x, y))) {
                leftmostInk = std::min(leftmostInk, x);
                rightmostInk = std::max(rightmostInk, x);
            }
        }
    }
    ASSERT_GE(rightmostInk, 0) << "no text in the combo box";
    const int leftGap = leftmostInk - pixels.left();
    const int rightGap = pixels.right() - rightmostInk;
    EXPECT_GE(rightGap + 1, leftGap) << "\"16:9\" stands " << leftGap
                                     << " device pixels from the field's left edge and " << rightGap
                                     << " from the arrow";
}

TEST_F(ScreenScale, LabelsKeepTheirSizesAndStayInTheirGaps)
{
    const QPoint diagram = form_->Control("Image2")->pos();
    for (const test::LabelGap& gap : test::LabelGaps) {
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
