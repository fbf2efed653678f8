/*
 * Wraps the decimal parser so that a partly readable text is an error, and turns comma decimals
 * into the point form it reads.
 */
#include "core/number_text.h"

#include "core/errors.h"

namespace skarvel {

std::string NormaliseDecimalComma(std::string_view text)
{
    std::string result(text);
    // Later commas stay: "1,2,3" becomes "1.2,3".
    if (const auto comma = result.find(','); comma != std::string::npos)
        result[comma] = '.';
    return result;
}

Extended ReadDecimal(std::string_view text)
{
    const ParsedDecimal parsed = ParseDecimal(text);
    if (parsed.errorPosition != 0)
        throw RejectedTextError(text, "floating point");
    return parsed.value;
}

} // namespace skarvel
