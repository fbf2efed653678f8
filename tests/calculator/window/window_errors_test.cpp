/*
 * Puts unreadable, overflowing and dividing-by-zero input into the calculator window and checks
 * the message boxes, and what the edits, labels and distance slider hold afterwards. The
 * ErrorCases table feeds one parameterised test: it computes good figures, writes the bad texts,
 * runs the row's action, compares, then restores the inputs and computes again. The expected
 * labels come from Overlaid, which reruns the core on the window's edits and keeps what it wrote
 * before failing. Separate tests cover what needs a look while a box is shown, a drag, or a very
 * long text.
 */
#include "tests/calculator/window/window_fixture.h"

#include "core/errors.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

class WindowErrors : public WindowTest {
  protected:
    // Labels before the action, overlaid with every label the core writes for
    // the window's current (normalised) edits before it fails: what the last
    // ComputeAndShowFigures must have left.
    FigureTexts Overlaid(const FigureTexts& before) const
    {
        // Reads the edits as they are now, so it must be called after the action, when commas have
        // become points.
        FigureTexts figures = before;
        try {
            // The core hands over each label through the callback as it goes. When it throws, the
            // labels already handed over stay in figures and the others keep their values from
            // before. The exception itself is dropped, because the boxes are compared separately.
            ComputeFigures(form_->panelDiagonalEdit->Text(), form_->focalLengthEdit->Text(),
                           form_->distanceEdit->Text(), form_->formatCombo->ItemIndex(),
                           [&](ResultLabel label, const std::string& text) { figures[label] = text; });
        } catch (const Exception&) {
        }
        return figures;
    }
};

// The defaults describe a failed press of the compute button: the slider stays at 335 and the
// labels may change. An edit that is not named in editsAfter is not checked. That map is only
// walked through, since its keys compare by address and not by text.
struct ErrorCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> edits; // written before, distanceEdit by the user
    std::function<void(CalculatorWindow&)> action;
    std::vector<std::string> boxes;
    std::map<const char*, const char*> editsAfter;
    int trackBar3 = 335;
    bool computes = true; // whether ComputeAndShowFigures ran (and so labels may have changed)
};

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Has the signature of ErrorCase::action, so the table can name it directly.
void ComputeAndShowFigures(CalculatorWindow& window)
{
    Click(window.computeButton);
}

// One key click gives two runs of the slider's handler, one for the press and one at its end, so a
// failing calculation shows two boxes.
void KeyRight(SliderControl* slider)
{
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
}

// These two must stand before ErrorCases, which copies them: objects in one source file are
// initialised in the order of their definitions.
const std::string ZeroDivide = "Floating point division by zero.";
const std::string Overflow = "Floating point overflow.";

