// ParseInteger over any bytes: the value the integer rules give, or
// EConvertError quoting the whole text.
#include "core/number_text.h"
#include "fuzz/fuzz_checks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

// Any base up to 16 shares this: Digits refuses a digit too big for its base, so 'a' gives 10 and
// fails in base 10.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Digits in the given base up to the end, at least one; nullopt otherwise or
// once the value passes `limit`.
std::optional<std::uint64_t> Digits(std::string_view text, int base, std::uint64_t limit)
{
    // A lone "-", "$" or "0x" has nothing left by this point and is therefore no number.
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Both limits in use fit in 32 bits and are tested after each digit, so this 64-bit step
        // cannot wrap, however long the text.
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> Expected(std::string_view text)
{
    // Only leading spaces are skipped; a tab, or a space after the digits, reaches Digits and is
    // refused.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::size_t hexPrefix = 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        hexPrefix = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        hexPrefix = 2;
    if (hexPrefix != 0) {
        const auto bits = Digits(text.substr(hexPrefix), 16, 0xFFFFFFFFu);
        if (!bits)
            return std::nullopt;
        // Hex gives the 32 bits themselves, so "$FFFFFFFF" is -1. It takes no sign: "-$1" goes the
        // decimal way and fails at '$'.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
    }
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        text.remove_prefix(1);
    // The negative side reaches one further: "-2147483648" is a value, "2147483648" is not.
    const auto magnitude = Digits(text, 10, negative ? 2147483648u : 2147483647u);
    if (!magnitude)
        return std::nullopt;
    // Negated in 64 bits, because 2147483648 does not fit in an int32_t before its sign is
    // applied.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                              : static_cast<std::int64_t>(*magnitude));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed =
        Run([&] { return "ParseInteger(" + Quote(text) + ")"; }, [&] { return ParseInteger(text); });
    const auto expected = Expected(text);
    const auto shown = [&] {
        return "ParseInteger(" + Quote(text) + ") gave " +
               (parsed.Ok() ? std::to_string(*parsed.value) : Describe(parsed.error));
    };
    if (expected)
        Require(parsed.Ok() && *parsed.value == *expected,
                [&] { return shown() + ", expected " + std::to_string(*expected); });
    else
        Require(parsed.Raises("EConvertError", NotAnIntegerMessage(text)),
                [&] { return shown() + ", expected EConvertError with the whole text"; });
    return 0;
}
