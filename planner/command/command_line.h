#pragma once

#include "planner/model/field.h"
#include "planner/model/plan.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_steps.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The options of skarvel-plan read into a plan, without Qt, so that the
// parser can be fuzzed on its own. Messages are made from the error codes.
namespace skarvel::planner {

enum class Format : unsigned char { Text, Json, Csv };

inline constexpr std::size_t MaxSweepRows = 1'000'000;

// The plan and its sweep (PlanSteps), and how the command is to show them.
struct Request : PlanSteps {
    bool help = false;
    bool version = false;
    Format format = Format::Text;
};

enum class UsageErrorKind : unsigned char {
    UnknownOption,
    MissingValue,
    ValueNotExpected,
    RepeatedOption,
    // value holds the text; textError why it cannot be read.
    BadValue,
    BadFormat,
    BadRoom,
    // The sweep's text is not NAME=FROM..TO:STEP.
    BadSweep,
    // The sweep's NAME is not a geometric option.
    BadSweepName,
    // FROM after TO, or a step that is not positive.
    BadSweepRange,
    TooManySweepRows,
    // The swept value also given on its own; option: its option.
    GivenAndSwept,
    UnexpectedArgument,
};

struct UsageError {
    UsageErrorKind kind = UsageErrorKind::UnknownOption;
    std::string option;
    std::string value;
    TextError textError = TextError::None;
};

struct ParsedCommandLine {
    std::optional<Request> request;
    UsageError error;
};

// The arguments after the program name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The option name of a geometric field, without dashes ("lens-screen").
std::string_view OptionName(Field field);

// Every option's name, without dashes, in the order of --help.
std::vector<std::string_view> OptionNames();

} // namespace skarvel::planner
