/*
 * Compares a built calculator window with the layout table and with the state expected just after
 * showing. The fixture tests each get a fresh window that SetUp has shown and made active, so
 * focus and selection can be checked at once; the last test builds its own window and leaves it
 * hidden. Controls are looked up by the name in their row, then narrowed by dynamic_cast to the
 * class the row's kind calls for. Stacking is checked separately, by asking the window which
 * control lies on top at chosen points.
 */
#include "tests/calculator/window/window_fixture.h"

#include "calculator/pictures/picture_control.h"
#include "calculator/window/layout_table.h"
#include "calculator/window/qt_text.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using WindowLayout = WindowTest;

TEST_F(WindowLayout, TheWindowItself)
{
    EXPECT_EQ(form_->objectName(), "Form1");
    EXPECT_TRUE(form_->windowTitle().startsWith("Skarvel 1.1   "));
    // size() leaves out the window frame, so these are the dimensions of the client area.
    EXPECT_EQ(form_->size(), QSize(861, 672));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize()); // not resizable
    const Qt::WindowFlags flags = form_->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(236, 233, 216));
    EXPECT_EQ(form_->palette().color(QPalette::Button), QColor(236, 233, 216));
    EXPECT_EQ(form_->font().family(), "Liberation Sans");
    // pixelSize() gives -1 for a font set in points, so the size has to be set in pixels.
    EXPECT_EQ(form_->font().pixelSize(), 11);
}

TEST_F(WindowLayout, EveryControlAsTheTableSays)
{
    for (const ControlRow& row : CalculatorLayout) {
        // Adds the row's name to every failure below; without it the shared loop body would not
        // tell which control failed.
        SCOPED_TRACE(std::string(row.name));
        QWidget* const control = form_->Control(row.name);
        // The lines below dereference control, so an unknown name has to end the test here; the
        // remaining rows then go unchecked.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), ToQString(row.name));
        // An empty parent name means the control sits directly on the window.
        QWidget* const parent = row.parent.empty() ? form_.get() : form_->Control(row.parent);
        EXPECT_EQ(control->parentWidget(), parent);
        // pos() counts from the parent's corner, so the table's left and top are relative to the
        // group box for a control inside one.
        EXPECT_EQ(control->pos(), QPoint(row.geometry.left, row.geometry.top));
        const QSize tableSize(row.geometry.width, row.geometry.height);
        // In each case the dynamic_cast gives null when the control is of another class, and the
        // assert stops the test before the pointer is used.
        switch (row.kind) {
        case ControlKind::Label: {
            const auto* const label = dynamic_cast<LabelControl*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), ToQString(row.text));
            EXPECT_TRUE(label->autoFillBackground()); // opaque
            // A label takes its size from its text, so it is held to SizeFor exactly and to the
            // table's width only loosely.
            EXPECT_EQ(label->size(), label->SizeFor(label->text()));
            // Liberation's widths stand in for the designed ones to a few
            // pixels, a caption condensed where needed to keep within its
            // designed width; the height is the designed line height exactly.
            EXPECT_NEAR(label->width(), tableSize.width(), 4);
            // Takes away the upper half of the tolerance for labels with text: a table width of
            // 100 admits 96 to 100 here, but up to 104 for an empty label.
            if (!row.text.empty()) {
                EXPECT_LE(label->width(), tableSize.width());
            }
            EXPECT_EQ(label->height(), tableSize.height());
            EXPECT_EQ(label->font().pixelSize(), row.font == FontRole::Headline ? 29 : 11);
            EXPECT_EQ(label->font().bold(), row.font == FontRole::Headline);
            break;
        }
        case ControlKind::Picture: {
            const auto* const picture = dynamic_cast<PictureControl*>(control);
            ASSERT_NE(picture, nullptr);
            // An autoSize picture follows its image, and the table's width and height are then not
            // compared.
            EXPECT_EQ(picture->size(), row.autoSize ? picture->PictureSize() : tableSize);
            break;
        }
        case ControlKind::GroupBox: {
            const auto* const box = dynamic_cast<QGroupBox*>(control);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title(), ToQString(row.text));
            EXPECT_EQ(box->size(), tableSize);
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
            break;
        }
        case ControlKind::Edit: {
            const auto* const edit = dynamic_cast<EditControl*>(control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), ToQString(row.text));
            EXPECT_EQ(edit->size(), tableSize);
            break;
        }
        case ControlKind::Button: {
            const auto* const button = dynamic_cast<ButtonControl*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), ToQString(row.text));
            EXPECT_EQ(button->size(), tableSize);
            // Qt lets an autoDefault button in a dialog become the default one when it gets focus,
            // so both flags have to be off.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
            break;
        }
        case ControlKind::Slider: {
            const auto* const slider = dynamic_cast<SliderControl*>(control);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->size(), tableSize);
            EXPECT_EQ(slider->minimum(), row.range.min);
            EXPECT_EQ(slider->maximum(), row.range.max);
            // Position() and value() must agree: both are compared with the same table entry.
            EXPECT_EQ(slider->Position(), row.range.position);
            EXPECT_EQ(slider->value(), row.range.position);
            EXPECT_EQ(slider->singleStep(), row.range.lineSize);
            // Page step, ticks and orientation are the same for every slider, so they are fixed
            // here and not read from the row.
            EXPECT_EQ(slider->pageStep(), 2);
            EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
            EXPECT_EQ(slider->tickInterval(), 5);
            EXPECT_EQ(slider->orientation(), Qt::Horizontal);
            break;
        }
        case ControlKind::ComboBox: {
            const auto* const combo = dynamic_cast<ComboControl*>(control);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->size(), tableSize);
            ASSERT_EQ(combo->count(), 2);
            EXPECT_EQ(combo->itemText(0), "4:3");
            EXPECT_EQ(combo->itemText(1), "16:9");
            EXPECT_TRUE(combo->isEditable());
            break;
        }
        }
    }
}

