#include "core/float_unit.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace skarvel {
namespace {

// An extended value from its sign-and-exponent field and its significand.
Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct EncodingCase {
    const char* name;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    std::string fixed;
    std::string general;
};

// NaNs of every kind and the encodings the x87 refuses as operands are written
// like a NaN, and formatting them leaves no fault flag behind.
TEST(OddEncodings, FormatLikeANanAndLeaveTheFloatUnitClean)
{
    const std::vector<EncodingCase> cases = {
        {"quiet NaN", 0x7FFF, 0xC000000000000000, "Nan", "NAN"},
        {"signalling NaN", 0x7FFF, 0xA000000000000000, "Nan", "NAN"},
        {"pseudo-NaN", 0x7FFF, 0x2000000000000000, "Nan", "NAN"},
        {"pseudo-infinity", 0x7FFF, 0x0000000000000000, "Nan", "NAN"},
        {"unnormal", 0x3FFF, 0x4000000000000000, "Nan", "NAN"},
        {"infinity", 0x7FFF, 0x8000000000000000, "+Inf", "INF"},
        {"minus infinity", 0xFFFF, 0x8000000000000000, "-Inf", "-INF"},
        {"one", 0x3FFF, 0x8000000000000000, "1.00", "1"},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFloatUnit();
        const Extended value = FromBits(c.signAndExponent, c.significand);
        EXPECT_EQ(FormatFixed2(value), c.fixed);
        EXPECT_EQ(FormatGeneral(value, '.'), c.general);
        EXPECT_TRUE(FloatUnitIsClean());
    }
}

} // namespace
} // namespace skarvel
