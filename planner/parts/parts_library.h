#pragma once

#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The parts the programs offer: the installed file first, then the user's,
// whose parts of the same kind and name take the place of the installed
// ones. Both are found the XDG way: skarvel/parts below each folder of
// XDG_DATA_DIRS (default /usr/local/share:/usr/share) and below
// XDG_DATA_HOME (default ~/.local/share).
namespace skarvel::planner {

// A file that could not be read whole, or that names keys the command does
// not know.
struct PartsFileReport {
    std::string path;
    // The file exists but cannot be opened or read.
    bool unreadable = false;
    PartsFault fault = PartsFault::None;
    std::size_t line = 0;
    PrescriptionError prescriptionError = PrescriptionError::None;
    std::vector<UnknownKey> unknownKeys;
};

struct PartsLibrary {
    std::vector<Part> parts;
    std::vector<PartsFileReport> reports;

    // The part of this kind and name; null when there is none.
    const Part* Find(PartKind kind, std::string_view name) const;
};

// Every part by kind as CSV (RFC 4180, CRLF line ends): a header row, then
// kind, name and source of each part, for scripts and the bash completion.
std::string PartsCsv(const PartsLibrary& library);

// The parts files in the order they are read, the user's last; the files
// need not exist.
std::vector<std::string> PartsFilePaths();

// The user's own parts file, where new parts are saved.
std::string UserPartsFilePath();

// Reads the files in order, a missing one silently; a later part of the same
// kind and name takes the place of the earlier one.
PartsLibrary LoadParts(std::span<const std::string> paths, const CheckOption& check);

} // namespace skarvel::planner
