#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace skarvel::planner {

// Where the command's output goes: straight to the file descriptor, without
// a buffer of the C library's that would report a failure only at exit.
inline int WriteToStandardOutput(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The exit code when standard output cannot be written.
inline constexpr int ExitWriteFailed = 3;

} // namespace skarvel::planner