TEST_F(WindowLayout, StackingPicturesUnderLabelsUnderWindowedControls)
{
    // Result labels start empty and a label's size follows its text, so one is given text before
    // the points are probed.
    form_->Label(ResultLabel::Width16x9)->SetText("123.45 cm");
    struct Case {
        QPoint at;
        const char* topmost;
    };
    const Case cases[] = {
        {{350, 300}, "Image1"},    // Image1 lies over the left edge of Image2
        {{540, 210}, "Label13"},   // result labels lie over the format diagram
        {{400, 194}, "GroupBox3"}, // the group box hides the diagram's top rows
        {{20, 120}, "Edit2"},      // edits lie over their group box
        {{30, 60}, "TrackBar1"},
    };
    for (const Case& c : cases) {
        // childAt takes window coordinates and returns the innermost child there, which may be an
        // unnamed part inside a control.
        QWidget* hit = form_->childAt(c.at);
        // A control's own inner parts count as the control.
        while (hit != nullptr && hit->parentWidget() != form_.get() && hit->parentWidget() != nullptr &&
               hit->objectName().isEmpty())
            hit = hit->parentWidget();
        ASSERT_NE(hit, nullptr) << c.topmost;
        EXPECT_EQ(hit->objectName(), c.topmost) << "at " << c.at.x() << "," << c.at.y();
    }
}

TEST_F(WindowLayout, StartState)
{
    // Nothing is computed at start; showing selected the first format.
    for (std::size_t index = 0; index < ResultLabelCount; ++index)
        EXPECT_EQ(form_->Label(static_cast<ResultLabel>(index))->text(), "") << index;
    EXPECT_EQ(form_->formatCombo->ItemIndex(), 0);
    EXPECT_EQ(form_->formatCombo->Text(), "4:3");
    EXPECT_EQ(QApplication::focusWidget(), form_->panelDiagonalEdit);
    // The whole text is selected along with the focus, so the first key typed replaces it.
    EXPECT_EQ(form_->panelDiagonalEdit->selectedText(), "25.40");
    EXPECT_TRUE(boxes_.boxes.empty());
}

// Uses no fixture because SetUp would show the window. The combo's field is editable and can hold
// a text that matches no item, hence a text together with index -1.
TEST(WindowBeforeShow, ComboShowsItsNameWithNoItemAndNoHandlerHasRun)
{
    CalculatorWindow hidden;
    EXPECT_EQ(hidden.formatCombo->Text(), "ComboBox1");
    EXPECT_EQ(hidden.formatCombo->ItemIndex(), -1);
    EXPECT_EQ(hidden.distanceEdit->Text(), "335");
    EXPECT_EQ(hidden.Label(ResultLabel::PictureDiagonal)->text(), "");
}

} // namespace
} // namespace skarvel::test
