/*
 * Feeds texts of 2^20 characters and more to the decimal parser, the integer parser and the
 * projection. Each input must end in a value, an error position or the usual exception, and the
 * conversion messages must carry the refused text uncut. The texts are built from long runs of one
 * character, so the expected result follows from their shape.
 */
#include "core/errors.h"
#include "core/extended_format.h"
#include "core/number_text.h"
#include "core/projection.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

constexpr std::size_t Megabyte = 1 << 20;

TEST(LargeInput, MegabyteDecimalTextsGiveAValueOrOverflow)
{
    const struct {
        std::string name, text;
        Extended value;
        // One-based position of the character that stopped the reading, 0 when the text was read
        // whole. Blanks to the very end stop it one past the last character.
        std::size_t errorPosition;
    } cases[] = {
        {"letters", std::string(Megabyte, 'a'), 0.0L, 1},
        {"blanks", std::string(Megabyte, ' '), 0.0L, Megabyte + 1},
        {"blanks then 5", std::string(Megabyte, ' ') + "5", 5.0L, 0},
        {"5 then blanks", "5" + std::string(Megabyte, ' '), 5.0L, 2},
        {"zeros", std::string(Megabyte, '0'), 0.0L, 0},
        {"zeros then 7", std::string(Megabyte, '0') + "7", 7.0L, 0},
        {"tiny fraction", "0." + std::string(Megabyte, '0') + "1", 0.0L, 0},
        {"long exponent", "1e" + std::string(Megabyte, '9'), std::numeric_limits<Extended>::infinity(), 0},
        {"long negative exponent", "1e-" + std::string(Megabyte, '9'), 0.0L, 0},
        {"many points", std::string(Megabyte, '.'), 0.0L, 2},
    };
    for (const auto& c : cases) {
        const ParsedDecimal parsed = ParseDecimal(c.text);
        EXPECT_TRUE(SameValue(parsed.value, c.value)) << c.name << " gave " << parsed.value;
        EXPECT_EQ(parsed.errorPosition, c.errorPosition) << c.name;
    }
    EXPECT_THROW(ParseDecimal(std::string(Megabyte, '1')), EOverflow);
    // Its value is below 1, yet the digits overflow as they are gathered, before the point can
    // scale them down.
    EXPECT_THROW(ParseDecimal("." + std::string(Megabyte, '7')), EOverflow);
}

TEST(LargeInput, MegabyteIntegerTexts)
{
    EXPECT_EQ(ParseInteger(std::string(Megabyte, '0') + "7"), 7);
    // Zeros after the $ do not count towards the 32-bit limit.
    EXPECT_EQ(ParseInteger(std::string(Megabyte, ' ') + "$" + std::string(Megabyte, '0') + "1"), 1);
    const std::string digits(Megabyte, '1');
    try {
        ParseInteger(digits);
        ADD_FAILURE() << "a megabyte of digits was read";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + digits + "' is not a valid integer value");
    }
}

TEST(LargeInput, MegabyteEditTextsRaiseTheirError)
{
    const std::string letters(Megabyte, 'x');
    try {
        Project("25.4", letters, "335", 0);
        ADD_FAILURE() << "a megabyte of letters was computed";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + letters + "' is not a valid floating point value");
    }
    // Focal and distance are read first and are valid here, so the overflow comes from the panel
    // text.
    EXPECT_THROW(Project(std::string(Megabyte, '9'), "31.5", "335", 0), EOverflow);
}

} // namespace
} // namespace skarvel::test
