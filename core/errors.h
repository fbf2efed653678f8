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
// its message; ClassName gives the class's own name, read from the type
// itself, for the last-resort report.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    Exception(std::string message, QuotedPart quoted) : message_(std::move(message)), quoted_(quoted) {}

    const std::string& Message() const noexcept { return message_; }
    const std::optional<QuotedPart>& Quoted() const noexcept { return quoted_; }
    const char* what() const noexcept override { return message_.c_str(); }
    std::string ClassName() const;

  private:
    std::string message_;
    std::optional<QuotedPart> quoted_;
};

// The base of the errors the float unit reports; never raised on its own.
class EExternal : public Exception {
  public:
    using Exception::Exception;
};

// The base of the floating-point errors; never raised on its own.
class EMathError : public EExternal {
  public:
    using EExternal::EExternal;
};

// Raised when a text is not a number of the kind asked for (NotValidValueMessage).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Raised to end the handling of an event silently: its report shows nothing.
class EAbort : public Exception {
  public:
    using Exception::Exception;
};

// Raised by checked arithmetic when a finite value is divided by zero.
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// Raised by checked arithmetic for an operation without a value (0/0,
// inf-inf, 0*inf, inf/inf, the root of a negative number) or on a signalling NaN.
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// Raised by checked arithmetic when finite operands give a result beyond the
// extended range, so also by the number readers for a value beyond it.
class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Completes the floating-point family; the checked arithmetic never raises it,
// since an underflow is no error there.
class EUnderflow : public EMathError {
  public:
    EUnderflow() : EMathError("Floating point underflow") {}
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
