#include "calculator/program/throw_address.h"

#include <dlfcn.h>

#include <cstdlib>
#include <typeinfo>

namespace skarvel {

namespace {
thread_local const void* lastThrowAddress = nullptr;
}

const void* LastThrowAddress() noexcept
{
    return lastThrowAddress;
}

} // namespace skarvel

// Every C++ throw passes through here: the thrower's address is noted, then
// the run-time's own function raises the exception.
extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*))
{
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const Throw Next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    skarvel::lastThrowAddress = __builtin_return_address(0);
    if (Next == nullptr)
        std::abort();
    Next(object, type, destroy);
    std::abort();
}
