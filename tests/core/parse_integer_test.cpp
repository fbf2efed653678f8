#include "core/errors.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skarvel {
namespace {

TEST(ParseInteger, ReadsDecimalAndHexadecimal)
{
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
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
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseInteger(text), value) << '"' << text << '"';
}

TEST(ParseInteger, RejectsEveryOtherTextNamingItWhole)
{
    const std::vector<std::string> texts = {
        "",    " ",          "335.5",       "335 ",       "33,5", "-$10", "+0x1", "$",
        "0x",  "x",          "+",           "-",          "1 2",  "\t5",  "12a",  "0x1G",
        "$ 1", "2147483648", "-2147483649", "$100000000", "0xg",  "--1",  "1e3",  "\xd9\xa3",
    };
    for (const std::string& text : texts) {
        try {
            const std::int32_t value = ParseInteger(text);
            ADD_FAILURE() << '"' << text << "\" was read as " << value;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
            // The report shows the quoted text apart from the sentence.
            ASSERT_TRUE(error.Quoted().has_value()) << '"' << text << '"';
            EXPECT_EQ(error.Message().substr(error.Quoted()->offset, error.Quoted()->length), text);
        }
    }
}

} // namespace
} // namespace skarvel
