/*
 * Holds FormatFixed2 to a table of values and their exact texts, each row running as a test of its
 * own.
 */
#include "core/number_text.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

struct FormatCase {
    Extended value;
    std::string text;
};

// Rounding takes two steps: 0.0049999999999999999 becomes 0.00500000000000000 at 17 places and
// then 0.01, while 0.004999 is unchanged by the first step and gives 0.00. The sign survives even
// when all digits are zero. In the exponent form a blank stands where a minus would, and the
// exponent has four digits.
const FormatCase FormatCases[] = {
    {0.0L, "0.00"},
    {-0.0L, "-0.00"},
    {0.125L, "0.13"},
    {0.5L, "0.50"},
    {10.0L, "10.00"},
    {9.994L, "9.99"},
    {9.995L, "10.00"},
    {123.456L, "123.46"},
    {1.0L / 3, "0.33"},
    {2.0L / 3, "0.67"},
    // Just below the decimal numbers, yet rounded up: 17 places first, then the half.
    {1.005L, "1.01"},
    {2.675L, "2.68"},
    {1.115L, "1.12"},
    {0.25L * 2.54L, "0.64"},
    {0.0049999999999999999L, "0.01"},
    {0.004999L, "0.00"},
    {-0.004L, "-0.00"},
    {-0.005L, "-0.01"},
    {LDBL_TRUE_MIN, "0.00"},
    {-LDBL_TRUE_MIN, "-0.00"},
    {15.995L, "16.00"},
    {99.995L, "100.00"},
    {123456789012345.675L, "123456789012345.68"},
    {1000000000000000.125L, "1000000000000000.13"},
    // Beyond 19 significant digits the rest are zeros and nothing is rounded.
    {12345678901234567890123.0L, "12345678901234567890000.00"},
    {1e36L, "1" + std::string(36, '0') + ".00"},
    {0x1.fffffffffffffffep119L, "1329227995784915873" + std::string(18, '0') + ".00"},
    // The exponent form from 2^120 on.
    {0x1p120L, " 1.3E+0036"},
    {-1e37L, "-1.0E+0037"},
    {1e2500L, " 1.0E+2500"},
    {LDBL_MAX, " 1.1E+4932"},
    {std::numeric_limits<Extended>::quiet_NaN(), "Nan"},
    {std::numeric_limits<Extended>::infinity(), "+Inf"},
    {-std::numeric_limits<Extended>::infinity(), "-Inf"},
};

// Only the failure message goes through double; the test passes the full Extended to FormatFixed2.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.value);
}

class FormatFixed2Values : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed2Values, WritesTwoDecimals)
{
    EXPECT_EQ(FormatFixed2(GetParam().value), GetParam().text);
}

// Several rows share a text such as "0.00" and gtest needs unique test names, so the row index
// goes into the name.
INSTANTIATE_TEST_SUITE_P(Table, FormatFixed2Values, ::testing::ValuesIn(FormatCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.text); });

} // namespace
} // namespace skarvel::test
