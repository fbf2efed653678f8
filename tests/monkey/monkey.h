#pragma once

#include "tests/monkey/expectations.h"
#include "tests/monkey/random_source.h"
#include "tests/monkey/window_checks.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace skarvel {
class CalculatorWindow;
class SliderControl;
} // namespace skarvel

namespace skarvel::test {

// Drives the real calculator window with a seeded random sequence of user
// actions, each made of real key and mouse events, and checks the window's
// rules after every gesture (see CheckAfterGesture).
class Monkey {
  public:
    Monkey(CalculatorWindow& form, std::uint64_t seed);

    // Runs `count` actions. At the first broken rule, describes it with the
    // gestures that led there on stderr and returns false.
    bool Run(long count);

    long Gestures() const { return gestures_; }
    // Gestures after which the labels were compared with the core's figures.
    long Comparisons() const { return comparisons_; }
    // Boxes seen, by the kind of error they report.
    const std::map<std::string, long>& Boxes() const { return boxesByKind_; }

  private:
    using Gesture = std::function<void(Expectation&)>;
    // One gesture: remembered, carried out, checked. Throws when a rule broke.
    void Do(const std::string& what, Expectation expected, const Gesture& gesture);
    void Fail(const std::string& problem) const;
    // A press and release of one key, delivered to the focused window the
    // way the window system delivers it (shortcuts included).
    void Key(int key, const QString& text, Qt::KeyboardModifiers modifiers = {});

    void TypeText();
    void PasteText();
    void EditKeys();
    void ClickIntoText();
    void TabAround();
    void KeySlider();
    void DragSlider();
    void ClickTrack();
    void TurnWheel();
    void ClickButton();
    void TypeB();
    void ChooseFormat();

    SliderControl* AnySlider();
    std::string FocusName() const;

    CalculatorWindow& form_;
    RandomSource random_;
    BoxWatch boxes_;
    long action_ = 0;
    long gestures_ = 0;
    long comparisons_ = 0;
    std::map<std::string, long> boxesByKind_;
    std::deque<std::string> recent_; // the last gestures, for the report
};

} // namespace skarvel::test
