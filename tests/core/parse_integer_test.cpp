/*
 * Checks which texts ParseInteger takes as a 32-bit integer, and that it refuses others with an
 * EConvertError quoting them whole. One table pairs accepted texts with their values, a second
 * lists refusals. Leading blanks, a sign before decimal digits and the prefixes $, x and 0x are
 * accepted; trailing characters are not.
 */
#include "core/errors.h"
#include "core/number_text.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

struct IntegerCase {
    std::string text;
    std::int32_t value;
};

// Hexadecimal texts fill the 32 bits as they stand, so $FFFFFFFF is -1 and $80000000 the lowest
// integer. Decimal texts must lie between -2147483648 and 2147483647.
const IntegerCase IntegerCases[] = {
    {"335", 335},
    {"   335", 335},
    {"+7", 7},
    {"-7", -7},
    {"007", 7},
    {"0", 0},
    {"-0", 0},
    {"$1F", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"  $ff", 255},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"0x7fffffff", 2147483647},
    {"$000000000001", 1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"000000000000002147483647", 2147483647},
};

void PrintTo(const IntegerCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ParseIntegerTexts : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTexts, ReadsDecimalAndHexadecimal)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseIntegerTexts, ::testing::ValuesIn(IntegerCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.text); });

// A sign cannot stand before a hexadecimal prefix, a prefix needs a digit right after it, and
// $100000000 needs a 33rd bit.
const std::string RejectedTexts[] = {
    "",    " ",          "335.5",       "335 ",       "33,5", "-$10", "+0x1", "$",
    "0x",  "x",          "+",           "-",          "1 2",  "\t5",  "12a",  "0x1G",
    "$ 1", "2147483648", "-2147483649", "$100000000", "0xg",  "--1",  "1e3",  "\xd9\xa3",
};

class ParseIntegerRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseIntegerRejects, EveryOtherTextNamingItWhole)
{
    const std::string& text = GetParam();
    try {
        const std::int32_t value = ParseInteger(text);
        ADD_FAILURE() << "was read as " << value;
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        // The report shows the quoted text apart from the sentence.
        ASSERT_TRUE(error.Quoted().has_value());
        // The ASSERT above ends the test first if there is no quoted part to read.
        EXPECT_EQ(error.Message().substr(error.Quoted()->offset, error.Quoted()->length), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseIntegerRejects, ::testing::ValuesIn(RejectedTexts),
                         [](const auto& row) { return NumberedName(row.index, row.param); });

} // namespace
} // namespace skarvel::test
