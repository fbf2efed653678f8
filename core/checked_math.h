#pragma once

#include "core/extended.h"

#include <cmath>

namespace skarvel {

// Arithmetic on extended values that raises EZeroDivide, EInvalidOp or
// EOverflow when an operation meets that condition. The check looks at the
// operands and the rounded result of the one operation, so the statement that
// holds it throws before it stores anything. Underflow and inexact results
// are never errors. Each fault resets the float unit before raising.
namespace checked_detail {

enum class Operation { Add, Subtract, Multiply, Divide, SquareRoot };

// Looks at one non-finite result: raises the fault it stands for, or returns
// it unchanged when it is exact (arithmetic on an infinity or a quiet NaN).
// A square root has one operand, a; b is not looked at.
Extended CheckNonFinite(Extended a, Extended b, Extended result, Operation operation);

inline bool NeedsCheck(Extended result)
{
    return !std::isfinite(result);
}

} // namespace checked_detail

inline Extended Add(Extended a, Extended b)
{
    const Extended r = a + b;
    if (checked_detail::NeedsCheck(r)) [[unlikely]]
        return checked_detail::CheckNonFinite(a, b, r, checked_detail::Operation::Add);
    return r;
}

inline Extended Sub(Extended a, Extended b)
{
    const Extended r = a - b;
    if (checked_detail::NeedsCheck(r)) [[unlikely]]
        return checked_detail::CheckNonFinite(a, b, r, checked_detail::Operation::Subtract);
    return r;
}

inline Extended Mul(Extended a, Extended b)
{
    const Extended r = a * b;
    if (checked_detail::NeedsCheck(r)) [[unlikely]]
        return checked_detail::CheckNonFinite(a, b, r, checked_detail::Operation::Multiply);
    return r;
}

inline Extended Div(Extended a, Extended b)
{
    const Extended r = a / b;
    if (checked_detail::NeedsCheck(r)) [[unlikely]]
        return checked_detail::CheckNonFinite(a, b, r, checked_detail::Operation::Divide);
    return r;
}

inline Extended Sqrt(Extended a)
{
    const Extended r = std::sqrt(a);
    if (checked_detail::NeedsCheck(r)) [[unlikely]]
        return checked_detail::CheckNonFinite(a, 0.0L, r, checked_detail::Operation::SquareRoot);
    return r;
}

} // namespace skarvel
