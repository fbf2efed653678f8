/*
 * Drives the calculator window with Qt key, mouse and paste events and checks what comes out in
 * its edits, sliders and result labels. A slider move writes the slider's edit and computes the
 * figures; a distance typed into Edit3 goes the other way, through the slider, whose handler then
 * does the rest. Figures reads the labels back, to be compared with Expected or with Project for
 * given texts. The slider key table and the Edit3 table open a new window for each row, while the
 * editing steps build on one another in a single window.
 */
#include "tests/calculator/window/window_fixture.h"

#include "calculator/window/window_placement.h"
#include "core/number_text.h"
#include "core/units.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using WindowBehaviour = WindowTest;

TEST_F(WindowBehaviour, BerechnenWritesTheCoresFiguresAndNormalisesTheEdits)
{
    // The edits have to be written again in each round, because the button press before has turned
    // their commas into points. Project gets the texts with commas, so the figures must be those
    // of the input as it was entered.
    for (const int format : {0, 1}) {
        form_->formatCombo->SetItemIndex(format);
        Write(form_->panelDiagonalEdit, "30,5");
        Write(form_->focalLengthEdit, "12,5");
        form_->computeButton->click();
        EXPECT_EQ(form_->panelDiagonalEdit->Text(), "30.5");
        EXPECT_EQ(form_->focalLengthEdit->Text(), "12.5");
        EXPECT_EQ(Figures(), Project("30,5", "12,5", "335", format).figures) << "format " << format;
    }
    // Only the first comma is replaced.
    Write(form_->focalLengthEdit, "12,5,1");
    // The second comma stays and makes the text unreadable. The box quotes "12.5,1" and not
    // "12,5,1", which shows that the edit is rewritten before it is read.
    form_->computeButton->click();
    EXPECT_EQ(form_->focalLengthEdit->Text(), "12.5,1");
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"'12.5,1' is not a valid floating point value."});
}

TEST_F(WindowBehaviour, SliderKeysMoveByLineAndPageAndRunTheHandler)
{
    // The sliders start at 335 (TrackBar3), 315 (TrackBar2) and 254 (TrackBar1). An arrow key
    // moves TrackBar3 and TrackBar1 by 1 and TrackBar2 by 5, so 315 becomes 310 or 320. A page is
    // 2 positions: 335 becomes 333 or 337, and 254 becomes 252.
    struct Case {
        const char* slider;
        Qt::Key key;
        int position;
    };
    // Windows' rules: Up and Page Up go toward the minimum.
    const Case cases[] = {
        {"TrackBar3", Qt::Key_Left, 334},   {"TrackBar3", Qt::Key_Up, 334},
        {"TrackBar3", Qt::Key_Right, 336},  {"TrackBar3", Qt::Key_Down, 336},
        {"TrackBar3", Qt::Key_PageUp, 333}, {"TrackBar3", Qt::Key_PageDown, 337},
        {"TrackBar3", Qt::Key_Home, 51},    {"TrackBar3", Qt::Key_End, 1000},
        {"TrackBar2", Qt::Key_Left, 310},   {"TrackBar2", Qt::Key_Down, 320},
        {"TrackBar2", Qt::Key_End, 500},    {"TrackBar1", Qt::Key_Right, 255},
        {"TrackBar1", Qt::Key_Home, 1},     {"TrackBar1", Qt::Key_PageUp, 252},
    };
    for (const Case& c : cases) {
        // The expected positions count from the starting ones, so a row must not inherit the moves
        // of the row before.
        OpenWindow();
        auto* const slider = dynamic_cast<SliderControl*>(form_->Control(c.slider));
        slider->setFocus();
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->Position(), c.position) << c.slider << " key " << c.key;
        // Qt's own value must agree with Position, or the slider would paint one place and report
        // another.
        EXPECT_EQ(slider->value(), c.position) << c.slider << " key " << c.key;
        // The handler ran: its edit shows the slider and the figures are computed.
        EXPECT_EQ(Figures(), Expected(0)) << c.slider << " key " << c.key;
    }
}

