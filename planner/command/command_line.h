#pragma once

#include "planner/model/field.h"
#include "planner/model/plan.h"
#include "planner/model/prescription_text.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_document.h"
#include "planner/output/plan_steps.h"
#include "planner/parts/parts_file.h"
#include "planner/parts/parts_library.h"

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
    bool listParts = false;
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
    // The measured lens's value is not X:Y.
    BadMeasurement,
    // The panel's shift is not X:Y.
    BadShift,
    // The prescription's file cannot be read; fileError: errno.
    PrescriptionFileUnreadable,
    // The prescription's text gives no lens; prescriptionFault: why and where.
    BadPrescription,
    // The saved plan's file cannot be read; fileError: errno.
    PlanFileUnreadable,
    // The saved plan's file is no plan; planRead: why.
    BadPlan,
    UnexpectedArgument,
    // No part of the option's kind has the name in value.
    UnknownPart,
    // The lamp's kind is neither "arc" nor "led".
    BadLampKind,
    // A mirror is not Z[:ANGLE[:REFLECTANCE]].
    BadMirror,
};

struct UsageError {
    UsageErrorKind kind = UsageErrorKind::UnknownOption;
    std::string option;
    std::string value;
    TextError textError = TextError::None;
    // The part whose value is at fault, as "--lens NAME"; empty for a value
    // typed on the command line.
    std::string part;
    int fileError = 0;
    PrescriptionFault prescriptionFault;
    DocumentRead planRead;
    // The saved plan (--plan FILE) whose value is at fault; empty for a value
    // typed or a part's.
    std::string plan;
};

struct ParsedCommandLine {
    std::optional<Request> request;
    UsageError error;
};

// The arguments after the program name. A part named by --panel, --lens,
// --lamp or --fresnel gives its values as if they were typed before every
// other option: an option typed, or the value swept, takes the place of the
// part's. A lens part's surfaces give the focal length and the lens's data
// they trace to, before the part's own values. A plan saved by the window,
// the web page or --plan's FILE gives its values before the parts', each
// unless an option typed gives it; its two givens only when no geometric
// value is typed or swept.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                                   const PartsLibrary& parts = {});

// Whether the arguments name a part or ask for the list of parts: only then
// is the library read.
bool UsesParts(std::span<const std::string_view> arguments);

// The library from the parts files when the arguments use parts; empty
// otherwise, without a file read.
PartsLibrary PartsFor(std::span<const std::string_view> arguments);

// What the command makes of a part's option (without dashes) and its value.
OptionCheck CheckPartOption(std::string_view option, std::string_view value);

// The option name of a geometric field, without dashes ("lens-screen").
std::string_view OptionName(Field field);

// Every option's name, without dashes, in the order of --help.
std::vector<std::string_view> OptionNames();

} // namespace skarvel::planner
