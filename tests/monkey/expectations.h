#pragma once

#include <Qt>

class QWidget;

namespace skarvel {
class CalculatorWindow;
class SliderControl;
} // namespace skarvel

namespace skarvel::test {

// Whether a gesture ends with a calculation: the last thing it runs.
enum class Computes {
    No,    // nothing it does can compute: every label must stay as it was
    Maybe, // it computes under conditions the monkey does not foresee
    Yes,
};

// What one gesture may do, from the window's rules: each entry into the
// window (a key press, a click, a slider notification, an edit change) can
// end in at most one box of its own; a calculation adds one more for the
// nested distanceEdit change when it rewrites a comma in distanceEdit.
struct Expectation {
    int maxBoxes = 0;
    Computes computes = Computes::No;
};

// A click of one of the three buttons, by mouse, key or shortcut.
Expectation ExpectClick(const CalculatorWindow& form, const QWidget* button, bool sure = true);

// One movement notification of a slider: its handler, which ends computing.
int BoxesPerNotification(const CalculatorWindow& form, const SliderControl* slider);

// A press and release of one key while `focus` has the keyboard focus.
Expectation ExpectKey(const CalculatorWindow& form, const QWidget* focus, int key,
                      Qt::KeyboardModifiers modifiers);

} // namespace skarvel::test
