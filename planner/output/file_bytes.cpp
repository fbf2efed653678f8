/*
 * Loads a whole file into a string through POSIX calls, up to a limit, and reports failure or
 * excess in the result with no bytes.
 */
#include "planner/output/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skarvel::planner {

FileBytes ReadFileBytes(const std::string& path, std::size_t limit)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file == -1)
        return {errno, false, {}};
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<unsigned long long>(status.st_size) > limit) {
        ::close(file);
        return {0, true, {}};
    }
    // One byte more than allowed tells a text at the limit from one beyond.
    std::string bytes(limit + 1, '\0');
    std::size_t filled = 0;
    // A pipe may deliver fewer bytes than asked for, so reading goes on until the end or a full
    // buffer.
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(file);
            return {error, false, {}};
        }
        filled += static_cast<std::size_t>(count);
    }
    ::close(file);
    if (filled > limit)
        return {0, true, {}};
    bytes.resize(filled);
    return {0, false, std::move(bytes)};
}

} // namespace skarvel::planner
