#pragma once

#include "core/errors.h"
#include "core/float_unit.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace skarvel::fuzz {

// Stops the run with a message; libFuzzer keeps the input that caused it.
[[noreturn]] void Fail(const std::string& what);

// `message` is a text, or a callable that makes one only when it is needed.
template <class Message> void Require(bool holds, Message&& message)
{
    if (!holds) [[unlikely]] {
        if constexpr (std::is_invocable_v<Message>)
            Fail(message());
        else
            Fail(std::string(message));
    }
}

// The text with every byte outside printable ASCII written as \xNN, quoted.
std::string Quote(std::string_view text);

// An error raised by the core: its class and its message.
struct Raised {
    std::string className;
    std::string message;
    bool operator==(const Raised&) const = default;
};

// What one call into the core gave: a value or an error of our classes.
template <class T> struct Outcome {
    std::optional<T> value;
    Raised error;

    bool Ok() const { return value.has_value(); }
    bool Raises(std::string_view className, std::string_view message) const
    {
        return !Ok() && error.className == className && error.message == message;
    }
    bool operator==(const Outcome&) const = default;
};

std::string Describe(const Raised& error);

// A description given as a text or made by a callable only when needed.
template <class What> std::string Text(What&& what)
{
    if constexpr (std::is_invocable_v<What>)
        return what();
    else
        return std::string(what);
}

// Calls into the core from the start-up state of the float unit and checks
// that it comes back clean, on the normal and on the error path alike. Any
// exception that is not one of our error classes stops the run. `what`
// names the call (a text or a callable making one).
template <class What, class Call> auto Run(What&& what, Call&& call) -> Outcome<std::invoke_result_t<Call>>
{
    using Value = std::invoke_result_t<Call>;
    ResetFloatUnit();
    try {
        Outcome<Value> outcome{std::forward<Call>(call)(), {}};
        Require(FloatUnitIsClean(), [&] { return Text(what) + ": float unit not clean after returning"; });
        return outcome;
    } catch (const Exception& error) {
        Require(FloatUnitIsClean(),
                [&] { return Text(what) + ": float unit not clean after raising " + error.ClassName(); });
        return {std::nullopt, {error.ClassName(), error.Message()}};
    } catch (const std::exception& error) {
        Fail(Text(what) + ": foreign exception: " + error.what());
    } catch (...) {
        Fail(Text(what) + ": unknown exception");
    }
}

// The exact messages of the classes the number texts can raise.
inline constexpr std::string_view OverflowMessage = "Floating point overflow";
inline constexpr std::string_view ZeroDivideMessage = "Floating point division by zero";
inline constexpr std::string_view InvalidOpMessage = "Invalid floating point operation";

inline std::string NotAFloatMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

inline std::string NotAnIntegerMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

} // namespace skarvel::fuzz