// The number rows lie around the largest 80-bit extended value, about 1.19e4932. 1e2500 is below
// it but its square, 1e5000, is not; 1e4932 is below it but 2.54 times as much is not. Rows that
// end in false only convert or fail before the slider moves, so their labels must stay exactly as
// computed. Where a comma is normalised, editsAfter shows the point even though the calculation
// then fails.
const ErrorCase ErrorCases[] = {
    {"focal length emptied",
     {{"Edit2", ""}},
     ComputeAndShowFigures,
     {"'' is not a valid floating point value."},
     {}},
    {"focal length equal to distance", {{"Edit2", "335"}}, ComputeAndShowFigures, {ZeroDivide}, {}},
    {"focal length 0", {{"Edit2", "0"}}, ComputeAndShowFigures, {ZeroDivide}, {}},
    {"focal length with a blank behind",
     {{"Edit2", "31.5 "}},
     ComputeAndShowFigures,
     {"'31.5 ' is not a valid floating point value."},
     {}},
    {"panel diagonal unreadable at its end",
     {{"Edit1", "-2.5x"}},
     ComputeAndShowFigures,
     {"'-2.5x' is not a valid floating point value."},
     {}},
    {"distance with two points",
     {{"Edit3", "1.5.3"}},
     ComputeAndShowFigures,
     {"'1.5.3' is not a valid floating point value."},
     {{"Edit3", "1.5.3"}}},
    {"focal length not ASCII",
     {{"Edit2", "\xc3\xa4\xe2\x82\xac"}},
     ComputeAndShowFigures,
     {"'\xc3\xa4\xe2\x82\xac' is not a valid floating point value."},
     {}},
    {"comma in the panel diagonal is normalised first",
     {{"Edit1", "25,4"}, {"Edit2", "335"}},
     ComputeAndShowFigures,
     {ZeroDivide},
     {{"Edit1", "25.4"}}},
    // The nested distanceEdit error: reported with the normalised text, then the
    // calculation goes on with that text.
    {"comma in the distance",
     {{"Edit3", "335,5"}},
     ComputeAndShowFigures,
     {"'335.5' is not a valid integer value."},
     {{"Edit3", "335.5"}}},
    {"panel diagonal whose square overflows", {{"Edit1", "1e2500"}}, ComputeAndShowFigures, {Overflow}, {}},
    {"input beyond the range", {{"Edit2", "1e5000"}}, ComputeAndShowFigures, {Overflow}, {}},
    {"zero times infinity",
     {{"Edit1", "0"}, {"Edit3", "1e6000"}},
     ComputeAndShowFigures,
     {"Invalid floating point operation."},
     {{"Edit3", "1e6000"}}},
    {"inches beyond the range",
     {{"Edit4", "1e4932"}},
     [](CalculatorWindow& window) { Click(window.inchesToCmButton); },
     {Overflow},
     {{"Edit1", "25.40"}},
     335,
     false},
    {"centimetres beyond the range",
     {{"Edit1", "1e4933"}},
     [](CalculatorWindow& window) { Click(window.cmToInchesButton); },
     {Overflow},
     {{"Edit4", "10"}},
     335,
     false},
    {"centimetres unreadable",
     {{"Edit1", "abc"}},
     [](CalculatorWindow& window) { Click(window.cmToInchesButton); },
     {"'abc' is not a valid floating point value."},
     {{"Edit4", "10"}},
     335,
     false},
    {"panel slider moved with a bad focal length",
     {{"Edit2", "x"}},
     [](CalculatorWindow& window) { KeyRight(window.panelDiagonalSlider); },
     {"'x' is not a valid floating point value.", "'x' is not a valid floating point value."},
     {{"Edit1", "25.5"}, {"Edit4", "10.04"}}},
    {"distance slider moved with no focal length",
     {{"Edit2", ""}},
     [](CalculatorWindow& window) { KeyRight(window.distanceSlider); },
     // One for the key press, one more at its end.
     {"'' is not a valid floating point value.", "'' is not a valid floating point value."},
     {{"Edit3", "336"}},
     336},
    {"distance emptied",
     {},
     [](CalculatorWindow& window) { Paste(window.distanceEdit, ""); },
     {"'' is not a valid integer value."},
     {{"Edit3", ""}},
     335,
     false},
    {"comma typed behind the distance",
     {},
     [](CalculatorWindow& window) {
         // The caret goes to the end so that the comma is appended. The box quotes "335," with its
         // comma, because this handler reads the text as typed; only the calculation turns commas
         // into points.
         window.distanceEdit->setFocus();
         QTest::keyClick(window.distanceEdit, Qt::Key_End);
         QTest::keyClicks(window.distanceEdit, ",");
     },
     {"'335,' is not a valid integer value."},
     {{"Edit3", "335,"}},
     335,
     false},
    // The slider's handler fails inside OnDistanceEdited: one box, the slider moved.
    {"distance typed with no focal length",
     {{"Edit2", ""}},
     [](CalculatorWindow& window) { Paste(window.distanceEdit, "400"); },
     {"'' is not a valid floating point value."},
     {{"Edit3", "400"}},
     400},
    {"distance typed equal to the focal length",
     {{"Edit2", "60"}},
     [](CalculatorWindow& window) { Paste(window.distanceEdit, "60"); },
     {ZeroDivide},
     {{"Edit3", "60"}},
     60},
};

