#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace skarvel {

// The part of a message that quotes text the user typed, in bytes of the
// message, so that a report can show it apart from the program's sentence.
struct QuotedPart {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The error classes every failure of the program is raised as. Each carries
// its message; ClassName names the class for the last-resort report.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    Exception(std::string message, QuotedPart quoted) : message_(std::move(message)), quoted_(quoted) {}

    const std::string& Message() const noexcept { return message_; }
    const std::optional<QuotedPart>& Quoted() const noexcept { return quoted_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

  private:
    std::string message_;
    std::optional<QuotedPart> quoted_;
};

#define SKARVEL_ERROR_CLASS(Name, Base)                                                                      \
    class Name : public Base {                                                                               \
      public:                                                                                                \
        using Base::Base;                                                                                    \
        const char* ClassName() const noexcept override { return #Name; }                                    \
    }

SKARVEL_ERROR_CLASS(EExternal, Exception);
SKARVEL_ERROR_CLASS(EMathError, EExternal);
SKARVEL_ERROR_CLASS(EConvertError, Exception);
SKARVEL_ERROR_CLASS(EAbort, Exception);

#undef SKARVEL_ERROR_CLASS

// The four floating-point errors always carry the same message.
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

class EUnderflow : public EMathError {
  public:
    EUnderflow() : EMathError("Floating point underflow") {}
    const char* ClassName() const noexcept override { return "EUnderflow"; }
};

// The message of a rejected number text: "'<text>' is not a valid <kind> value".
inline std::string NotValidValueMessage(std::string_view text, std::string_view kind)
{
    std::string message;
    message.reserve(text.size() + kind.size() + 24);
    message += '\'';
    message.append(text);
    message += "' is not a valid ";
    message.append(kind);
    message += " value";
    return message;
}

// The error for a rejected number text, its message quoting the text whole.
inline EConvertError RejectedTextError(std::string_view text, std::string_view kind)
{
    return EConvertError(NotValidValueMessage(text, kind), QuotedPart{1, text.size()});
}

} // namespace skarvel
