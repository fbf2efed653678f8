/*
 * Saves the variable's present value, installs the new one and restores the saved state on
 * destruction, so nested scopes unwind in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace skarvel::test {

// Sets one environment variable (or removes it) for one scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(saved_ ? saved_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void Set(const char* value) const
    {
        if (value != nullptr)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object.
    const char* name_;
    // Empty means the variable was unset, so the destructor removes it again.
    std::optional<std::string> saved_;
};

} // namespace skarvel::test
