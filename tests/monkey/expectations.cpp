#include "tests/monkey/expectations.h"

#include "calculator/window/calculator_window.h"

namespace skarvel::test {

namespace {

bool IsSliderKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

Expectation ExpectClick(const CalculatorWindow& form, const QWidget* button, bool sure)
{
    if (button == form.computeButton) // the calculation, and the nested distanceEdit change inside it
        return {2, sure ? Computes::Yes : Computes::Maybe};
    return {1, Computes::No}; // a conversion: one parse, one product, no calculation
}

int BoxesPerNotification(const CalculatorWindow& form, const SliderControl* slider)
{
    // OnDistanceSliderMoved writes digits into distanceEdit before it computes, so the
    // calculation finds no comma there to rewrite.
    return slider == form.distanceSlider ? 1 : 2;
}

Expectation ExpectKey(const CalculatorWindow& form, const QWidget* focus, int key,
                      Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool meta = modifiers.testFlag(Qt::MetaModifier);
    const bool plain = !control && !alt && !meta; // Shift allowed
    if (alt && !control && !meta && key == Qt::Key_B)
        return ExpectClick(form, form.computeButton);
    if (focus == nullptr)
        return {};
    if (focus == form.distanceEdit) // any key may change its text: one change, one entry
        return {1, Computes::Maybe};
    if (const auto* const button = dynamic_cast<const ButtonControl*>(focus)) {
        if (plain && key == Qt::Key_B)
            return ExpectClick(form, form.computeButton);
        if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
            return ExpectClick(form, button);
        if (key == Qt::Key_Space) // with modifiers the button may still take it
            return ExpectClick(form, button, false);
        // An arrow moves the focus to a sibling on the press; when that is a
        // slider, the release ends a key press there, and it notifies.
        if (plain && IsSliderKey(key))
            return {2, Computes::Maybe};
        return {};
    }
    if (const auto* const slider = dynamic_cast<const SliderControl*>(focus)) {
        if (plain && key == Qt::Key_B)
            return ExpectClick(form, form.computeButton);
        if (plain && IsSliderKey(key)) // a notification on the press and one on the release
            return {2 * BoxesPerNotification(form, slider), Computes::Yes};
        return {};
    }
    // The other edits and the combo box have no handler.
    return {};
}

} // namespace skarvel::test
