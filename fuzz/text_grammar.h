#pragma once

#include <string_view>

namespace skarvel::fuzz {

// The shapes a two-decimal text can take.
enum class Fixed2Form {
    Malformed,
    Fixed,         // -?(0|[1-9][0-9]*)\.[0-9]{2}
    Exponent,      // [ -][1-9]\.[0-9]E\+[0-9]{4}
    NotANumber,    // Nan
    PlusInfinity,  // +Inf
    MinusInfinity, // -Inf
};
Fixed2Form ClassifyFixed2(std::string_view text);

// True when the text is one of the general forms written with `mark`: 0,
// INF, -INF, NAN, or an optional "-" before at most 15 significant digits
// (no trailing zeros after the mark) laid out as integer digits with an
// optional fraction, as "0" mark up to three zeros and the digits, or as
// one digit, an optional fraction and "E" with an exponent of 15 or more or
// of -5 or less.
bool IsGeneralText(std::string_view text, char mark);

} // namespace skarvel::fuzz
