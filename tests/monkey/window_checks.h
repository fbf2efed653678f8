#pragma once

#include "tests/monkey/expectations.h"

#include "calculator/program/error_reporting.h"
#include "core/projection.h"

#include <array>
#include <string>
#include <vector>

namespace skarvel {
class CalculatorWindow;
}

namespace skarvel::test {

// A box the window showed, with what was wrong with it at that moment.
struct ShownBox {
    MessageBoxRequest request;
    std::vector<std::string> problems;
};

// Records every box instead of showing it, while it lives, and checks each
// as it is shown: the caption and flags of an error report, a text of one of
// the known errors, naming the text it rejected, and no drag in progress.
class BoxWatch {
  public:
    explicit BoxWatch(const CalculatorWindow& form);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    // The boxes shown since the last call.
    std::vector<ShownBox> Take();

  private:
    std::vector<std::string> Check(const MessageBoxRequest& request) const;

    const CalculatorWindow& form_;
    std::vector<ShownBox> shown_;
};

// What a gesture must not change unless it computes.
struct WindowState {
    FigureTexts labels;
    std::array<int, 3> positions{};
};
WindowState Capture(const CalculatorWindow& form);

// Every rule that must hold after a gesture: the broken ones, described,
// and whether the labels were compared with the core's figures.
struct GestureVerdict {
    std::vector<std::string> problems;
    bool labelsCompared = false;
};
GestureVerdict CheckAfterGesture(const CalculatorWindow& form, const WindowState& before,
                                 const Expectation& expected, const std::vector<ShownBox>& boxes);

// A text cut down for a report, with characters outside printable ASCII
// written as \u{...}.
std::string Abbreviated(const std::string& utf8, std::size_t keep = 60);

} // namespace skarvel::test
