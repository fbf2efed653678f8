#include "planner/model/prescription_text.h"

#include "planner/model/value_text.h"

#include <array>
#include <cmath>
#include <utility>

namespace skarvel::planner {
namespace {

constexpr std::string_view FlatWord = "flat";
// The byte order mark some editors put in front of a UTF-8 text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t MaxNumbers = 3;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Control characters have no place in a text of numbers and comments; tab and
// carriage return count as blanks, the line feed ends the line.
bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && !IsBlank(c)) || byte == 0x7F;
}

bool IsFlat(std::string_view word)
{
    if (word.size() != FlatWord.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (c != FlatWord[i])
            return false;
    }
    return true;
}

// The numbers of one line before its comment: up to three words, each read.
struct LineNumbers {
    std::array<double, MaxNumbers> values{};
    std::size_t count = 0;
    PrescriptionError error = PrescriptionError::None;
};

LineNumbers ReadLine(std::string_view line)
{
    LineNumbers numbers;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            return numbers;
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        const std::string_view word = line.substr(at, end - at);
        at = end;
        if (numbers.count == MaxNumbers) {
            numbers.error = PrescriptionError::TooManyNumbers;
            return numbers;
        }
        if (numbers.count == 0 && IsFlat(word)) {
            numbers.values[numbers.count++] = 0.0;
            continue;
        }
        const Read<double> read = ReadNumber(word);
        if (!read.value) {
            numbers.error = PrescriptionError::UnreadableNumber;
            return numbers;
        }
        numbers.values[numbers.count++] = *read.value;
    }
}

// A surface from its numbers: all three, or on the last line the radius with
// the index (its thickness left out) or the radius alone. "radius 0" there is
// the radius with its thickness 0 and the index left out, since no index is 0.
Surface SurfaceOf(const LineNumbers& numbers)
{
    switch (numbers.count) {
    case 1:
        return {numbers.values[0], 0.0, 1.0};
    case 2:
        return {numbers.values[0], 0.0, numbers.values[1] == 0.0 ? 1.0 : numbers.values[1]};
    default:
        return {numbers.values[0], numbers.values[1], numbers.values[2]};
    }
}

PrescriptionRead Refused(PrescriptionError error, std::size_t line)
{
    return {std::nullopt, {error, line}};
}

} // namespace

PrescriptionRead ReadPrescription(std::string_view text)
{
    if (text.size() > MaxPrescriptionBytes)
        return Refused(PrescriptionError::TooLarge, 0);
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<Surface> surfaces;
    std::vector<std::size_t> lines;
    std::size_t lastCount = MaxNumbers;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        for (const char c : line)
            if (IsControl(c))
                return Refused(PrescriptionError::NotText, lineNumber);
        line = line.substr(0, line.find('#'));
        const LineNumbers numbers = ReadLine(line);
        if (numbers.error != PrescriptionError::None)
            return Refused(numbers.error, lineNumber);
        if (numbers.count == 0)
            continue;
        // A line with a surface after it is not the last: it needs all three.
        if (lastCount < MaxNumbers)
            return Refused(PrescriptionError::MissingNumbers, lines.back());
        if (surfaces.size() == MaxSurfaceCount)
            return Refused(PrescriptionError::TooManySurfaces, lineNumber);
        surfaces.push_back(SurfaceOf(numbers));
        lines.push_back(lineNumber);
        lastCount = numbers.count;
    }
    const TracedLens traced = TraceSurfaces(surfaces);
    if (!traced.lens)
        return Refused(traced.error, traced.surface == 0 ? 0 : lines[traced.surface - 1]);
    return {Prescription{std::move(surfaces), *traced.lens}, {}};
}

std::string PrescriptionText(std::span<const Surface> surfaces)
{
    std::string text;
    for (const Surface& surface : surfaces) {
        if (surface.radius == 0.0 && !std::signbit(surface.radius))
            text += FlatWord;
        else
            text += PlainText(surface.radius);
        text += ' ';
        text += PlainText(surface.thickness);
        text += ' ';
        text += PlainText(surface.index);
        text += '\n';
    }
    return text;
}

} // namespace skarvel::planner
