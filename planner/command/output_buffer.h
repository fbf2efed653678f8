#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace skarvel::planner {

// Collects output and hands it on in large pieces, so that a long sweep is
// streamed without a write for every number.
class OutputBuffer {
  public:
    explicit OutputBuffer(std::function<void(std::string_view)> write) : write_(std::move(write))
    {
        text_.reserve(FlushSize + 4096);
    }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { Flush(); }

    std::string& Text() { return text_; }
    // Hands the text on once enough has gathered.
    void Pass()
    {
        if (text_.size() >= FlushSize)
            Flush();
    }
    void Flush()
    {
        if (!text_.empty())
            write_(text_);
        text_.clear();
    }

  private:
    static constexpr std::size_t FlushSize = 1 << 16;
    std::function<void(std::string_view)> write_;
    std::string text_;
};

// Where the command's output goes.
inline void WriteToStandardOutput(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace skarvel::planner
