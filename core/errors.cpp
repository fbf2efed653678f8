#include "core/errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace skarvel {

// The demangled name of the most derived class, without its namespaces.
std::string Exception::ClassName() const
{
    const char* const mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string_view name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t lastColon = name.rfind(':');
    return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

} // namespace skarvel
