// Random texts through the parts file reader with the command's own check of
// options: no crash; a refused text names its fault and a line within the
// text and offers no part; an accepted one holds parts of distinct kind and
// name, each of which the command applies without a usage error, and,
// written out, reads back to the same parts, bit for bit; a part saved into
// it keeps the file's other parts and reads back itself.
#include "fuzz/planner/require.h"
#include "planner/command/command_line.h"
#include "planner/parts/parts_file.h"
#include "planner/parts/parts_file_with_part.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

// Sizes are compared first, so memcmp cannot read past the shorter vector. Being bytewise, it
// tells 0.0 from -0.0 and finds a NaN equal to itself, where == on doubles would do neither.
bool SameSurfaces(const std::vector<Surface>& first, const std::vector<Surface>& second)
{
    // An empty vector may hand out a null data(), which memcmp must not be given even for zero
    // bytes.
    return first.size() == second.size() &&
           (first.empty() || std::memcmp(first.data(), second.data(), first.size() * sizeof(Surface)) == 0);
}

bool SameValues(const std::vector<PartValue>& first, const std::vector<PartValue>& second)
{
    // The form with both end iterators gives false for lists of different length. Order counts,
    // and only option and value are compared.
    return std::equal(
        first.begin(), first.end(), second.begin(), second.end(),
        [](const PartValue& a, const PartValue& b) { return a.option == b.option && a.value == b.value; });
}

// Expects the parts of a text that was read without a fault. Each is checked alone, against the
// earlier ones and through the command line, then all are written as one text and read again.
void CheckAccepted(const std::vector<Part>& parts)
{
    PartsLibrary library;
    library.parts = parts;
    std::string written;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        Require(!part.name.empty(), "a part without a name");
        Require(part.lens.has_value() == !part.surfaces.empty(),
                "surfaces without their lens, or the other way");
        // Comparing with earlier parts only meets each pair once: for three parts (1,0), (2,0),
        // (2,1). One name may serve two kinds.
        for (std::size_t j = 0; j < i; ++j)
            Require(parts[j].kind != part.kind || parts[j].name != part.name,
                    "two parts of one kind and name");
        // Kept in a named string because the arguments are views; a view of a temporary would
        // dangle by the time ParseCommandLine reads it.
        const std::string option = "--" + std::string(NameOf(part.kind));
        const std::vector<std::string_view> arguments = {option, part.name};
        const ParsedCommandLine parsed = ParseCommandLine(arguments, library);
        Require(parsed.request.has_value(), "an accepted part that the command refuses");
        written += PartText(part);
    }
    const PartsFileRead again = ReadPartsFile(written, CheckPartOption);
    Require(again.fault == PartsFault::None, "written parts that are refused");
    // Must come before the loop below, which indexes again.parts with the positions of parts.
    Require(again.parts.size() == parts.size(), "written parts that read back fewer or more");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& before = parts[i];
        const Part& after = again.parts[i];
        Require(after.kind == before.kind && after.name == before.name && after.source == before.source,
                "a written part that reads back another kind, name or source");
        Require(SameValues(after.values, before.values), "a written part that reads back other values");
        Require(SameSurfaces(after.surfaces, before.surfaces),
                "a written part that reads back other surfaces");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PartsFileRead read = ReadPartsFile(text, CheckPartOption);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Checked before the fault, so it holds for refused texts too.
    for (const UnknownKey& key : read.unknownKeys)
        Require(key.line >= 1 && key.line <= lines, "an unknown key on a line beyond the text");
    if (read.fault != PartsFault::None) {
        Require(read.parts.empty(), "a refused text that offers parts");
        Require(read.line <= lines, "a fault on a line beyond the text");
        return 0;
    }
    CheckAccepted(read.parts);

    Part saved;
    saved.kind = PartKind::Panel;
    saved.name = "saved";
    saved.source = PartSource::Assumed;
    saved.values.push_back({"panel-diagonal", "30cm", 0});
    // Works from the original text, not from the parts read; only a text accepted above gets this
    // far.
    const PartsFileWithPart with = WithPart(text, saved, CheckPartOption);
    Require(with.text.has_value(), "a part that a file that reads cannot take");
    const PartsFileRead again = ReadPartsFile(*with.text, CheckPartOption);
    Require(again.fault == PartsFault::None, "a file with a saved part that does not read");
    // Looked up in the first read, since it decides the count expected after saving: three parts
    // stay three when a panel named "saved" is among them, and become four otherwise.
    const bool replaced = std::any_of(read.parts.begin(), read.parts.end(), [](const Part& part) {
        return part.kind == PartKind::Panel && part.name == "saved";
    });
    Require(again.parts.size() == read.parts.size() + (replaced ? 0 : 1),
            "a saved part that loses or adds parts");
    Require(std::any_of(again.parts.begin(), again.parts.end(),
                        [](const Part& part) { return part.name == "saved" && part.values.size() == 1; }),
            "a saved part that does not read back");
    return 0;
}
