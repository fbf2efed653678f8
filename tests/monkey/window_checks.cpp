/*
 * Watches a calculator window while a test drives it, and judges it after each gesture. BoxWatch
 * installs a presenter that checks a message box against the window at the moment it is raised and
 * stores the findings until Take hands them over. Capture copies the labels and slider positions;
 * it has to run before the gesture, because CheckAfterGesture compares that copy with a fresh one.
 * CheckAfterGesture also folds the boxes' problems into its verdict and, where a calculation ran
 * without a box, recomputes the figures with Project and compares them with the labels.
 */
#include "tests/monkey/window_checks.h"

#include "calculator/window/calculator_window.h"
#include "calculator/window/layout_table.h"
#include "core/errors.h"
#include "core/float_unit.h"
#include "core/number_text.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace skarvel::test {

namespace {

// Both tails begin with the closing quote of the rejected text, so cutting a tail off a box leaves
// just the opening quote and the text.
constexpr std::string_view IntegerTail = "' is not a valid integer value.";
constexpr std::string_view FloatTail = "' is not a valid floating point value.";

bool EndsWith(std::string_view text, std::string_view tail)
{
    // The size test has to come first: for a text shorter than the tail the unsigned subtraction
    // would wrap, and substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The text a "'%s' is not a valid ... value." box names, or false.
bool NamedText(std::string_view box, std::string_view tail, std::string& named)
{
    // The extra 1 stops the opening quote and the tail from sharing a character. An empty rejected
    // text gives exactly tail.size() + 1 characters and is accepted, with `named` left empty.
    if (box.size() < tail.size() + 1 || box.front() != '\'' || !EndsWith(box, tail))
        return false;
    // For "'4x' is not a valid integer value." the box has 34 characters and the tail 31, so the
    // two characters from index 1 are kept: 4x.
    named = std::string(box.substr(1, box.size() - tail.size() - 1));
    return true;
}

FigureTexts Labels(const CalculatorWindow& form)
{
    FigureTexts figures;
    // Relies on the ResultLabel values running from 0 without gaps, in the order FigureTexts keeps
    // its texts, since the labels are later compared with Project's figures as a whole.
    for (std::size_t index = 0; index < ResultLabelCount; ++index)
        figures.texts[index] = form.Label(static_cast<ResultLabel>(index))->Text();
    return figures;
}

std::string Describe(const FigureTexts& figures)
{
    std::string text;
    // The brackets keep an empty label visible as [] and show where one label ends.
    for (const std::string& figure : figures.texts)
        text += "[" + Abbreviated(figure, 30) + "]";
    return text;
}

} // namespace

std::string Abbreviated(const std::string& utf8, std::size_t keep)
{
    // Counting is done on code points, so a character outside the basic plane counts once and is
    // not cut in half.
    const QString text = QString::fromStdString(utf8);
    std::string shown;
    std::size_t count = 0;
    for (const char32_t character : text.toUcs4()) {
        // With keep = 3, "abcde" becomes "abc...(5 characters)"; a text of exactly `keep`
        // characters gets no suffix.
        if (++count > keep) {
            shown += "...(" + std::to_string(text.toUcs4().size()) + " characters)";
            break;
        }
        if (character >= 0x20 && character < 0x7F && character != '\\') {
            shown += static_cast<char>(character);
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(character));
            shown += escaped;
        }
    }
    return shown;
}

BoxWatch::BoxWatch(const CalculatorWindow& form) : form_(form)
{
    // The presenter holds `this`, which is why the class cannot be copied and the destructor has
    // to replace the presenter.
    SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
        shown_.push_back({request, Check(request)});
        return 1;
    });
}

BoxWatch::~BoxWatch()
{
    // Sets the default presenter, not the one found at construction, so two watches must not
    // overlap.
    SetMessageBoxPresenter(DefaultMessageBoxPresenter());
}

std::vector<ShownBox> BoxWatch::Take()
{
    return std::exchange(shown_, {});
}

