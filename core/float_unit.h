#pragma once

#include <cstdint>

namespace skarvel {

// x87 control word loaded at start and after every fault: every exception
// masked (faults are found by checking each operation, never by a trap),
// 64-bit precision, round to nearest with ties to even.
inline constexpr std::uint16_t DefaultFpuControl = 0x037F;

// Clears every status flag of the x87 unit and of SSE, empties the x87
// register stack and loads DefaultFpuControl and the default MXCSR.
void ResetFloatUnit();

// True when the control words are the default ones and no exception flag
// other than inexact, underflow or denormal is raised.
bool FloatUnitIsClean();

} // namespace skarvel
