#pragma once

#include "planner/model/plan.h"

#include <optional>
#include <string>
#include <string_view>

// Reading and writing values as text, the same in every locale: both "." and
// "," are decimal marks, and numbers are written with "." as the shortest
// text that reads back to the same double.
namespace skarvel::planner {

enum class TextError : unsigned char {
    None,
    Empty,
    NotANumber,
    UnknownUnit,
    // More digits than a double can hold in range.
    OutOfRange,
};

template <class T> struct Read {
    std::optional<T> value;
    TextError error = TextError::None;
};

// A number: optional sign, digits with at most one decimal mark ("." or ","),
// no exponent, blanks around it allowed.
Read<double> ReadNumber(std::string_view text);

// A length in centimetres: a number and an optional unit mm, cm (the
// default), m, in, " or Zoll, with or without a blank between them.
Read<double> ReadLength(std::string_view text);

// A fraction as a number ("0.5") or a percentage ("50 %").
Read<double> ReadFraction(std::string_view text);

// "W:H" with decimal parts allowed ("16:9", "2,39:1"), or one number ("1.78").
Read<Aspect> ReadAspect(std::string_view text);

// "NXxNY" ("1024x768"; "X" and "×" work as well).
Read<Resolution> ReadResolution(std::string_view text);

// The shortest text that reads back to the same double, with "." as mark.
std::string ShortestText(double value);
void AppendShortest(std::string& out, double value);

} // namespace skarvel::planner
