/*
 * Reads a 32-bit integer in one pass: leading spaces are skipped, a sign or a hex prefix picks the
 * base and limit, and the digits accumulate in 64 bits. Every failure throws the same error,
 * quoting the whole text.
 */
#include "core/number_text.h"

#include "core/errors.h"

namespace skarvel {

namespace {

int DecimalDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int HexDigitValue(char c)
{
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return DecimalDigitValue(c);
}

bool IsHexLetterX(char c)
{
    return c == 'x' || c == 'X';
}

} // namespace

std::int32_t ParseInteger(std::string_view text)
{
    const auto reject = [text] { return RejectedTextError(text, "integer"); };
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;

    bool negative = false;
    bool hex = false;
    // A sign and a hex prefix exclude each other: in "-$10" the "$" is then rejected as a decimal
    // digit.
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    } else if (i < length && (text[i] == '$' || IsHexLetterX(text[i]))) {
        hex = true;
        ++i;
    } else if (i + 1 < length && text[i] == '0' && IsHexLetterX(text[i + 1])) {
        hex = true;
        i += 2;
    }
    if (i == length)
        throw reject();

    // Decimal values are checked against the signed range, hexadecimal ones
    // against 32 bits taken as a two's-complement pattern.
    const std::uint64_t base = hex ? 16 : 10;
    const std::uint64_t limit = hex ? 0xFFFF'FFFFu : negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (; i < length; ++i) {
        const int digit = hex ? HexDigitValue(text[i]) : DecimalDigitValue(text[i]);
        if (digit < 0)
            throw reject();
        value = value * base + static_cast<std::uint64_t>(digit);
        // Checking after every digit keeps value within 32 bits before the next multiplication, so
        // a long text cannot wrap the 64-bit accumulator.
        if (value > limit)
            throw reject();
    }
    // The bit pattern is kept, so "$FFFFFFFF" gives -1.
    if (hex)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    // Negated in 64 bits because 2147483648 does not fit a positive int32.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

} // namespace skarvel