TEST_F(WindowBehaviour, EachSliderHandlerWritesItsEdit)
{
    form_->panelDiagonalSlider->setFocus();
    // The panel and focal length sliders count tenths, so position 255 is written as "25.5". The
    // focal length goes from 315 to 320 in one step and is written as "32", without a trailing
    // zero.
    QTest::keyClick(form_->panelDiagonalSlider, Qt::Key_Right);
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "25.5");
    EXPECT_EQ(form_->panelInchesEdit->Text(), CentimetresToInches("25.5"));
    form_->focalLengthSlider->setFocus();
    QTest::keyClick(form_->focalLengthSlider, Qt::Key_Right);
    EXPECT_EQ(form_->focalLengthEdit->Text(), "32");
    form_->distanceSlider->setFocus();
    QTest::keyClick(form_->distanceSlider, Qt::Key_Home);
    EXPECT_EQ(form_->distanceEdit->Text(), "51");
    // The three moves add up in one window, so the figures must use all three new texts.
    EXPECT_EQ(Figures(), Project("25.5", "32", "51", 0).figures);
}

TEST_F(WindowBehaviour, TheDecimalCommaSequencesOfTheSliders)
{
    SetRegionalDecimalMark(',');
    // panelDiagonalEdit first receives 25,4; the inch conversion reads it as 25.4; the
    // computation rewrites it with a point.
    form_->panelDiagonalSlider->setFocus();
    // Right and Left end at 254 again, but the handler has run: the edit started as "25.40" and
    // now reads "25.4".
    QTest::keyClick(form_->panelDiagonalSlider, Qt::Key_Right);
    QTest::keyClick(form_->panelDiagonalSlider, Qt::Key_Left);
    EXPECT_EQ(form_->panelDiagonalSlider->Position(), 254);
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "25.4");
    EXPECT_EQ(form_->panelInchesEdit->Text(), "10.00");
    form_->focalLengthSlider->setFocus();
    QTest::keyClick(form_->focalLengthSlider, Qt::Key_Right);
    QTest::keyClick(form_->focalLengthSlider, Qt::Key_Left);
    EXPECT_EQ(form_->focalLengthEdit->Text(), "31.5");
    EXPECT_EQ(Figures(), Project("25.4", "31.5", "335", 0).figures);
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowBehaviour, DraggingRunsTheHandlerForEveryPositionAndOnRelease)
{
    SliderControl* const slider = form_->distanceSlider;
    // The press must hit the handle to start a drag; in the groove it would page instead.
    const QPoint start = HandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    int seen = slider->Position();
    for (int dx = 3; dx <= 60; dx += 3) {
        QTest::mouseMove(slider, start + QPoint(dx, 0));
        // A step of 3 pixels may leave the position unchanged but must not take it back.
        ASSERT_GE(slider->Position(), seen);
        seen = slider->Position();
        EXPECT_EQ(form_->distanceEdit->Text(), std::to_string(seen)) << "moved " << dx;
        EXPECT_EQ(Figures(), Expected(0)) << "moved " << dx;
    }
    // Without this check the loop would also pass for a slider that never left 335.
    EXPECT_GT(seen, 335);
    EXPECT_EQ(QWidget::mouseGrabber(), slider);
    // The release comes at the point of the last move, so it must not change the position.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(60, 0));
    EXPECT_EQ(slider->Position(), seen);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(WindowBehaviour, AClickInTheTrackPagesTowardItAndRepeatsWhileHeld)
{
    SliderControl* const slider = form_->distanceSlider;
    const QRect groove = GrooveRect(slider);
    // Two pixels inside the groove's ends, both points are clear of the handle, which stands about
    // 30 % along: (335 - 51) / (1000 - 51).
    const QPoint right(groove.right() - 2, groove.center().y());
    const QPoint left(groove.left() + 2, groove.center().y());
    QTest::mouseClick(slider, Qt::LeftButton, {}, right);
    EXPECT_EQ(slider->Position(), 337);
    QTest::mouseClick(slider, Qt::LeftButton, {}, left);
    EXPECT_EQ(slider->Position(), 335);
    EXPECT_EQ(form_->distanceEdit->Text(), "335");

    // The press alone reaches 337, so only a higher position proves a repeat. The number of
    // repeats in a second depends on timing, hence the lower bound.
    QTest::mousePress(slider, Qt::LeftButton, {}, right);
    QTest::qWait(1000);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, right);
    const int held = slider->Position();
    EXPECT_GT(held, 337);
    // Gives a repeat timer that survived the release time to show itself.
    QTest::qWait(300);
    EXPECT_EQ(slider->Position(), held) << "no step after the release";
    EXPECT_EQ(form_->distanceEdit->Text(), std::to_string(held));
}

