#include "core/float_unit.h"

#include <cfenv>

namespace skarvel {

namespace {

constexpr std::uint32_t DefaultMxcsr = 0x1F80;

std::uint16_t ReadControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint32_t ReadMxcsr()
{
    std::uint32_t word = 0;
    asm volatile("stmxcsr %0" : "=m"(word));
    return word;
}

} // namespace

// Not inlined: the ABI guarantees an empty x87 stack at a call, so fninit
// cannot discard a value the caller still holds.
__attribute__((noinline)) void ResetFloatUnit()
{
    std::uint16_t control = DefaultFpuControl;
    std::uint32_t mxcsr = DefaultMxcsr;
    asm volatile("fninit\n\t"
                 "fldcw %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(control), "m"(mxcsr)
                 : "memory");
}

bool FloatUnitIsClean()
{
    constexpr int Faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    // The MXCSR status bits (0-5) may hold harmless flags; compare the rest.
    return ReadControlWord() == DefaultFpuControl && (ReadMxcsr() & ~0x3Fu) == DefaultMxcsr &&
           std::fetestexcept(Faults) == 0;
}

} // namespace skarvel
