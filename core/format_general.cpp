#include "core/number_text.h"

#include "core/checked_math.h"
#include "core/decimal_digits.h"
#include "core/extended_format.h"
#include "core/power_of_ten.h"
#include "core/regional_settings.h"

#include <cmath>

namespace skarvel {

namespace {

constexpr std::size_t SignificantDigits = 15;
constexpr Extended Log10Of2 = 0.301029995663981195213738894724493027L;

// The 18 leading digits of a value as a whole number, and E, the count of
// digits before its decimal point: 10^(E-1) <= a < 10^E, 10^17 <= N < 10^18.
struct LeadingDigits {
    std::uint64_t n;
    std::int64_t e;
};

// E, or one less: the binary exponent tells the decimal one only to within one.
std::int64_t EstimateDigitsBeforePoint(Extended a)
{
    return static_cast<std::int64_t>(std::floor(BinaryExponent(a) * Log10Of2)) + 1;
}

LeadingDigits LeadingDigitsOf(Extended a)
{
    constexpr auto Lowest = static_cast<Extended>(decimal_digits::TenToThe17);
    constexpr auto Beyond = static_cast<Extended>(decimal_digits::TenToThe18);
    std::int64_t e = EstimateDigitsBeforePoint(a);
    Extended scaled = ScaleByPowerOfTen(a, 18 - e);
    if (scaled >= Beyond) {
        ++e;
        scaled = ScaleByPowerOfTen(a, 18 - e);
    } else if (std::rint(scaled) < Lowest) {
        --e;
        scaled = ScaleByPowerOfTen(a, 18 - e);
    }
    std::uint64_t n = decimal_digits::RoundToWhole(scaled);
    // Just below a power of ten the rounding can reach 10^18: one digit more.
    if (n >= decimal_digits::TenToThe18) {
        n = decimal_digits::RoundToWhole(static_cast<Extended>(n) / 10);
        ++e;
    }
    return {n, e};
}

// The significant digits S, rounded at the 16th digit, without trailing zeros.
std::string SignificantDigitsOf(LeadingDigits& leading)
{
    std::uint64_t first15 = leading.n / 1000;
    if (leading.n / 100 % 10 >= 5)
        ++first15;
    if (first15 == decimal_digits::TenToThe18 / 1000) {
        ++leading.e;
        return "1";
    }
    const auto digits = decimal_digits::DigitsOf<SignificantDigits>(first15);
    std::string s;
    for (const std::uint8_t d : digits)
        s += static_cast<char>('0' + d);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

std::string Layout(const std::string& s, std::int64_t e, char decimalMark)
{
    std::string text;
    if (e > 15 || e < -3) {
        text += s[0];
        if (s.size() > 1) {
            text += decimalMark;
            text.append(s, 1);
        }
        text += 'E';
        if (e - 1 < 0)
            text += '-';
        text += std::to_string(e - 1 < 0 ? 1 - e : e - 1);
    } else if (e <= 0) {
        text += '0';
        text += decimalMark;
        text.append(static_cast<std::size_t>(-e), '0');
        text += s;
    } else {
        const auto integerDigits = static_cast<std::size_t>(e);
        text.append(s, 0, integerDigits);
        if (s.size() < integerDigits) {
            text.append(integerDigits - s.size(), '0');
        } else if (s.size() > integerDigits) {
            text += decimalMark;
            text.append(s, integerDigits);
        }
    }
    return text;
}

} // namespace

std::string FormatGeneral(Extended value, char decimalMark)
{
    if (IsNanEncoding(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL)
        return "0";
    LeadingDigits leading = LeadingDigitsOf(std::fabs(value));
    const std::string s = SignificantDigitsOf(leading);
    const std::string text = Layout(s, leading.e, decimalMark);
    return std::signbit(value) ? "-" + text : text;
}

std::string FormatGeneral(Extended value)
{
    return FormatGeneral(value, RegionalDecimalMark());
}

} // namespace skarvel
