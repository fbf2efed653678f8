/*
 * Builds 80-bit extended values from raw bits, including ones that arithmetic does not produce,
 * and checks how they are classified, written and compared. The table feeds one parameterised test
 * that resets the float unit, rebuilds the value, formats it both ways and then looks for leftover
 * fault flags. A second test sets SameValue against SameBits on NaNs and signed zeros.
 */
#include "core/extended_format.h"
#include "core/float_unit.h"
#include "core/number_text.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

struct EncodingCase {
    const char* name;
    // Sign in the top bit, then 15 exponent bits biased by 16383: 0x3FFF with only the integer bit
    // set in the significand gives 1.
    std::uint16_t signAndExponent;
    // Bit 63 is the integer bit, stored explicitly in this format; an encoding with a nonzero
    // exponent and that bit clear is one of the refused kinds.
    std::uint64_t significand;
    ExtendedClass kind;
    std::string fixed;
    std::string general;
};

// NaNs of every kind and the encodings the x87 refuses as operands are written
// like a NaN, and formatting them leaves no fault flag behind.
const EncodingCase EncodingCases[] = {
    {"QuietNan", 0x7FFF, 0xC000000000000000, ExtendedClass::QuietNan, "Nan", "NAN"},
    {"SignallingNan", 0x7FFF, 0xA000000000000000, ExtendedClass::SignallingNan, "Nan", "NAN"},
    {"PseudoNan", 0x7FFF, 0x2000000000000000, ExtendedClass::PseudoNan, "Nan", "NAN"},
    {"PseudoInfinity", 0x7FFF, 0x0000000000000000, ExtendedClass::PseudoInfinity, "Nan", "NAN"},
    {"Unnormal", 0x3FFF, 0x4000000000000000, ExtendedClass::Unnormal, "Nan", "NAN"},
    {"Infinity", 0x7FFF, 0x8000000000000000, ExtendedClass::Infinity, "+Inf", "INF"},
    {"MinusInfinity", 0xFFFF, 0x8000000000000000, ExtendedClass::Infinity, "-Inf", "-INF"},
    {"One", 0x3FFF, 0x8000000000000000, ExtendedClass::Normal, "1.00", "1"},
    {"MinusZero", 0x8000, 0x0000000000000000, ExtendedClass::Zero, "-0.00", "0"},
    {"SmallestDenormal", 0x0000, 0x0000000000000001, ExtendedClass::Denormal, "0.00", "0"},
    // Its value is the smallest normal number's.
    {"PseudoDenormal", 0x0000, 0x8000000000000000, ExtendedClass::PseudoDenormal, "0.00",
     "3.36210314311209E-4932"},
};

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

class OddEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(OddEncoding, IsClassifiedAndFormattedWithoutAFault)
{
    const EncodingCase& c = GetParam();
    // Flags left by an earlier row would otherwise fail the last check here.
    ResetFloatUnit();
    // ExtendedBits takes the significand first, the reverse of the table's columns.
    const Extended value = ExtendedBits{c.significand, c.signAndExponent}.Value();
    EXPECT_EQ(Classify(value), c.kind);
    EXPECT_EQ(FormatFixed2(value), c.fixed);
    EXPECT_EQ(FormatGeneral(value, '.'), c.general);
    EXPECT_TRUE(FloatUnitIsClean());
}

INSTANTIATE_TEST_SUITE_P(Encodings, OddEncoding, ::testing::ValuesIn(EncodingCases), RowName());

// The two comparisons: same bits tells NaN payloads apart, same value does not;
// both tell 0 from -0.
TEST(ExtendedComparisons, SameBitsAndSameValueDifferOnlyOnNans)
{
    const Extended quiet = ExtendedBits{0xC000000000000000, 0x7FFF}.Value();
    const Extended otherQuiet = ExtendedBits{0xC000000000000001, 0x7FFF}.Value();
    EXPECT_TRUE(SameValue(quiet, otherQuiet));
    EXPECT_FALSE(SameBits(quiet, otherQuiet));
    EXPECT_TRUE(SameBits(quiet, quiet));
    // Plain == would call these two equal.
    EXPECT_FALSE(SameValue(0.0L, -0.0L));
    EXPECT_FALSE(SameBits(0.0L, -0.0L));
    EXPECT_TRUE(SameValue(2.5L, 2.5L));
    EXPECT_TRUE(SameBits(2.5L, 2.5L));
    EXPECT_FALSE(SameValue(quiet, 2.5L));
}

} // namespace
} // namespace skarvel::test