TEST_F(WindowBehaviour, Edit3AndTrackBar3FollowEachOther)
{
    // The typed text is read as an integer and clamped to 51 to 1000. Only a position that differs
    // from the present one runs the slider's handler, which rewrites the edit and computes;
    // computes marks those rows.
    struct Case {
        int startPosition;
        const char* typed;
        int position;
        const char* edit;
        bool computes;
    };
    // "$190" is hexadecimal: 1 * 256 + 9 * 16 = 400. 5000 is clamped to 1000, and 2 and -7 to 51.
    // In the row that starts at 51, 20 is clamped to 51 too, so the slider stays and the edit
    // keeps "20".
    const Case cases[] = {
        {335, "400", 400, "400", true},
        {335, "0400", 400, "400", true}, // the slider's text replaces the typed one
        {335, "2", 51, "51", true},
        {335, "5000", 1000, "1000", true},
        {51, "20", 51, "20", false}, // already at 51: nothing happens
        {335, "335", 335, "335", false},
        {335, "$190", 400, "400", true},
        {335, "-7", 51, "51", true},
    };
    for (const Case& c : cases) {
        OpenWindow();
        form_->distanceSlider->SetPosition(c.startPosition);
        // Taken after SetPosition, so that whatever this call does to the labels is not put down
        // to the paste.
        const FigureTexts before = Figures();
        Paste(form_->distanceEdit, c.typed);
        EXPECT_EQ(form_->distanceSlider->Position(), c.position) << c.typed;
        EXPECT_EQ(form_->distanceEdit->Text(), c.edit) << c.typed;
        EXPECT_EQ(Figures(), c.computes ? Expected(0) : before) << c.typed;
        EXPECT_TRUE(boxes_.boxes.empty()) << c.typed;
    }
    // Berechnen reads the edit, not the slider.
    OpenWindow();
    // With 20 in the edit and 51 on the slider the two sources give different figures, so the
    // check can tell which one was read.
    form_->distanceSlider->SetPosition(51);
    Paste(form_->distanceEdit, "20");
    form_->computeButton->click();
    EXPECT_EQ(form_->distanceSlider->Position(), 51);
    EXPECT_EQ(Figures(), Project("25.40", "31.5", "20", 0).figures);
}

TEST_F(WindowBehaviour, TypingIntoEdit3MovesTheSliderOnEveryKeystroke)
{
    form_->distanceEdit->setFocus(Qt::TabFocusReason); // selects the whole text
    QTest::keyClicks(form_->distanceEdit, "4");
    // 4 is clamped to 51, which replaces the typed text at once.
    EXPECT_EQ(form_->distanceSlider->Position(), 51);
    EXPECT_EQ(form_->distanceEdit->Text(), "51");
    // The 0 lands behind the "51" the slider wrote, which gives 510. The caret must therefore
    // stand at the end after the text is replaced.
    QTest::keyClicks(form_->distanceEdit, "0");
    EXPECT_EQ(form_->distanceSlider->Position(), 510);
    EXPECT_EQ(Figures(), Project("25.40", "31.5", "510", 0).figures);
}