std::vector<std::string> BoxWatch::Check(const MessageBoxRequest& request) const
{
    std::vector<std::string> problems;
    if (request.caption != ApplicationTitle())
        problems.push_back("caption " + request.caption.toStdString());
    if (request.flags != (MessageBoxOk | MessageBoxIconError))
        problems.push_back("flags " + std::to_string(request.flags));
    if (QWidget::mouseGrabber() != nullptr)
        problems.push_back("a control still holds the mouse while the box is shown");
    for (const SliderControl* slider :
         {form_.panelDiagonalSlider, form_.focalLengthSlider, form_.distanceSlider}) {
        if (slider->isSliderDown())
            problems.push_back(slider->objectName().toStdString() + " still dragged while the box is shown");
    }

    const std::string text = request.text.toStdString();
    std::string named;
    // These texts name no input, so there is nothing to compare; the caption, flag and drag
    // findings gathered above are still returned.
    if (text == "Floating point division by zero." || text == "Floating point overflow." ||
        text == "Invalid floating point operation.")
        return problems;
    if (NamedText(text, IntegerTail, named)) {
        // Only distanceEdit's change handler reads an integer, and it names the
        // edit's text as it stands.
        if (named != form_.distanceEdit->Text())
            problems.push_back("the integer error names " + Abbreviated(named) + " but Edit3 holds " +
                               Abbreviated(form_.distanceEdit->Text()));
        return problems;
    }
    if (NamedText(text, FloatTail, named)) {
        // The calculation names an edit's text after writing it back
        // normalised; a conversion names its normalised source.
        for (const EditControl* edit :
             {form_.panelDiagonalEdit, form_.focalLengthEdit, form_.distanceEdit, form_.panelInchesEdit}) {
            // A match with one of the four edits is enough, as the box does not say which edit it
            // came from.
            if (named == edit->Text() || named == NormaliseDecimalComma(edit->Text()))
                return problems;
        }
        problems.push_back("the number error names " + Abbreviated(named) + ", the text of no edit");
        return problems;
    }
    problems.push_back("a box of no known error: " + Abbreviated(text));
    return problems;
}

WindowState Capture(const CalculatorWindow& form)
{
    return {Labels(form),
            {form.panelDiagonalSlider->Position(), form.focalLengthSlider->Position(),
             form.distanceSlider->Position()}};
}

GestureVerdict CheckAfterGesture(const CalculatorWindow& form, const WindowState& before,
                                 const Expectation& expected, const std::vector<ShownBox>& boxes)
{
    GestureVerdict verdict;
    std::vector<std::string>& problems = verdict.problems;
    for (const ShownBox& box : boxes) {
        for (const std::string& problem : box.problems)
            problems.push_back("box \"" + Abbreviated(box.request.text.toStdString()) + "\": " + problem);
    }
    // An upper bound: fewer boxes than allowed, or none, pass.
    if (static_cast<int>(boxes.size()) > expected.maxBoxes)
        problems.push_back(std::to_string(boxes.size()) + " boxes where the gesture allows " +
                           std::to_string(expected.maxBoxes));

    if (!form.isVisible() || !form.isEnabled())
        problems.push_back("the window is hidden or disabled");
    for (const ControlRow& row : CalculatorLayout) {
        if (!form.Control(row.name)->isEnabled())
            problems.push_back(std::string(row.name) + " is disabled");
    }
    if (QApplication::activeWindow() != &form || QGuiApplication::focusWindow() != form.windowHandle())
        problems.push_back("the window is no longer the active one");
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
        problems.push_back("a popup or modal window is left open");
    if (QWidget::mouseGrabber() != nullptr || QWidget::keyboardGrabber() != nullptr)
        problems.push_back("a control still holds the mouse or the keyboard");
    if (!FloatUnitIsClean())
        problems.push_back("the floating-point unit is not clean or its setting changed");
    for (const SliderControl* slider :
         {form.panelDiagonalSlider, form.focalLengthSlider, form.distanceSlider}) {
        // The one message covers four cases, so two equal numbers in it point to a drag still in
        // progress or a position outside the range.
        if (slider->value() != slider->Position() || slider->isSliderDown() ||
            slider->Position() < slider->minimum() || slider->Position() > slider->maximum())
            problems.push_back(slider->objectName().toStdString() + " shows " +
                               std::to_string(slider->value()) + " but holds " +
                               std::to_string(slider->Position()));
    }

    const WindowState after = Capture(form);
    if (expected.computes == Computes::No) {
        if (after.labels != before.labels)
            problems.push_back("labels changed by a gesture that computes nothing: " +
                               Describe(before.labels) + " -> " + Describe(after.labels));
        if (after.positions != before.positions)
            problems.push_back("a slider moved by a gesture that computes nothing");
        return verdict;
    }
    // A slider that moved and labels that changed both mean a calculation
    // ran, and each gesture's last entry is that calculation; with no box it
    // succeeded, so the labels are the core's figures for what is shown now.
    const bool computed = expected.computes == Computes::Yes || after.labels != before.labels ||
                          after.positions != before.positions;
    // After a box the labels need not belong to the edits shown. Returning here leaves
    // labelsCompared false, so the caller can tell a skipped comparison from a passed one.
    if (!computed || !boxes.empty())
        return verdict;
    // Set before Project runs, so a core failure also counts as a comparison made.
    verdict.labelsCompared = true;
    const int format = form.formatCombo->ItemIndex();
    try {
        const FigureTexts wanted = Project(form.panelDiagonalEdit->Text(), form.focalLengthEdit->Text(),
                                           form.distanceEdit->Text(), format)
                                       .figures;
        if (wanted != after.labels)
            problems.push_back("labels " + Describe(after.labels) + " but the core gives " +
                               Describe(wanted));
    } catch (const Exception& error) {
        problems.push_back("the window computed without a box, but the core fails for the edits shown: " +
                           Abbreviated(error.Message()));
    }
    return verdict;
}

} // namespace skarvel::test
