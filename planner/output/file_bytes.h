#pragma once

#include <cstddef>
#include <string>

// A file read whole once: a prescription, a saved plan. A file
// larger than the limit is refused by its size before it is read, and a
// stream without one (a pipe, a device) after its first limit + 1 bytes.
namespace skarvel::planner {

struct FileBytes {
    // errno when the file cannot be opened or read; 0 otherwise.
    int error = 0;
    bool tooLarge = false;
    std::string bytes;
};

FileBytes ReadFileBytes(const std::string& path, std::size_t limit);

} // namespace skarvel::planner
