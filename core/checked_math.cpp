#include "core/checked_math.h"

#include "core/errors.h"
#include "core/float_unit.h"

#include <cstdint>
#include <cstring>

namespace skarvel::checked_detail {

namespace {

// A NaN whose quiet bit (bit 62 of the significand) is clear signals.
bool IsSignallingNan(Extended x)
{
    if (!std::isnan(x))
        return false;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &x, sizeof significand);
    return (significand & (std::uint64_t{1} << 62)) == 0;
}

enum class Fault { None, ZeroDivide, Invalid, Overflow };

Fault Classify(Extended a, Extended b, Extended result, char op)
{
    const bool unary = op == 'r';
    if (IsSignallingNan(a) || (!unary && IsSignallingNan(b)))
        return Fault::Invalid;
    if (std::isnan(a) || (!unary && std::isnan(b)))
        return Fault::None; // a quiet NaN passes through silently
    if (std::isnan(result))
        return Fault::Invalid; // inf-inf, 0*inf, 0/0, inf/inf, sqrt(-x)
    if (std::isinf(a) || (!unary && std::isinf(b)))
        return Fault::None; // exact arithmetic on an infinite operand
    if (op == '/' && b == 0)
        return Fault::ZeroDivide;
    return Fault::Overflow; // finite operands, infinite rounded result
}

} // namespace

Extended CheckNonFinite(Extended a, Extended b, Extended result, char op)
{
    const Fault fault = Classify(a, b, result, op);
    if (fault == Fault::None)
        return result;
    ResetFloatUnit();
    switch (fault) {
    case Fault::ZeroDivide:
        throw EZeroDivide();
    case Fault::Invalid:
        throw EInvalidOp();
    case Fault::Overflow:
        throw EOverflow();
    case Fault::None:
        break;
    }
    return result;
}

} // namespace skarvel::checked_detail
