// Random texts and values: every result is a value or one of the specified
// errors, and where the C library is exact too the two agree.
#include "core/errors.h"
#include "core/extended_format.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace skarvel::test {
namespace {

// Texts or values tried by each test. Every test seeds its own generator with a constant, so a
// failing input comes up again on the next run.
constexpr int Rounds = 20000;

std::string RandomText(std::mt19937_64& random)
{
    // Digits fill 40 of the 55 places, so number-like texts come up often. The length is 0 to 23,
    // so empty texts occur too.
    static const std::string Alphabet = "0123456789012345678901234567890123456789..eE+-- ,$xXaF\t";
    std::string text(random() % 24, ' ');
    // About one character in 50 is an arbitrary byte, possibly zero or negative as a char; isdigit
    // therefore gets its argument as unsigned char further down.
    for (char& c : text)
        c = random() % 50 == 0 ? static_cast<char>(random()) : Alphabet[random() % Alphabet.size()];
    return text;
}

// Blanks, a sign, up to 19 digits around an optional point and a small
// exponent: M is exact and the scaling one correctly rounded step, so the
// value is the nearest one, as strtold gives it.
bool IsExactlyRoundedDecimal(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    if (text[i] == '-' || text[i] == '+')
        ++i;
    int digits = 0;
    int fraction = 0;
    bool point = false;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            if (point)
                return false;
            point = true;
        } else {
            ++digits;
            // Counts the digits after the point, each of which lowers the power of ten by one.
            fraction += point ? 1 : 0;
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return false;
        // A bare "1e" passes with exponent 0: strtol converts nothing and end stays on the
        // terminator. strtold reads that text as 1 as well.
        char* end = nullptr;
        const long value = std::strtol(text.c_str() + i + 1, &end, 10);
        if (*end != '\0' || std::labs(value) > 1000)
            return false;
        exponent = static_cast<int>(value);
    }
    // 10^19 and 5^27 are both below 2^64, so the digits and the power of ten each fit a 64-bit
    // significand. For "12.345e3" there are 5 digits and the net power is 3 - 3 = 0.
    return digits >= 1 && digits <= 19 && std::abs(exponent - fraction) <= 27;
}

TEST(ArbitraryInput, DecimalTextsGiveAValueOrOverflow)
{
    std::mt19937_64 random(20240611);
    for (int round = 0; round < Rounds; ++round) {
        const std::string text = RandomText(random);
        // EOverflow is an accepted outcome; any other exception leaves the test body and fails the
        // test.
        try {
            const ParsedDecimal parsed = ParseDecimal(text);
            // Position 0 means the whole text was read. Otherwise it may reach one past the end,
            // so 1 for an empty text.
            EXPECT_LE(parsed.errorPosition, text.size() + 1) << '"' << text << '"';
            if (parsed.errorPosition == 0 && IsExactlyRoundedDecimal(text)) {
                EXPECT_TRUE(SameValue(parsed.value, std::strtold(text.c_str(), nullptr)))
                    << '"' << text << '"';
            }
        } catch (const EOverflow&) {
        }
    }
}

TEST(ArbitraryInput, IntegerTextsGiveAValueOrTheConvertError)
{
    std::mt19937_64 random(7);
    for (int round = 0; round < Rounds; ++round) {
        const std::string text = RandomText(random);
        // A plain decimal text: the C library reads it the same way.
        const std::size_t start = text.find_first_not_of(' ');
        // Plain means leading blanks, an optional sign and then digits only, at most 15 characters
        // after the blanks, so strtoll cannot overflow. "  -12" qualifies, a lone "+" does not.
        const bool plainDecimal = start != std::string::npos && text.size() - start <= 15 &&
                                  text.find_first_not_of("0123456789", start + 1) == std::string::npos &&
                                  (std::isdigit(static_cast<unsigned char>(text[start])) ||
                                   ((text[start] == '-' || text[start] == '+') && text.size() - start > 1));
        try {
            const std::int32_t value = ParseInteger(text);
            if (plainDecimal) {
                EXPECT_EQ(value, std::strtoll(text.c_str(), nullptr, 10)) << '"' << text << '"';
            }
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
            // A plain text may be refused only for its size: "3000000000" is above 2147483647, so
            // the error is right there.
            if (plainDecimal) {
                const long long value = std::strtoll(text.c_str(), nullptr, 10);
                EXPECT_TRUE(value < INT32_MIN || value > INT32_MAX) << '"' << text << '"';
            }
        }
    }
}

// Finite values over the whole range: the texts read back close to the value.
TEST(ArbitraryInput, FormattedValuesReadBack)
{
    std::mt19937_64 random(42);
    for (int round = 0; round < Rounds; ++round) {
        // The shift binds before the or, so the top bit is set and all 64 bits of the significand
        // count. With the exponent below, magnitudes run from 2^-16000 to just under 2^16000.
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const int exponent = static_cast<int>(random() % 32000) - 16000 - 63;
        const Extended magnitude = std::ldexp(static_cast<Extended>(significand), exponent);
        const Extended x = random() % 2 == 0 ? magnitude : -magnitude;

        const std::string fixed = FormatFixed2(x);
        const ParsedDecimal fixedBack = ParseDecimal(fixed);
        EXPECT_EQ(fixedBack.errorPosition, 0u) << fixed;
        const Extended fixedError = std::fabs(fixedBack.value - x);
        // Rounding to two decimals is off by up to 0.005. The relative term matters for large
        // values, whose digits beyond the 19th are written as zeros.
        if (magnitude < 0x1p120L) {
            EXPECT_LE(fixedError, 0.005000001L + magnitude * 1e-17L) << fixed << " for " << x;
        } else {
            // From 2^120 on the text has two significant digits, as in 1.3E+0036, so it can be off
            // by about 5 percent.
            EXPECT_LE(fixedError, magnitude * 0.1L) << fixed << " for " << x;
        }

        const std::string general = FormatGeneral(x, '.');
        const ParsedDecimal generalBack = ParseDecimal(general);
        EXPECT_EQ(generalBack.errorPosition, 0u) << general;
        // Rounding to 15 significant digits is off by at most 5e-15 of the value; the rest of the
        // 6e-15 is room for reading back.
        if (magnitude > 1e-200L && magnitude < 1e200L) {
            EXPECT_LE(std::fabs(generalBack.value - x), magnitude * 6e-15L) << general << " for " << x;
        } else if (magnitude < LDBL_MIN) {
            EXPECT_EQ(general, "0");
        }
    }
}

} // namespace
} // namespace skarvel::test
