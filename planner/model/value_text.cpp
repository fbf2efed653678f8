#include "planner/model/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace skarvel::planner {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-';
}

bool SameLetters(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

template <class T> Read<T> Failed(TextError error)
{
    return {std::nullopt, error};
}

Read<double> Finite(double value)
{
    return std::isfinite(value) ? Read<double>{value} : Failed<double>(TextError::OutOfRange);
}

} // namespace

Read<double> ReadNumber(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return Failed<double>(TextError::Empty);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    // from_chars wants a point and no sign: copy with the mark made a point.
    std::string digits(text);
    std::size_t marks = 0;
    std::size_t digitCount = 0;
    for (char& c : digits) {
        if (c == ',' || c == '.') {
            c = '.';
            ++marks;
        } else if (c >= '0' && c <= '9') {
            ++digitCount;
        } else {
            return Failed<double>(TextError::NotANumber);
        }
    }
    if (marks > 1 || digitCount == 0)
        return Failed<double>(TextError::NotANumber);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return Failed<double>(TextError::OutOfRange);
    if (error != std::errc() || end != digits.data() + digits.size())
        return Failed<double>(TextError::NotANumber);
    return {negative ? -value : value};
}

Read<double> ReadLength(std::string_view text)
{
    text = Trimmed(text);
    std::size_t numberEnd = 0;
    while (numberEnd < text.size() && IsNumberChar(text[numberEnd]))
        ++numberEnd;
    const std::string_view unit = Trimmed(text.substr(numberEnd));
    const Read<double> number = ReadNumber(text.substr(0, numberEnd));
    if (!number.value)
        return text.empty() || numberEnd > 0 ? number : Failed<double>(TextError::NotANumber);
    const double value = *number.value;
    if (unit.empty() || SameLetters(unit, "cm"))
        return {value};
    if (SameLetters(unit, "mm"))
        return {value / 10.0};
    if (SameLetters(unit, "m"))
        return Finite(value * 100.0);
    if (SameLetters(unit, "in") || unit == "\"" || SameLetters(unit, "zoll"))
        return Finite(value * 2.54);
    return Failed<double>(TextError::UnknownUnit);
}

Read<double> ReadFraction(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.back() == '%') {
        const Read<double> percent = ReadNumber(text.substr(0, text.size() - 1));
        return percent.value ? Read<double>{*percent.value / 100.0} : percent;
    }
    return ReadNumber(text);
}

Read<Aspect> ReadAspect(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const Read<double> ratio = ReadNumber(text);
        return ratio.value ? Read<Aspect>{Aspect{*ratio.value, 1.0}} : Failed<Aspect>(ratio.error);
    }
    const Read<double> width = ReadNumber(text.substr(0, colon));
    const Read<double> height = ReadNumber(text.substr(colon + 1));
    if (!width.value)
        return Failed<Aspect>(width.error == TextError::Empty ? TextError::NotANumber : width.error);
    if (!height.value)
        return Failed<Aspect>(height.error == TextError::Empty ? TextError::NotANumber : height.error);
    return {Aspect{*width.value, *height.value}};
}

Read<Resolution> ReadResolution(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return Failed<Resolution>(TextError::Empty);
    std::size_t cross = text.find_first_of("xX");
    std::size_t crossLength = 1;
    if (cross == std::string_view::npos) {
        cross = text.find("\xC3\x97"); // ×
        crossLength = 2;
    }
    if (cross == std::string_view::npos)
        return Failed<Resolution>(TextError::NotANumber);
    const Read<double> columns = ReadNumber(text.substr(0, cross));
    const Read<double> rows = ReadNumber(text.substr(cross + crossLength));
    if (!columns.value || !rows.value) {
        const TextError error = !columns.value ? columns.error : rows.error;
        return Failed<Resolution>(error == TextError::Empty ? TextError::NotANumber : error);
    }
    return {Resolution{*columns.value, *rows.value}};
}

void AppendShortest(std::string& out, double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

std::string ShortestText(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

} // namespace skarvel::planner
