#pragma once

#include <system_error>

// std::to_chars and std::from_chars for doubles where the standard library
// has them, and the same texts and values from the C library's printf and
// strtod where it does not (the libc++ of Debian's emscripten lacks them), so
// that the web page writes and reads numbers as the native programs do. The
// C library's forms are compiled everywhere, so that tests hold them to the
// standard library's.
namespace skarvel::planner {

struct CharsRead {
    double value = 0.0;
    const char* end = nullptr;
    std::errc error{};
};

// As std::to_chars(first, last, value): the shortest text that reads back to
// the same double, in fixed or scientific notation, whichever is shorter.
char* ShortestChars(char* first, char* last, double value);
// As std::to_chars with std::chars_format::scientific and no precision.
char* ScientificChars(char* first, char* last, double value);
// As std::to_chars with std::chars_format::fixed and a precision.
char* FixedChars(char* first, char* last, double value, int decimals);
// As std::from_chars with std::chars_format::fixed on digits with at most one
// "." and no sign.
CharsRead ReadFixedChars(const char* first, const char* last);

namespace c_library {
char* ShortestChars(char* first, char* last, double value);
char* ScientificChars(char* first, char* last, double value);
char* FixedChars(char* first, char* last, double value, int decimals);
CharsRead ReadFixedChars(const char* first, const char* last);
} // namespace c_library

} // namespace skarvel::planner
