#include "core/number_text.h"

#include "core/checked_math.h"
#include "core/decimal_digits.h"
#include "core/extended_format.h"
#include "core/power_of_ten.h"

#include <algorithm>
#include <cmath>

namespace skarvel {

namespace {

using Digits = std::array<std::uint8_t, 19>; // d0 to d18

// From 2^120 on (k > 35) the value is written in the exponent form.
constexpr std::int64_t LargestPlainPower = 35;

// ⌊e × log10 2⌋ for the binary exponent e of y, by the fixed-point factor
// 19728 / 65536, which lies just below log10 2.
int DecimalExponentBelow(Extended y)
{
    return BinaryExponent(y) * 19728 / 65536;
}

// d0 to d18 of y (y < 16): y × 10^17, rounded, to a whole number.
Digits DigitsOf(Extended y)
{
    std::uint64_t n = decimal_digits::RoundToWhole(Mul(y, 1e17L));
    const bool lead = n >= decimal_digits::TenToThe18;
    if (lead)
        n -= decimal_digits::TenToThe18;
    const auto tail = decimal_digits::DigitsOf<18>(n);
    Digits digits{};
    digits[0] = lead ? 1 : 0;
    std::copy(tail.begin(), tail.end(), digits.begin() + 1);
    return digits;
}

// Rounds half up at d(last) by looking at the digit after it only.
void RoundAfter(Digits& digits, std::size_t last)
{
    if (digits[last + 1] < 5)
        return;
    for (std::size_t i = last + 1; i-- > 0;) {
        if (digits[i] < 9) {
            ++digits[i];
            return;
        }
        digits[i] = 0;
    }
}

char DigitAt(const Digits& digits, std::int64_t index)
{
    const bool stored = index < static_cast<std::int64_t>(digits.size());
    return static_cast<char>('0' + (stored ? digits[static_cast<std::size_t>(index)] : 0));
}

std::string ExponentForm(bool negative, Digits digits, std::int64_t k)
{
    RoundAfter(digits, 2);
    const bool lead = digits[0] != 0;
    const std::int64_t exponent = lead ? k + 1 : k;
    const std::size_t first = lead ? 0 : 1;
    const auto exponentDigits = decimal_digits::DigitsOf<4>(static_cast<std::uint64_t>(exponent));
    const char text[] = {
        negative ? '-' : ' ',
        DigitAt(digits, first),
        '.',
        DigitAt(digits, first + 1),
        'E',
        '+',
        static_cast<char>('0' + exponentDigits[0]),
        static_cast<char>('0' + exponentDigits[1]),
        static_cast<char>('0' + exponentDigits[2]),
        static_cast<char>('0' + exponentDigits[3]),
    };
    return std::string(text, sizeof text);
}

} // namespace

std::string FormatFixed2(Extended value)
{
    if (IsNanEncoding(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    const bool negative = std::signbit(value);
    const Extended a = std::fabs(value);

    // a is about y × 10^k with 1 <= y < 16 (or y = a below 10).
    Extended y = a;
    std::int64_t k = 0;
    if (a >= 10) {
        for (int j = DecimalExponentBelow(y); j != 0; j = DecimalExponentBelow(y)) {
            y = ScaleByPowerOfTen(y, -j);
            k += j;
        }
    }

    Digits digits = DigitsOf(y);
    if (k > LargestPlainPower)
        return ExponentForm(negative, digits, k);

    // d0 to d(k+1) are the integer digits, d(k+2) and d(k+3) the decimals.
    if (k + 4 <= 18)
        RoundAfter(digits, static_cast<std::size_t>(k + 3));
    // At most a sign, 37 integer digits, the point and two decimals.
    char text[48];
    char* out = text;
    if (negative)
        *out++ = '-';
    if (digits[0] != 0)
        *out++ = DigitAt(digits, 0);
    for (std::int64_t i = 1; i <= k + 1; ++i)
        *out++ = DigitAt(digits, i);
    *out++ = '.';
    *out++ = DigitAt(digits, k + 2);
    *out++ = DigitAt(digits, k + 3);
    return std::string(text, out);
}

} // namespace skarvel
