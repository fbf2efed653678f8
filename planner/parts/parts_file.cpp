/*
 * Turns the text of a parts file into parts or into the first fault met, and writes a part back as
 * such text. ReadPartsFile cuts the text into lines and feeds them in order to a PartsReader,
 * which holds at most one open part. A new kind line or Finish closes that part, and only closing
 * checks it as a whole and adds it to the list, so Finish has to follow the last line or the last
 * part is lost.
 */
#include "planner/parts/parts_file.h"

#include "planner/model/prescription_text.h"

#include <algorithm>
#include <optional>

namespace skarvel::planner {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view NameKey = "name";
constexpr std::string_view SourceKey = "source";
constexpr std::string_view SurfaceKey = "surface";

// The carriage return counts as blank, so a file with CRLF line ends reads the same: the "\r" left
// before each line feed is trimmed away.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsControl(char c)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20;
    // the cast keeps letters beyond ASCII out of the control characters.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && !IsBlank(c)) || byte == 0x7F;
}

// The result is a view into the caller's text, so it lives no longer than that text. Text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The position found becomes the enum value, so the names must stand in the order of the
// enumerators: a match at index 1 gives the enumerator of value 1. The comparison is exact, upper
// and lower case included.
template <typename Enum, std::size_t Count>
std::optional<Enum> Lookup(const std::array<std::string_view, Count>& names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

// The fault that refuses the file; the reader stops at the first.
struct Fault {
    PartsFault fault = PartsFault::None;
    std::size_t line = 0;
    PrescriptionError prescriptionError = PrescriptionError::None;
};

// The part being read, with what its lines said so far.
struct OpenPart {
    Part part;
    bool named = false;
    bool sourced = false;
    std::string surfacesText;
    std::vector<std::size_t> surfaceLines;
};

class PartsReader {
  public:
    explicit PartsReader(const CheckOption& check) : check_(check) {}

    // Takes one line without its line feed. Lines must come in file order, since a key belongs to
    // the part opened last, and after a fault no more may be fed.
    std::optional<Fault> Line(std::string_view line, std::size_t number)
    {
        // Tested on the raw line before comments are skipped, so a control character inside a
        // comment refuses the file too.
        if (std::any_of(line.begin(), line.end(), IsControl))
            return Fault{PartsFault::NotText, number};
        line = Trimmed(line);
        if (line.empty() || line.front() == '#')
            return std::nullopt;
        if (line.front() == '[') {
            if (line.back() != ']')
                return Fault{PartsFault::NotUnderstood, number};
            // A lone "[" has failed the test for "]" already, so the line holds at least two
            // characters here and the length cannot wrap. "[]" gives an empty name and so an
            // unknown kind.
            const auto kind = Lookup<PartKind>(PartKindNames, Trimmed(line.substr(1, line.size() - 2)));
            if (!kind)
                return Fault{PartsFault::UnknownKind, number};
            // The earlier part is closed only once the new kind is known. Its fault carries a line
            // of that earlier part, so the line reported may lie before the one being read.
            if (auto fault = Close())
                return fault;
            open_ = OpenPart{};
            open_->part.kind = *kind;
            open_->part.line = number;
            return std::nullopt;
        }
        // The first "=" splits the line, so a value may hold more of them: "name = a=b" gives the
        // value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)).empty())
            return Fault{PartsFault::NotUnderstood, number};
        // Comes after the test of the form, so a stray word before the first kind line is reported
        // as not understood rather than as outside a part.
        if (!open_)
            return Fault{PartsFault::OutsidePart, number};
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (value.empty())
            return Fault{PartsFault::EmptyValue, number};
        return KeyValue(key, value, number);
    }

    // Ends the last part; the parts read, or the fault.
    std::optional<Fault> Finish() { return Close(); }

    std::vector<Part> parts;
    std::vector<UnknownKey> unknownKeys;

  private:
    // Needs an open part and trimmed, non-empty key and value, all of which Line has made sure of.
    std::optional<Fault> KeyValue(std::string_view key, std::string_view value, std::size_t number)
    {
        Part& part = open_->part;
        if (key == NameKey) {
            if (open_->named)
                return Fault{PartsFault::RepeatedKey, number};
            open_->named = true;
            part.name = value;
            return std::nullopt;
        }
        if (key == SourceKey) {
            if (open_->sourced)
                return Fault{PartsFault::RepeatedKey, number};
            const auto source = Lookup<PartSource>(PartSourceNames, value);
            if (!source)
                return Fault{PartsFault::UnknownSource, number};
            open_->sourced = true;
            part.source = *source;
            return std::nullopt;
        }
        if (key == SurfaceKey) {
            if (part.kind != PartKind::Lens)
                return Fault{PartsFault::SurfaceNotOfLens, number};
            // One line of text goes in per surface and its file line into surfaceLines, so the two
            // stay in step; Close relies on that to find the line of a fault.
            open_->surfacesText.append(value).push_back('\n');
            open_->surfaceLines.push_back(number);
            return std::nullopt;
        }
        // The file's own keys have returned by now, so the command is asked about its options
        // only.
        switch (check_(key, value)) {
        case OptionCheck::Known:
            break;
        case OptionCheck::Unknown:
            // Unknown keys are not tested for repeats: the same one on two lines is reported
            // twice.
            unknownKeys.push_back({number, std::string(key)});
            return std::nullopt;
        case OptionCheck::BadValue:
            return Fault{PartsFault::BadValue, number};
        }
        if (std::any_of(part.values.begin(), part.values.end(),
                        [&](const PartValue& known) { return known.option == key; }))
            return Fault{PartsFault::RepeatedKey, number};
        part.values.push_back({std::string(key), std::string(value), number});
        return std::nullopt;
    }

    // Does nothing without an open part, which is the case at the first kind line and in a file of
    // comments alone.
    std::optional<Fault> Close()
    {
        if (!open_)
            return std::nullopt;
        // The part is moved out and open_ emptied before the checks, so no part stays open
        // whichever way this returns.
        OpenPart open = std::move(*open_);
        open_.reset();
        Part& part = open.part;
        if (!open.named)
            return Fault{PartsFault::MissingName, part.line};
        if (!open.sourced)
            return Fault{PartsFault::MissingSource, part.line};
        if (!open.surfaceLines.empty()) {
            PrescriptionRead read = ReadPrescription(open.surfacesText);
            if (!read.prescription) {
                // The prescription's line n is the part's n-th surface.
                const std::size_t line = read.fault.line == 0 || read.fault.line > open.surfaceLines.size()
                                             ? part.line
                                             : open.surfaceLines[read.fault.line - 1];
                return Fault{PartsFault::BadPrescription, line, read.fault.error};
            }
            part.surfaces = std::move(read.prescription->surfaces);
            part.lens = read.prescription->lens;
        }
        // Kind and name together must be unique, so a lens and a lamp may share a name.
        if (std::any_of(parts.begin(), parts.end(), [&](const Part& known) {
                return known.kind == part.kind && known.name == part.name;
            }))
            return Fault{PartsFault::RepeatedName, part.line};
        parts.push_back(std::move(part));
        return std::nullopt;
    }

    // Held by reference: the caller's function must outlive the reader.
    const CheckOption& check_;
    std::optional<OpenPart> open_;
};

} // namespace

