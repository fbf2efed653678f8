/*
 * Pins down the decimal parser, the comma replacement and the strict reader. ParseDecimal reports
 * unreadable text by position and still returns a value, whereas ReadDecimal turns the same texts
 * into an EConvertError that quotes them; both raise EOverflow for a number beyond the range.
 * Neither reads a comma as the decimal mark, so a text that may hold one goes through
 * NormaliseDecimalComma first.
 */
#include "core/errors.h"
#include "core/extended_format.h"
#include "core/number_text.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

struct ParseCase {
    std::string text;
    // For a text read whole, the scaled and signed number. When reading stops early it is the
    // digits gathered so far as a whole number, without sign or scale: "31.5 " gives 315 and
    // "-2.5x" gives 25.
    Extended value;
    // One-based position of the character that stopped the reading, or length plus one if the text
    // ended too soon ("1e" gives 3); 0 means read whole.
    std::size_t errorPosition;
};

const ParseCase ParseCases[] = {
    {"25.4", 25.4L, 0},
    {"25.40", 25.4L, 0},
    {"0.1", 0.1L, 0},
    {"25,4", 25.0L, 3},
    {"", 0.0L, 1},
    {"   ", 0.0L, 4},
    {"abc", 0.0L, 1},
    {" 12", 12.0L, 0},
    {"12 ", 12.0L, 3},
    {"31.5 ", 315.0L, 5},
    {"1.5.3", 15.0L, 4},
    {"1.5,3", 15.0L, 4},
    {"-2.5x", 25.0L, 5},
    {"-2.5", -2.5L, 0},
    {"-0", -0.0L, 0},
    {"1e3", 1000.0L, 0},
    {"1E-2", 0.01L, 0},
    {"1e+2", 100.0L, 0},
    {"+.5", 0.5L, 0},
    {"5.", 5.0L, 0},
    {".", 0.0L, 0},
    {"e5", 0.0L, 0},
    {"1e", 1.0L, 3},
    {"1e-", 1.0L, 4},
    {"1e+x", 1.0L, 4},
    {"12.5e1x", 125.0L, 7},
    {"$10", 0.0L, 1},
    {"- 5", 0.0L, 2},
    {"-", 0.0L, 2},
    {"+", 0.0L, 2},
    {"  -", 0.0L, 4},
    {"\t5", 0.0L, 1}, // only the space is a blank
    {"5\t", 5.0L, 2},
    {"1e6000", Infinity, 0},
    {"-1e6000", -Infinity, 0},
    {"1e-6000", 0.0L, 0},
    {"-1e-6000", -0.0L, 0},
    {"1e5000x", 1.0L, 7}, // unreadable: never scaled, so no overflow
    // The accumulator rounds twice per digit (correctly rounded: ...66b8p+72).
    {"64970035786441904847969", 0xd.c2085ed9c4366b7p+72L, 0},
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ParseDecimalTexts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTexts, GivesValueAndErrorPosition)
{
    const ParsedDecimal parsed = ParseDecimal(GetParam().text);
    // SameValue rather than ==, so that the -0 read from "-0" is not taken for 0.
    EXPECT_TRUE(SameValue(parsed.value, GetParam().value)) << "gave " << parsed.value;
    EXPECT_EQ(parsed.errorPosition, GetParam().errorPosition);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalTexts, ::testing::ValuesIn(ParseCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.text); });

TEST(ParseDecimal, ValueBeyondTheRangeOverflows)
{
    // 1.2e4932 lies just above the largest Extended, about 1.19e4932. The runs of 5000 nines
    // overflow while the digits are gathered, so neither a later x nor a leading "0." prevents it.
    // 1e6000 in the table gives infinity instead, as ScaleByPowerOfTen does from power 5120 on.
    const std::vector<std::string> texts = {"1e5000",
                                            "-1e5000",
                                            "1.2e4932",
                                            std::string(5000, '9'),
                                            std::string(5000, '9') + "x",
                                            "0." + std::string(5000, '9')};
    for (const std::string& text : texts)
        EXPECT_THROW(ParseDecimal(text), EOverflow) << text.substr(0, 20);
}

TEST(NormaliseDecimalComma, ReplacesTheFirstCommaOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"25,4", "25.4"}, {"1,5,3", "1.5,3"}, {"25.4", "25.4"}, {"", ""}, {",", "."}, {",,", ".,"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NormaliseDecimalComma(text), expected) << '"' << text << '"';
}

TEST(ReadDecimal, ReadsWholeTextsAndRejectsTheRestByName)
{
    EXPECT_TRUE(SameValue(ReadDecimal("-2.5"), -2.5L));
    EXPECT_TRUE(SameValue(ReadDecimal(" 1e3"), 1000.0L));
    // "25,4" is here because ReadDecimal does not replace commas itself.
    const std::string unreadable[] = {"", "   ", "-", "abc", "31.5 ", "-2.5x", "1.5.3", "25,4", "1e"};
    for (const std::string& text : unreadable) {
        try {
            ReadDecimal(text);
            ADD_FAILURE() << '"' << text << "\" was read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
            // The report shows the quoted text apart from the sentence.
            ASSERT_TRUE(error.Quoted().has_value()) << '"' << text << '"';
            // For "abc" the offset is 1, past the opening quote, and the length 3; an empty text
            // still has a quoted part, of length 0.
            EXPECT_EQ(error.Message().substr(error.Quoted()->offset, error.Quoted()->length), text);
        }
    }
    EXPECT_THROW(ReadDecimal("1e5000"), EOverflow);
}

} // namespace
} // namespace skarvel::test
