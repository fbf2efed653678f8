#pragma once

#include "planner/model/prescription.h"
#include "planner/parts/part.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A parts file: text in lines. "[KIND]" starts a part (panel, lens, lamp or
// fresnel); "KEY = VALUE" lines follow it: "name", "source" (one of
// PartSourceNames), the command's options without dashes with their values
// as the command takes them, and for a lens "surface = RADIUS THICKNESS
// INDEX", one line per surface as a prescription text writes it. "#" starts
// a comment line; blank lines are skipped.
//
// A damaged file is refused whole with the first line at fault, so that a
// half-read file never offers half its parts; a key the command does not
// know is reported and left out, and the rest of its part is kept.
namespace skarvel::planner {

// A longer file is refused before it is read.
inline constexpr std::size_t MaxPartsFileBytes = std::size_t{1} << 20;

enum class PartsFault : unsigned char {
    None,
    TooLarge,
    // A control character other than tab, carriage return and line feed.
    NotText,
    // Neither "[KIND]", "KEY = VALUE", a comment nor blank.
    NotUnderstood,
    UnknownKind,
    // A "KEY = VALUE" line before the first "[KIND]".
    OutsidePart,
    EmptyValue,
    MissingName,
    MissingSource,
    UnknownSource,
    RepeatedKey,
    // A second part of the same kind and name in the file.
    RepeatedName,
    // An option's value that the command cannot read.
    BadValue,
    // "surface" in a part other than a lens.
    SurfaceNotOfLens,
    // The surfaces do not make a lens: prescriptionError says why.
    BadPrescription,
};

// What the command makes of an option and its value.
enum class OptionCheck : unsigned char { Known, Unknown, BadValue };
using CheckOption = std::function<OptionCheck(std::string_view option, std::string_view value)>;

struct UnknownKey {
    std::size_t line = 0;
    std::string key;
};

struct PartsFileRead {
    // Empty when the file is refused.
    std::vector<Part> parts;
    PartsFault fault = PartsFault::None;
    // The line at fault, counted from 1; 0 for the file as a whole.
    std::size_t line = 0;
    PrescriptionError prescriptionError = PrescriptionError::None;
    std::vector<UnknownKey> unknownKeys;
};

PartsFileRead ReadPartsFile(std::string_view text, const CheckOption& check);

// The part as a parts file writes it, from its "[KIND]" line to a blank line
// after it; it reads back to the same part.
std::string PartText(const Part& part);

} // namespace skarvel::planner