// GoogleTest finds this through the argument's namespace and prints the row's name in failures
// instead of the bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

// WindowErrors is already a test fixture, so only the parameter interface is added here.
class WindowErrorRows : public WindowErrors, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(WindowErrorRows, EachErrorIsOneBoxAndLeavesWhatTheHandlerDidBefore)
{
    const ErrorCase& c = GetParam();
    // Gives every label a good figure first, so that labels kept and labels overwritten can be
    // told apart later.
    Click(form_->computeButton);
    const FigureTexts computed = Figures();
    ASSERT_EQ(computed, Project("25.40", "31.5", "335", 0).figures);
    for (const auto& [name, text] : c.edits) {
        auto* const edit = dynamic_cast<EditControl*>(form_->Control(name));
        // The distance is pasted as a user would do it, which runs its change handler and can
        // already show a box, as for "1.5.3".
        if (edit == form_->distanceEdit)
            Paste(edit, QString::fromUtf8(text));
        else
            Write(edit, text);
    }
    // Drops the boxes from the preparation; only those of the action count.
    boxes_.Take();

    c.action(*form_);

    EXPECT_EQ(boxes_.Take(), c.boxes);
    for (const auto& [name, text] : c.editsAfter)
        EXPECT_EQ(dynamic_cast<EditControl*>(form_->Control(name))->Text(), text) << name;
    EXPECT_EQ(form_->distanceSlider->Position(), c.trackBar3);
    // For "comma in the distance" the core does not fail on "335.5", so Overlaid returns a full
    // new set of figures. For a focal length of 335 it stops at the division and the remaining
    // labels stay as computed.
    EXPECT_EQ(Figures(), c.computes ? Overlaid(computed) : computed);

    // The window goes on working, and a sound calculation gives the same
    // figures as in a fresh window.
    Write(form_->panelDiagonalEdit, "25.40");
    Write(form_->focalLengthEdit, "31.5");
    Write(form_->panelInchesEdit, "10");
    Write(form_->distanceEdit, "335");
    // Rows leave the slider at 335, 336, 400 or 60; the last calculation starts with edit and
    // slider in agreement.
    form_->distanceSlider->SetPosition(335);
    // Boxes shown while the inputs were being restored do not belong to the calculation checked
    // next.
    boxes_.Take();
    Click(form_->computeButton);
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_EQ(Figures(), computed);
}

// The index is part of the name because GoogleTest requires the names within a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Table, WindowErrorRows, ::testing::ValuesIn(ErrorCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.name); });

TEST_F(WindowErrors, OverflowInTheSquareLeavesTheLabelsWrittenBeforeIt)
{
    Click(form_->computeButton);
    const FigureTexts computed = Figures();
    Write(form_->panelDiagonalEdit, "1e2500");
    Click(form_->computeButton);
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"Floating point overflow."});
    // Under the 4:3 rule Label10, Label12, Label8 and Label18 come before the
    // first square root; the other five keep the last figures.
    const FigureTexts shown = Figures();
    // Shows that the second calculation got as far as writing labels; without it the comparisons
    // of unchanged labels would also pass if nothing had run.
    EXPECT_NE(shown[ResultLabel::PictureDiagonal], computed[ResultLabel::PictureDiagonal]);
    EXPECT_EQ(shown[ResultLabel::Diagonal4x3], shown[ResultLabel::PictureDiagonal]);
    EXPECT_EQ(shown[ResultLabel::ObjectDistance], computed[ResultLabel::ObjectDistance])
        << "g and V do not depend on d";
    for (const ResultLabel label : {ResultLabel::Width16x9, ResultLabel::Height16x9, ResultLabel::Height4x3,
                                    ResultLabel::Width4x3, ResultLabel::Diagonal16x9})
        EXPECT_EQ(shown[label], computed[label]) << static_cast<int>(label);
}

