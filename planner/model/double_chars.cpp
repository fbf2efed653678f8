#include "planner/model/double_chars.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace skarvel::planner {
namespace c_library {
namespace {

char* Copied(char* first, char* last, const std::string& text)
{
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(last - first));
    return std::copy_n(text.data(), count, first);
}

std::string NotFiniteText(double value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign + (std::isnan(value) ? "nan" : "inf");
}

// "D.DDDe±XX" with its last digit one larger in magnitude, carried.
std::string NextUp(const std::string& scientific)
{
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    int exponent = std::atoi(scientific.c_str() + e + 1);
    std::size_t index = mantissa.size();
    while (index-- > 0) {
        if (mantissa[index] == '.' || mantissa[index] == '-')
            continue;
        if (mantissa[index] != '9') {
            ++mantissa[index];
            break;
        }
        mantissa[index] = '0';
        // 9.99 became 0.00: it is 1.00 one power of ten up.
        if (index == 0 || mantissa[index - 1] == '-') {
            mantissa[index] = '1';
            ++exponent;
        }
    }
    std::array<char, 8> tail{};
    std::snprintf(tail.data(), tail.size(), "e%+03d", exponent);
    return mantissa + tail.data();
}

// The shortest digits that read back to the value, as "D.DDDe±XX", the
// nearest of that length: printf's %.Ne rounds correctly, so the first
// precision whose text reads back is the shortest.
//
// Where the gaps to the two neighbouring doubles are equal (every value but a
// power of two), a precision that does not read back rules out every smaller
// one: the nearest shorter decimal is no nearer to the value, and the values
// that read back lie symmetrically around it, ties included (both midpoints
// go to the value when its last bit is even, neither when it is odd). So a
// 15-digit text that does not read back skips the 1 to 14 digits, which a
// computed value mostly needs. Below a power of two the gap is half the one
// above: there the nearest text may fall short below the value while the
// next one up reads back.
std::string ShortestScientific(double value)
{
    std::array<char, 40> buffer{};
    const auto readsBack = [&](int precision) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, value);
        return std::strtod(buffer.data(), nullptr) == value;
    };
    int exponent = 0;
    const bool powerOfTwo = std::abs(std::frexp(value, &exponent)) == 0.5;
    const int first = !powerOfTwo && !readsBack(14) ? 15 : 0;
    for (int precision = first; precision < 17; ++precision) {
        if (readsBack(precision))
            return buffer.data();
        if (powerOfTwo) {
            const std::string up = NextUp(buffer.data());
            if (std::strtod(up.c_str(), nullptr) == value)
                return up;
        }
    }
    std::snprintf(buffer.data(), buffer.size(), "%.16e", value);
    return buffer.data();
}

// The same digits in fixed notation, moved into place by the exponent; a
// whole number as printf's %.0f writes it, every digit exact, since that is
// what the standard library writes where the shortest digits end early.
std::string FixedFromScientific(double value, const std::string& scientific)
{
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    std::string text;
    if (mantissa.front() == '-') {
        text = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (const char c : mantissa)
        if (c != '.')
            digits += c;
    const int whole = std::atoi(scientific.c_str() + e + 1) + 1;
    const int count = static_cast<int>(digits.size());
    if (digits == "0")
        return text + "0";
    if (whole <= 0)
        return text + "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    if (whole >= count) {
        std::array<char, 330> exact{};
        std::snprintf(exact.data(), exact.size(), "%.0f", value);
        return exact.data();
    }
    return text + digits.substr(0, static_cast<std::size_t>(whole)) + "." +
           digits.substr(static_cast<std::size_t>(whole));
}

} // namespace

char* ShortestChars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        return Copied(first, last, NotFiniteText(value));
    const std::string scientific = ShortestScientific(value);
    const std::string fixed = FixedFromScientific(value, scientific);
    // A tie goes to fixed notation.
    return Copied(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

char* ScientificChars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        return Copied(first, last, NotFiniteText(value));
    return Copied(first, last, ShortestScientific(value));
}

char* FixedChars(char* first, char* last, double value, int decimals)
{
    if (!std::isfinite(value))
        return Copied(first, last, NotFiniteText(value));
    // A double's whole part has at most 309 digits.
    std::vector<char> text(330 + static_cast<std::size_t>(std::max(decimals, 0)), '\0');
    const int size = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return Copied(first, last, std::string(text.data(), static_cast<std::size_t>(size)));
}

CharsRead ReadFixedChars(const char* first, const char* last)
{
    const std::size_t length = static_cast<std::size_t>(
        std::find_if_not(first, last, [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) - first);
    const std::string text(first, length);
    if (text.empty() || text == ".")
        return {0.0, first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    const char* const stop = first + (end - text.c_str());
    // strtod also says ERANGE for a subnormal result that it still gives;
    // only infinity and a zero for digits that are not are out of range.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0))
        return {value, stop, std::errc::result_out_of_range};
    return {value, stop, std::errc()};
}

} // namespace c_library

#if defined(__cpp_lib_to_chars)
char* ShortestChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value).ptr;
}

char* ScientificChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}

char* FixedChars(char* first, char* last, double value, int decimals)
{
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
}

CharsRead ReadFixedChars(const char* first, const char* last)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    return {value, end, error};
}
#else
char* ShortestChars(char* first, char* last, double value)
{
    return c_library::ShortestChars(first, last, value);
}

char* ScientificChars(char* first, char* last, double value)
{
    return c_library::ScientificChars(first, last, value);
}

char* FixedChars(char* first, char* last, double value, int decimals)
{
    return c_library::FixedChars(first, last, value, decimals);
}

CharsRead ReadFixedChars(const char* first, const char* last)
{
    return c_library::ReadFixedChars(first, last);
}
#endif

} // namespace skarvel::planner