PartsFileRead ReadPartsFile(std::string_view text, const CheckOption& check)
{
    PartsFileRead read;
    // A text of exactly MaxPartsFileBytes is still read. The line stays 0, as the fault belongs to
    // the whole file.
    if (text.size() > MaxPartsFileBytes) {
        read.fault = PartsFault::TooLarge;
        return read;
    }
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    PartsReader reader(check);
    std::optional<Fault> fault;
    std::size_t number = 0;
    while (!fault) {
        ++number;
        const std::size_t end = text.find('\n');
        fault = reader.Line(text.substr(0, end), number);
        // The last line has no line feed after it. Without leaving here, end + 1 would wrap to 0,
        // remove nothing and read the same line for ever.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    if (!fault)
        fault = reader.Finish();
    // Handed over even when a fault follows, so keys met before it are still reported; the parts
    // go over only without one.
    read.unknownKeys = std::move(reader.unknownKeys);
    if (fault) {
        read.fault = fault->fault;
        read.line = fault->line;
        read.prescriptionError = fault->prescriptionError;
        return read;
    }
    read.parts = std::move(reader.parts);
    return read;
}

std::string PartText(const Part& part)
{
    std::string text = "[" + std::string(NameOf(part.kind)) + "]\n";
    text += "name = " + part.name + "\n";
    text += "source = " + std::string(NameOf(part.source)) + "\n";
    for (const PartValue& value : part.values)
        text += value.option + " = " + value.value + "\n";
    const std::string surfaces = PrescriptionText(part.surfaces);
    // Turns each line of the prescription into a "surface" line. This needs a line feed after
    // every line, the last included, as a missing one would send the search back to the start.
    for (std::size_t at = 0; at < surfaces.size();) {
        const std::size_t end = surfaces.find('\n', at);
        text += "surface = " + surfaces.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return text + "\n";
}

} // namespace skarvel::planner