TEST_F(WindowErrors, TheNestedDistanceErrorIsShownBeforeTheCalculationCompletes)
{
    Click(form_->computeButton);
    const FigureTexts computed = Figures();
    Paste(form_->distanceEdit, "335,5");
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"'335,5' is not a valid integer value."});
    FigureTexts labelsWhileShown;
    // Runs while the box is up and copies the labels at that moment. It must be set before the
    // click that shows the box.
    boxes_.whileShown = [&](const MessageBoxRequest&) { labelsWhileShown = Figures(); };
    // The click rewrites "335,5" to "335.5". That is itself a change of the edit, so the distance
    // handler runs inside the calculation and fails on the integer; the calculation then continues
    // with 335.5.
    Click(form_->computeButton);
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"'335.5' is not a valid integer value."});
    EXPECT_EQ(labelsWhileShown, computed) << "the box comes before any figure";
    EXPECT_EQ(Figures(), Project("25.40", "31.5", "335.5", 0).figures);
    // Neither text is an integer, so the slider was never moved.
    EXPECT_EQ(form_->distanceSlider->Position(), 335);
}

TEST_F(WindowErrors, AnErrorDuringADragEndsTheDragBeforeTheBox)
{
    // With no focal length, the calculation fails as soon as the drag moves the slider.
    Write(form_->focalLengthEdit, "");
    SliderControl* const slider = form_->distanceSlider;
    const QPoint start = HandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    // Starts as true, so the test also fails if no box is shown and the callback never runs.
    bool draggingWhileShown = true;
    boxes_.whileShown = [&](const MessageBoxRequest&) {
        draggingWhileShown = QWidget::mouseGrabber() != nullptr || slider->isSliderDown();
    };
    QTest::mouseMove(slider, start + QPoint(20, 0));
    const int moved = slider->Position();
    EXPECT_GT(moved, 335);
    EXPECT_FALSE(draggingWhileShown);
    // The rest of the gesture no longer moves the slider.
    QTest::mouseMove(slider, start + QPoint(60, 0));
    // The drag is already over, so neither the second move nor this release runs the handler; the
    // single box below confirms it.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(60, 0));
    EXPECT_EQ(slider->Position(), moved);
    EXPECT_EQ(form_->distanceEdit->Text(), std::to_string(moved));
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"'' is not a valid floating point value."});
}

TEST_F(WindowErrors, AnyLengthOfTextIsOneBoxAndTheWindowStaysUsable)
{
    // 1 << 20 is 1,048,576 digits, far beyond any integer the handler can read, so the slider must
    // stay where it is.
    const QString huge(1 << 20, QLatin1Char('7'));
    Paste(form_->distanceEdit, huge);
    // An assertion, because the next check reads the first box and needs it to exist.
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    // The box quotes the start of the text; the error holds all of it.
    EXPECT_EQ(boxes_.boxes[0].shown,
              "'\u2068" + huge.left(60) + "\u2069\u2026' is not a valid integer value.");
    // Take returns the error's full text, while shown above holds only its first 60 characters
    // between direction isolates, followed by an ellipsis.
    const std::vector<std::string> texts = boxes_.Take();
    EXPECT_EQ(texts[0], "'" + huge.toStdString() + "' is not a valid integer value.");
    EXPECT_EQ(form_->distanceSlider->Position(), 335);
    // An ordinary distance must still reach the slider after the huge text.
    Paste(form_->distanceEdit, "400");
    EXPECT_EQ(form_->distanceSlider->Position(), 400);
    EXPECT_TRUE(boxes_.boxes.empty());
}

} // namespace
} // namespace skarvel::test
