#pragma once

#include <cstdio>
#include <cstdlib>

namespace skarvel::fuzz {

// Stops the run with a message when a property does not hold; libFuzzer
// keeps the input that caused it.
inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "\nproperty violated: %s\n", what);
        std::abort();
    }
}

} // namespace skarvel::fuzz
