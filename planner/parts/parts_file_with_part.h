#pragma once

#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A parts file with one part saved into it: the file's other parts, comments
// and lines stay as they are, and a part of the same kind and name gives
// its place to the new one, which is added at the end.
namespace skarvel::planner {

struct PartsFileWithPart {
    // The new file's text; none when the file or the part is at fault.
    std::optional<std::string> text;
    // What is at fault: the file as it was, or, for a part that would not
    // read back, the new file. The line counts from 1.
    PartsFault fault = PartsFault::None;
    std::size_t line = 0;
    // Whether the fault is the part's (one that would damage the file) and
    // not the old file's.
    bool partAtFault = false;
};

// The text of a file that is empty or absent is empty. The part must read
// back from the new text as it is, or the file is not changed.
PartsFileWithPart WithPart(std::string_view text, const Part& part, const CheckOption& check);

} // namespace skarvel::planner
