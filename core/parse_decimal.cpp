#include "core/number_text.h"

#include "core/checked_math.h"
#include "core/power_of_ten.h"

namespace skarvel {

namespace {

// The exponent stops growing here: any power this large already gives
// infinity or zero, and the sum with the fraction count stays in range.
constexpr std::int64_t ExponentCeiling = 100'000'000'000'000'000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(char c)
{
    return c == '-' || c == '+';
}

// The accumulator takes one digit: times ten, rounded, plus the digit, rounded.
Extended TakeDigit(Extended accumulator, char digit)
{
    return Add(Mul(accumulator, 10.0L), static_cast<Extended>(digit - '0'));
}

} // namespace

ParsedDecimal ParseDecimal(std::string_view text)
{
    const std::size_t length = text.size();
    if (length == 0)
        return {0.0L, 1};

    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < length && IsSign(text[i])) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return {0.0L, length + 1};

    Extended accumulator = 0.0L;
    // Reading stops at position i (0-based): the character there, or the end.
    const auto unreadableAt = [&accumulator](std::size_t at) { return ParsedDecimal{accumulator, at + 1}; };

    while (i < length && IsDigit(text[i]))
        accumulator = TakeDigit(accumulator, text[i++]);
    std::int64_t fractionDigits = 0;
    if (i < length && text[i] == '.') {
        ++i;
        for (; i < length && IsDigit(text[i]); ++fractionDigits)
            accumulator = TakeDigit(accumulator, text[i++]);
    }

    std::int64_t exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < length && IsSign(text[i])) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == length || !IsDigit(text[i]))
            return unreadableAt(i);
        for (; i < length && IsDigit(text[i]); ++i) {
            if (exponent < ExponentCeiling)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i < length)
        return unreadableAt(i);

    const Extended magnitude = ScaleByPowerOfTen(accumulator, exponent - fractionDigits);
    return {negative ? -magnitude : magnitude, 0};
}

} // namespace skarvel