TEST_F(WindowBehaviour, EveryKindOfUserEditRunsTheChangeHandlerOnce)
{
    QLineEdit* const edit = form_->distanceEdit;
    // Text that is no integer makes each run of the handler show one box, so the boxes count the
    // runs. The slider never moves and so never rewrites the text under test.
    Paste(edit, "33x");
    ASSERT_EQ(boxes_.Take(), std::vector<std::string>{"'33x' is not a valid integer value."});
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* text;
    };
    // The order matters: each step starts from the text the last one left. Cut puts "3x" on the
    // clipboard for paste, undo takes that paste back and redo repeats it.
    const Step steps[] = {
        {"typing", [&] { QTest::keyClick(edit, Qt::Key_Y); }, "33xy"},
        {"Backspace", [&] { QTest::keyClick(edit, Qt::Key_Backspace); }, "33x"},
        {"Delete",
         [&] {
             QTest::keyClick(edit, Qt::Key_Home);
             QTest::keyClick(edit, Qt::Key_Delete);
         },
         "3x"},
        {"cut",
         [&] {
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
         },
         ""},
        {"paste", [&] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }, "3x"},
        {"undo", [&] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); }, ""},
        {"redo", [&] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, "3x"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(edit->text().toStdString(), step.text) << step.what;
        // Take also empties the list, so each step is compared with its own boxes only.
        EXPECT_EQ(boxes_.Take(),
                  std::vector<std::string>{"'" + std::string(step.text) + "' is not a valid integer value."})
            << step.what;
    }
    // Leaving the edit or pressing Enter changes nothing and runs nothing.
    QTest::keyClick(edit, Qt::Key_Return);
    // The text is still the unreadable "3x", so a run of the handler would show a box.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(form_->distanceSlider->Position(), 335);
}

TEST_F(WindowBehaviour, ConversionButtons)
{
    Write(form_->panelInchesEdit, "15");
    // Fills the labels from the present edits first, so that an unwanted calculation with the
    // converted diagonal would be seen.
    form_->computeButton->click();
    const FigureTexts computed = Figures();
    QTest::mouseClick(form_->inchesToCmButton, Qt::LeftButton);
    // 15 * 2.54 = 38.1, written with two decimals. A slider that followed would stand at 381.
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "38.10");
    EXPECT_EQ(form_->panelDiagonalSlider->Position(), 254) << "the slider does not follow";
    EXPECT_EQ(Figures(), computed) << "nothing is computed";

    Write(form_->panelDiagonalEdit, "2.54");
    QTest::mouseClick(form_->cmToInchesButton, Qt::LeftButton);
    EXPECT_EQ(form_->panelInchesEdit->Text(), "1.00");
    // With a decimal comma typed by the user the conversion reads it as a point.
    Paste(form_->panelDiagonalEdit, "25,4");
    QTest::mouseClick(form_->cmToInchesButton, Qt::LeftButton);
    EXPECT_EQ(form_->panelInchesEdit->Text(), "10.00");
    EXPECT_EQ(Figures(), computed);
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowBehaviour, FormShowCentresOnThePrimaryScreenAndSelectsTheFirstFormat)
{
    // The pasted text and the move away from the centre make sure that OnShown has both the format
    // and the position to put right.
    Paste(form_->formatCombo, "16:9");
    form_->move(5, 5);
    form_->OnShown();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(form_->frameGeometry().topLeft(), CentredPosition(screen, form_->frameGeometry().size()));
    EXPECT_EQ(form_->formatCombo->ItemIndex(), 0);
    EXPECT_EQ(form_->formatCombo->Text(), "4:3");
}

TEST_F(WindowBehaviour, ClosingTheWindowEndsTheEventLoopWithZero)
{
    // The timer fires only once exec is running, so the close happens inside the event loop.
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QTimer watchdog;
    // Ends a loop that the close did not end; the code 99 then fails the test instead of letting
    // it hang.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(WindowBehaviour, LocaleChangeRereadsTheDecimalMark)
{
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    // A comma set by hand differs from the C locale's point, so a point afterwards can only come
    // from handling the event. sendEvent returns after the handling, so no wait is needed.
    SetRegionalDecimalMark(',');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form_.get(), &change);
    EXPECT_EQ(RegionalDecimalMark(), '.');
    qputenv("LC_ALL", saved);
}

TEST_F(WindowBehaviour, ResultLabelsSizeThemselvesToTheirTexts)
{
    form_->computeButton->click();
    for (std::size_t index = 0; index < ResultLabelCount; ++index) {
        const LabelControl* const label = form_->Label(static_cast<ResultLabel>(index));
        EXPECT_FALSE(label->text().isEmpty()) << index;
        EXPECT_EQ(label->size(), label->SizeFor(label->text())) << index;
        // SizeFor is also the source of the expected size above, so this bound catches a size that
        // is consistent but too small for a text.
        EXPECT_GT(label->width(), 20) << index;
    }
}

} // namespace
} // namespace skarvel::test
