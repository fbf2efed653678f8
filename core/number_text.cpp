// Placeholder until the real conversions land.
#include "number_text.h"

#include "errors.h"
#include "regional_settings.h"

#include <cstdio>
#include <cstdlib>

namespace skarvel {

ParsedDecimal ParseDecimal(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    const Extended value = std::strtold(copy.c_str(), &end);
    return {value, static_cast<std::size_t>(end - copy.c_str()) == copy.size() ? 0u : 1u};
}

std::string FormatFixed2(Extended value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    return buffer;
}

std::string FormatGeneral(Extended value, char decimalMark)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.')
            c = decimalMark;
    return text;
}

std::string FormatGeneral(Extended value)
{
    return FormatGeneral(value, RegionalDecimalMark());
}

std::int32_t ParseInteger(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    const long value = std::strtol(copy.c_str(), &end, 10);
    if (copy.empty() || *end != '\0')
        throw EConvertError("'" + copy + "' is not a valid integer value");
    return static_cast<std::int32_t>(value);
}

std::string NormaliseDecimalComma(std::string_view text)
{
    std::string result(text);
    if (const auto comma = result.find(','); comma != std::string::npos)
        result[comma] = '.';
    return result;
}

Extended ReadDecimal(std::string_view text)
{
    const ParsedDecimal parsed = ParseDecimal(text);
    if (parsed.errorPosition != 0)
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return parsed.value;
}

} // namespace skarvel
