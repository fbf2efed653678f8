#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace skarvel::planner {

// Collects output and hands it on in large pieces, so that a long sweep is
// streamed without a write for every number. A writer returns 0 once its
// piece is written, or the error number that stopped it; after the first
// failure nothing more is handed on, and the writers of output stop early.
class OutputBuffer {
  public:
    // A writer into memory cannot fail and may return nothing.
    template <typename Write> explicit OutputBuffer(Write write)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Write&, std::string_view>>)
            write_ = [write = std::move(write)](std::string_view text) mutable {
                write(text);
                return 0;
            };
        else
            write_ = std::move(write);
        text_.reserve(FlushSize + 4096);
    }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { Flush(); }

    std::string& Text() { return text_; }
    // Hands the text on once enough has gathered; false once a write failed.
    bool Pass()
    {
        if (text_.size() >= FlushSize)
            Flush();
        return error_ == 0;
    }
    // Hands on what is left; false once a write failed.
    bool Flush()
    {
        if (!text_.empty() && error_ == 0)
            error_ = write_(text_);
        text_.clear();
        return error_ == 0;
    }
    // The error number of the failed write, 0 while every write succeeded.
    int Error() const { return error_; }

  private:
    static constexpr std::size_t FlushSize = 1 << 16;
    std::function<int(std::string_view)> write_;
    std::string text_;
    int error_ = 0;
};

} // namespace skarvel::planner
