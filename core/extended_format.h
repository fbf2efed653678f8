#pragma once

// The one place that takes the x87 80-bit format apart. Everything is read
// from the bytes, so that looking at a value never raises a floating-point
// flag, whatever the bits are.

#include "core/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace skarvel {

// Ten bytes, little-endian: the 64-bit significand with its explicit integer
// bit on top, then the sign bit over the 15-bit biased exponent.
inline constexpr std::uint16_t SignMask = 0x8000;
inline constexpr std::uint16_t ExponentMask = 0x7FFF;
inline constexpr int ExponentBias = 16383;
inline constexpr std::uint64_t IntegerBitMask = std::uint64_t{1} << 63;
inline constexpr std::uint64_t QuietBitMask = std::uint64_t{1} << 62;
inline constexpr std::uint64_t FractionMask = ~IntegerBitMask;

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    static ExtendedBits Of(Extended value)
    {
        ExtendedBits bits;
        std::memcpy(&bits.significand, &value, sizeof bits.significand);
        std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                    sizeof bits.signAndExponent);
        return bits;
    }

    // Read from the first ten of the given bytes.
    static ExtendedBits FromBytes(const std::uint8_t* bytes)
    {
        ExtendedBits bits;
        std::memcpy(&bits.significand, bytes, sizeof bits.significand);
        std::memcpy(&bits.signAndExponent, bytes + 8, sizeof bits.signAndExponent);
        return bits;
    }

    Extended Value() const
    {
        Extended value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, sizeof signAndExponent);
        return value;
    }

    bool SignBit() const { return (signAndExponent & SignMask) != 0; }
    unsigned Exponent() const { return signAndExponent & ExponentMask; }
    bool IntegerBit() const { return (significand & IntegerBitMask) != 0; }
    bool QuietBit() const { return (significand & QuietBitMask) != 0; }
    std::uint64_t Fraction() const { return significand & FractionMask; }

    bool operator==(const ExtendedBits&) const = default;
};

// Every bit pattern falls in one class. Pseudo-denormals (exponent 0, integer
// bit set) are valid operands; pseudo-NaNs, pseudo-infinities and unnormals
// (exponent not 0, integer bit clear) are refused by the float unit.
enum class ExtendedClass {
    Zero,
    Denormal,
    PseudoDenormal,
    Normal,
    Infinity,
    QuietNan,
    SignallingNan,
    PseudoNan,
    PseudoInfinity,
    Unnormal,
};

inline ExtendedClass Classify(const ExtendedBits& bits)
{
    if (bits.Exponent() == 0) {
        if (bits.IntegerBit())
            return ExtendedClass::PseudoDenormal;
        return bits.significand == 0 ? ExtendedClass::Zero : ExtendedClass::Denormal;
    }
    if (bits.Exponent() != ExponentMask)
        return bits.IntegerBit() ? ExtendedClass::Normal : ExtendedClass::Unnormal;
    if (!bits.IntegerBit())
        return bits.Fraction() == 0 ? ExtendedClass::PseudoInfinity : ExtendedClass::PseudoNan;
    if (bits.Fraction() == 0)
        return ExtendedClass::Infinity;
    return bits.QuietBit() ? ExtendedClass::QuietNan : ExtendedClass::SignallingNan;
}

inline ExtendedClass Classify(Extended x)
{
    return Classify(ExtendedBits::Of(x));
}

// True for every NaN and for the encodings the float unit refuses as
// operands, which the number texts write like a NaN.
inline bool IsNanEncoding(Extended x)
{
    switch (Classify(x)) {
    case ExtendedClass::QuietNan:
    case ExtendedClass::SignallingNan:
    case ExtendedClass::PseudoNan:
    case ExtendedClass::PseudoInfinity:
    case ExtendedClass::Unnormal:
        return true;
    case ExtendedClass::Zero:
    case ExtendedClass::Denormal:
    case ExtendedClass::PseudoDenormal:
    case ExtendedClass::Normal:
    case ExtendedClass::Infinity:
        return false;
    }
    return false;
}

// The binary exponent e of a positive normal value x: 2^e <= x < 2^(e+1).
inline int BinaryExponent(Extended x)
{
    return static_cast<int>(ExtendedBits::Of(x).Exponent()) - ExponentBias;
}

// The same ten bytes: the same value with the same sign (0 and -0 differ),
// and NaNs only with the same payload.
inline bool SameBits(Extended a, Extended b)
{
    return ExtendedBits::Of(a) == ExtendedBits::Of(b);
}

// The same value with the same sign (0 and -0 differ), any two NaNs alike.
inline bool SameValue(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace skarvel
