/*
 * Gathers the parts of several files into one library and lists them as CSV. PartsFilePaths puts
 * the least important folder first and the user's file last, and LoadParts reads in that order,
 * letting a later part replace an earlier one of the same kind and name. The order of the paths is
 * therefore what decides which part wins. A file with faults or unknown keys leaves a report, and
 * loading goes on with the next.
 */
#include "planner/parts/parts_library.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace skarvel::planner {
namespace {

constexpr std::string_view PartsFileName = "/skarvel/parts";

// An unset variable and an empty one both come back empty, so callers test for one case.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The XDG rule: an empty or unset variable takes its default, and a path
// that is not absolute is left out.
std::vector<std::string> DataDirectories()
{
    std::string list = Variable("XDG_DATA_DIRS");
    if (list.empty())
        list = "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    // "/a::/b" gives "/a", an empty entry that is dropped, and "/b". The last entry ends at the
    // list's length, since std::min replaces a search that found nothing; at then passes the
    // length and the loop stops.
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(':', at), list.size());
        const std::string folder = list.substr(at, end - at);
        if (!folder.empty() && folder.front() == '/')
            folders.push_back(folder);
        at = end + 1;
    }
    return folders;
}

std::string DataHome()
{
    const std::string home = Variable("XDG_DATA_HOME");
    if (!home.empty() && home.front() == '/')
        return home;
    return Variable("HOME") + "/.local/share";
}

struct FileText {
    bool exists = false;
    bool readable = false;
    std::string text;
};

// At most one byte beyond the largest file read, so that the reader refuses
// a larger one without the whole of it in memory.
FileText ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Only ENOENT counts as a missing file, which LoadParts passes over; a file that fails to open
    // for another reason is reported as unreadable.
    if (!file)
        return {errno != ENOENT, false, {}};
    FileText read{true, true, {}};
    read.text.resize(MaxPartsFileBytes + 1);
    file.read(read.text.data(), static_cast<std::streamsize>(read.text.size()));
    read.text.resize(static_cast<std::size_t>(file.gcount()));
    // A file shorter than the buffer sets the end and fail flags in the normal course, so only
    // bad() tells of a real read error.
    read.readable = !file.bad();
    return read;
}

// A field quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // A quote inside is doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace

std::string PartsCsv(const PartsLibrary& library)
{
    std::string text = "kind,name,source\r\n";
    // One pass for each kind groups the rows in the order of PartKind, while parts of one kind
    // keep their order in the library.
    for (std::size_t kind = 0; kind < PartKindCount; ++kind) {
        for (const Part& part : library.parts) {
            if (static_cast<std::size_t>(part.kind) == kind)
                text += std::string(NameOf(part.kind)) + "," + CsvField(part.name) + "," +
                        CsvField(NameOf(part.source)) + "\r\n";
        }
    }
    return text;
}

// The pointer leads into parts, so adding to that list or replacing its parts may leave it
// dangling or showing another part.
const Part* PartsLibrary::Find(PartKind kind, std::string_view name) const
{
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [&](const Part& part) { return part.kind == kind && part.name == name; });
    return found == parts.end() ? nullptr : &*found;
}

std::vector<std::string> PartsFilePaths()
{
    // XDG_DATA_DIRS lists the most important folder first: it is read last.
    std::vector<std::string> paths;
    const std::vector<std::string> folders = DataDirectories();
    // With "/a:/b" the file below /b is read first and the one below /a after it, so that /a wins.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        paths.push_back(*folder + std::string(PartsFileName));
    paths.push_back(UserPartsFilePath());
    return paths;
}

std::string UserPartsFilePath()
{
    return DataHome() + std::string(PartsFileName);
}

PartsLibrary LoadParts(std::span<const std::string> paths, const CheckOption& check)
{
    PartsLibrary library;
    for (const std::string& path : paths) {
        const FileText file = ReadFile(path);
        if (!file.exists)
            continue;
        if (!file.readable) {
            library.reports.push_back({path, true, PartsFault::None, 0, PrescriptionError::None, {}});
            continue;
        }
        // A refused file brings no parts, so what earlier files gave stays as it was.
        PartsFileRead read = ReadPartsFile(file.text, check);
        if (read.fault != PartsFault::None || !read.unknownKeys.empty())
            library.reports.push_back(
                {path, false, read.fault, read.line, read.prescriptionError, std::move(read.unknownKeys)});
        for (Part& part : read.parts) {
            const auto same =
                std::find_if(library.parts.begin(), library.parts.end(), [&](const Part& known) {
                    return known.kind == part.kind && known.name == part.name;
                });
            // A replacement takes the earlier part's place in the list, so the user's version of a
            // part stands where the installed one stood.
            if (same == library.parts.end())
                library.parts.push_back(std::move(part));
            else
                *same = std::move(part);
        }
    }
    return library;
}

} // namespace skarvel::planner
