// Random texts through the planner's number readers, and random doubles
// through its number writers: no crash; every number written, in plain
// decimal notation or with an exponent, reads back to the same double with
// either decimal mark; a number read is finite, and not zero unless its text is.
#include "fuzz/planner/require.h"
#include "planner/model/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

bool Same(const Read<double>& read, double value)
{
    return read.value && *read.value == value && std::signbit(*read.value) == std::signbit(value);
}

void CheckWritten(double value)
{
    if (!std::isfinite(value))
        return;
    std::string plain = PlainText(value);
    Require(plain.find_first_of("eE") == std::string::npos, "a plain text with an exponent");
    Require(Same(ReadNumber(plain), value), "a plain text that does not read back");
    std::replace(plain.begin(), plain.end(), '.', ',');
    Require(Same(ReadNumber(plain), value), "a plain text with a comma that does not read back");
    const std::string shortest = ShortestText(value);
    double back = 0.0;
    const auto [end, error] = std::from_chars(shortest.data(), shortest.data() + shortest.size(), back);
    Require(error == std::errc() && end == shortest.data() + shortest.size() && back == value,
            "a shortest text that does not read back");
    // Rounded texts read back to a number, and to the same double once they
    // have as many decimals as the shortest text.
    const std::size_t mark = plain.find(',');
    const int decimals = mark == std::string::npos ? 0 : static_cast<int>(plain.size() - mark - 1);
    for (const int shown : {0, 2, decimals}) {
        const Read<double> rounded = ReadNumber(PlainText(value, shown));
        Require(rounded.value.has_value(), "a rounded text that cannot be read");
        Require(shown < decimals || *rounded.value == value,
                "a text with all decimals that is not the value");
    }
}

// A digit 1 to 9 in ASCII, Arabic-Indic (D9 A1-A9) or Persian (DB B1-B9).
bool HasNonZeroDigit(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
        if ((c >= '1' && c <= '9') || (c == 0xD9 && next >= 0xA1 && next <= 0xA9) ||
            (c == 0xDB && next >= 0xB1 && next <= 0xB9))
            return true;
    }
    return false;
}

void CheckRead(const Read<double>& read, std::string_view text)
{
    if (!read.value) {
        Require(read.error != TextError::None, "a refused text without its reason");
        return;
    }
    Require(std::isfinite(*read.value), "a number read that is not finite");
    Require(*read.value != 0.0 || !HasNonZeroDigit(text), "a number that is not zero read as zero");
    CheckWritten(*read.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(ReadNumber(text), text);
    CheckRead(ReadLength(text), text);
    CheckRead(ReadFraction(text), text);
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        CheckWritten(value);
    }
    return 0;
}
