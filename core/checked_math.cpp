#include "core/checked_math.h"

#include "core/errors.h"
#include "core/extended_format.h"
#include "core/float_unit.h"

namespace skarvel::checked_detail {

namespace {

// A NaN, as the float unit compares it, whose quiet bit is clear signals.
bool IsSignallingNan(Extended x)
{
    return std::isnan(x) && !ExtendedBits::Of(x).QuietBit();
}

enum class Fault { None, ZeroDivide, Invalid, Overflow };

Fault FaultOf(Extended a, Extended b, Extended result, Operation operation)
{
    const bool unary = operation == Operation::SquareRoot;
    if (IsSignallingNan(a) || (!unary && IsSignallingNan(b)))
        return Fault::Invalid;
    if (std::isnan(a) || (!unary && std::isnan(b)))
        return Fault::None; // a quiet NaN passes through silently
    if (std::isnan(result))
        return Fault::Invalid; // inf-inf, 0*inf, 0/0, inf/inf, sqrt(-x)
    if (std::isinf(a) || (!unary && std::isinf(b)))
        return Fault::None; // exact arithmetic on an infinite operand
    if (operation == Operation::Divide && b == 0)
        return Fault::ZeroDivide;
    return Fault::Overflow; // finite operands, infinite rounded result
}

} // namespace

Extended CheckNonFinite(Extended a, Extended b, Extended result, Operation operation)
{
    const Fault fault = FaultOf(a, b, result, operation);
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
