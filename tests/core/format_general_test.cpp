/*
 * Checks FormatGeneral against a table in which every value is written once with a point and once
 * with a comma. Two further tests cover the call without a mark, which follows the regional
 * setting, and reading a comma text back through ParseDecimal.
 */
#include "core/number_text.h"
#include "tests/core/pinned_decimal_mark.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

struct GeneralCase {
    Extended value;
    std::string withPoint;
    std::string withComma;
};

const GeneralCase GeneralCases[] = {
    {25.4L, "25.4", "25,4"},
    {0.5L, "0.5", "0,5"},
    {0.1L, "0.1", "0,1"},
    {50.0L, "50", "50"},
    {335.0L, "335", "335"},
    {1000.0L, "1000", "1000"},
    {12.5L, "12.5", "12,5"},
    {-2.5L, "-2.5", "-2,5"},
    {1.0L / 3, "0.333333333333333", "0,333333333333333"},
    {2.0L / 3, "0.666666666666667", "0,666666666666667"},
    {999999999999999.0L, "999999999999999", "999999999999999"},
    {123456789012345.0L, "123456789012345", "123456789012345"},
    {1e15L, "1E15", "1E15"},
    {1234567890123456.0L, "1.23456789012346E15", "1,23456789012346E15"},
    {123456789012345678.0L, "1.23456789012346E17", "1,23456789012346E17"},
    {0.0001L, "0.0001", "0,0001"},
    {0.001234L, "0.001234", "0,001234"},
    {0.00001L, "1E-5", "1E-5"},
    {1.5e-7L, "1.5E-7", "1,5E-7"},
    {-1.5e-7L, "-1.5E-7", "-1,5E-7"},
    // A carry out of the 15 digits adds a digit before the point.
    {9.9999999999999999L, "10", "10"},
    {0.000999999999999999999L, "0.001", "0,001"},
    {99999999999999950.0L, "1E17", "1E17"},
    {1e100L, "1E100", "1E100"},
    {0.0L, "0", "0"},
    {-0.0L, "0", "0"},
    {LDBL_TRUE_MIN, "0", "0"},
    {std::numeric_limits<Extended>::infinity(), "INF", "INF"},
    {-std::numeric_limits<Extended>::infinity(), "-INF", "-INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), "NAN", "NAN"},
};

void PrintTo(const GeneralCase& c, std::ostream* out)
{
    *out << static_cast<double>(c.value);
}

class FormatGeneralValues : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralValues, WritesUpTo15SignificantDigitsWithTheGivenMark)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, '.'), GetParam().withPoint);
    EXPECT_EQ(FormatGeneral(GetParam().value, ','), GetParam().withComma);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatGeneralValues, ::testing::ValuesIn(GeneralCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.withPoint); });

TEST(FormatGeneral, WithoutAMarkUsesTheRegionalOne)
{
    for (const char mark : {'.', ','}) {
        // Has to be a named object: a temporary would be destroyed before FormatGeneral is called.
        const PinnedDecimalMark pinned(mark);
        EXPECT_EQ(FormatGeneral(25.4L), std::string("25") + mark + "4");
    }
}

TEST(FormatGeneral, CommaTextReadsBackOnlyAfterNormalising)
{
    const std::string text = FormatGeneral(25.4L, ',');
    // ParseDecimal stops at the comma and still returns the value of the part before it.
    EXPECT_EQ(ParseDecimal(text).value, 25.0L);
    // Exact equality holds because 254 and the single division by ten leave one rounding, as for
    // the literal.
    EXPECT_EQ(ParseDecimal(NormaliseDecimalComma(text)).value, 25.4L);
}

} // namespace
} // namespace skarvel::test
