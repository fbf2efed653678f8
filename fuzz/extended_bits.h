#pragma once

#include "core/extended.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace skarvel::fuzz {

// The ten bytes of an x87 extended value, taken apart without touching the
// float unit, so that any bit pattern can be built and recognised.
struct ExtendedBits {
    std::uint64_t significand = 0; // bit 63 is the explicit integer bit
    std::uint16_t signAndExponent = 0;

    static ExtendedBits Of(Extended value)
    {
        ExtendedBits bits;
        std::memcpy(&bits.significand, &value, 8);
        std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
        return bits;
    }

    static ExtendedBits FromBytes(const std::uint8_t* bytes)
    {
        ExtendedBits bits;
        std::memcpy(&bits.significand, bytes, 8);
        std::memcpy(&bits.signAndExponent, bytes + 8, 2);
        return bits;
    }

    Extended Value() const
    {
        Extended value = 0;
        std::memcpy(&value, &significand, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
        return value;
    }

    bool SignBit() const { return (signAndExponent & 0x8000) != 0; }
    unsigned Exponent() const { return signAndExponent & 0x7fff; }
    bool IntegerBit() const { return (significand >> 63) != 0; }
    std::uint64_t Fraction() const { return significand & ~(std::uint64_t{1} << 63); }

    bool operator==(const ExtendedBits&) const = default;
};

// The classes of extended bit patterns. Pseudo-denormals (exponent 0 with
// the integer bit set) are valid operands; unnormals, pseudo-infinities and
// pseudo-NaNs (exponent not 0 with the integer bit clear) are not.
enum class Encoding {
    Zero,
    Denormal,
    PseudoDenormal,
    Normal,
    Infinity,
    QuietNan,
    SignallingNan,
    Unsupported,
};

inline Encoding Classify(const ExtendedBits& bits)
{
    if (bits.Exponent() == 0) {
        if (bits.IntegerBit())
            return Encoding::PseudoDenormal;
        return bits.significand == 0 ? Encoding::Zero : Encoding::Denormal;
    }
    if (!bits.IntegerBit())
        return Encoding::Unsupported;
    if (bits.Exponent() != 0x7fff)
        return Encoding::Normal;
    if (bits.Fraction() == 0)
        return Encoding::Infinity;
    return (bits.Fraction() >> 62) != 0 ? Encoding::QuietNan : Encoding::SignallingNan;
}

// Same ten bytes: the same value, the sign of zero included.
inline bool SameExtended(Extended a, Extended b)
{
    return ExtendedBits::Of(a) == ExtendedBits::Of(b);
}

} // namespace skarvel::fuzz
