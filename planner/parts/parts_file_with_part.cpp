/*
 * Saves a part into the text of a parts file by cutting out the part of the same kind and name,
 * appending the new one, and reading the result back. The text is returned only if that second
 * reading finds the part with the same source and values; otherwise the caller gets a fault and no
 * text.
 */
#include "planner/parts/parts_file_with_part.h"

#include <algorithm>

namespace skarvel::planner {
namespace {

// The lines from the part's heading to the line before the next part's.
std::string WithoutPart(std::string_view text, const PartsFileRead& read, const Part& part)
{
    const auto same = std::find_if(read.parts.begin(), read.parts.end(), [&](const Part& other) {
        return other.kind == part.kind && other.name == part.name;
    });
    if (same == read.parts.end())
        return std::string(text);
    std::size_t next = 0;
    for (const Part& other : read.parts)
        if (other.line > same->line && (next == 0 || other.line < next))
            next = other.line;
    std::string kept;
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++line) {
        // A last line without a line feed ends at the text's end; it gains one when kept.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (line < same->line || (next != 0 && line >= next))
            kept.append(text.substr(at, end - at)).append("\n");
        at = end + 1;
    }
    return kept;
}

bool SameValues(const Part& one, const Part& other)
{
    // Differing counts compare unequal, and order matters. Line numbers are ignored, since they
    // change with the part's place in the file.
    return std::equal(
        one.values.begin(), one.values.end(), other.values.begin(), other.values.end(),
        [](const PartValue& a, const PartValue& b) { return a.option == b.option && a.value == b.value; });
}

} // namespace

PartsFileWithPart WithPart(std::string_view oldText, const Part& part, const CheckOption& check)
{
    std::string text(oldText);
    if (!text.empty()) {
        // The old text must read without fault first, because the cut relies on the heading lines
        // this reading gives.
        const PartsFileRead read = ReadPartsFile(text, check);
        if (read.fault != PartsFault::None)
            return {std::nullopt, read.fault, read.line, false};
        text = WithoutPart(text, read, part);
    }
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    if (!text.empty())
        text += '\n';
    text += PartText(part);
    // A name or value that the file would take otherwise than meant (a line
    // break, a name the reader trims) damages it: the part is refused.
    const PartsFileRead read = ReadPartsFile(text, check);
    if (read.fault != PartsFault::None)
        return {std::nullopt, read.fault, read.line, true};
    const auto saved = std::find_if(read.parts.begin(), read.parts.end(), [&](const Part& other) {
        return other.kind == part.kind && other.name == part.name && other.source == part.source;
    });
    if (saved == read.parts.end() || !SameValues(*saved, part))
        return {std::nullopt, PartsFault::NotUnderstood, 0, true};
    return {std::move(text), PartsFault::None, 0, false};
}

} // namespace skarvel::planner
