#pragma once

namespace skarvel {

// The code address that threw the exception most recently thrown on this
// thread (the return address of its throw), or null before the first throw.
// The last-resort report names it, as the address at which the error was raised.
const void* LastThrowAddress() noexcept;

} // namespace skarvel
