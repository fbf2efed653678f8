// ParseDecimal and ReadDecimal over any bytes. The syntax alone fixes the
// error position; the digits read fix the value of an unreadable text, and
// the accumulator scaled by the power-of-ten rule that of a readable one.
#include "core/extended_format.h"
#include "core/number_text.h"
#include "core/power_of_ten.h"
#include "fuzz/fuzz_checks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

// Compares directly instead of calling isdigit, so bytes that are negative as char are fine and
// the locale has no say.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What the reading rules say about a text, worked out independently.
struct Reading {
    // Counts from 1: the first character that does not fit, or the length plus 1 when the text
    // ends too early; 0 means read whole.
    std::size_t errorPosition = 0;
    bool negative = false;
    Extended accumulator = 0; // M where reading stopped
    bool accumulatorOverflowed = false;
    std::int64_t fractionDigits = 0;
    bool exponentNegative = false;
    // Points into the text given to Read, so that text must outlive the Reading.
    std::string_view exponentDigits;
};

// Goes through the text once: blanks, sign, digits, fraction, exponent. "12.5e3" gives accumulator
// 125, one fraction digit and exponent digits "3"; "12x" stops with accumulator 12 and error
// position 3.
Reading Read(std::string_view text)
{
    Reading r;
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto take = [&] {
        // Multiplying and adding are separate steps, each rounded, because the result is later
        // compared bit for bit; another order or grouping could round long digit strings
        // differently.
        r.accumulator = r.accumulator * 10;
        r.accumulator = r.accumulator + (text[i] - '0');
        r.accumulatorOverflowed = r.accumulatorOverflowed || std::isinf(r.accumulator);
        ++i;
    };
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        r.negative = text[i++] == '-';
    // Nothing after the blanks and sign is an error just past the end: an empty text gives 1, " -"
    // gives 3.
    if (i == n) {
        r.errorPosition = n + 1;
        return r;
    }
    while (i < n && IsDigit(text[i]))
        take();
    // No digit is required on either side of the point, so "." alone reads whole as zero.
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && IsDigit(text[i]); ++r.fractionDigits)
            take();
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            r.exponentNegative = text[i++] == '-';
        // "1e" gives 3 and "1e+" gives 4; the accumulator keeps the digits read before the
        // exponent.
        if (i == n) {
            r.errorPosition = n + 1;
            return r;
        }
        const std::size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        r.exponentDigits = text.substr(start, i - start);
        if (r.exponentDigits.empty()) {
            r.errorPosition = i + 1;
            return r;
        }
    }
    r.errorPosition = i < n ? i + 1 : 0;
    return r;
}

// The exponent when it has at most nine significant digits.
bool SmallExponent(const Reading& r, std::int64_t& exponent)
{
    // Leading zeros do not count towards the limit, so "0000000012" is still 12; no digits at all
    // give exponent 0.
    std::string_view digits = r.exponentDigits;
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 9)
        return false;
    exponent = 0;
    for (const char c : digits)
        exponent = exponent * 10 + (c - '0');
    if (r.exponentNegative)
        exponent = -exponent;
    return true;
}

// The value of a readable text, or the error it must raise; nullopt when
// the exponent is too long for the rules to say.
std::optional<Outcome<Extended>> ExpectedReadable(const Reading& r)
{
    std::int64_t exponent = 0;
    if (!SmallExponent(r, exponent))
        return std::nullopt;
    // Each fraction digit made the accumulator ten times too large: "12.5e3" has scale 3 - 1 = 2,
    // and 125 × 10^2 is 12500.
    const std::int64_t scale = exponent - r.fractionDigits;
    Outcome<Extended> expected{r.accumulator, {}};
    // Run turns an EOverflow from scaling into an expected outcome; with scale 0, as in "1.5e1",
    // the accumulator 15 is the value as it stands.
    if (scale != 0)
        expected = Run([&] { return "ScaleByPowerOfTen(" + std::to_string(scale) + ")"; },
                       [&] { return ScaleByPowerOfTen(r.accumulator, scale); });
    // The sign comes last, after scaling, so "-0" is expected as minus zero.
    if (expected.Ok() && r.negative)
        *expected.value = -*expected.value;
    return expected;
}

std::string Shown(const Outcome<ParsedDecimal>& outcome)
{
    if (!outcome.Ok())
        return Describe(outcome.error);
    char buffer[64];
    // Hexadecimal floating point shows the value exactly, where a rounded decimal could make two
    // different results look alike.
    std::snprintf(buffer, sizeof buffer, "%La at %zu", outcome.value->value, outcome.value->errorPosition);
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view carries its own length: the input has no terminator and may contain zero bytes.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed =
        Run([&] { return "ParseDecimal(" + Quote(text) + ")"; }, [&] { return ParseDecimal(text); });
    const Reading reading = Read(text);
    const auto context = [&] { return "ParseDecimal(" + Quote(text) + ") gave " + Shown(parsed); };

    // Overflow is tested before the error position because digits are taken before the place where
    // reading stops, so a text with both faults must raise.
    if (reading.accumulatorOverflowed) {
        Require(parsed.Raises("EOverflow", OverflowMessage),
                [&] { return context() + ", expected EOverflow from the digits"; });
    } else if (reading.errorPosition != 0) {
        // The accumulator is compared without its sign: "-12x" must give 12, not -12, with error
        // position 4.
        Require(parsed.Ok() && parsed.value->errorPosition == reading.errorPosition &&
                    SameBits(parsed.value->value, reading.accumulator),
                [&] {
                    return context() + ", expected the unscaled digits read, error position " +
                           std::to_string(reading.errorPosition);
                });
    } else if (const auto expected = ExpectedReadable(reading)) {
        if (expected->Ok())
            Require(parsed.Ok() && parsed.value->errorPosition == 0 &&
                        SameBits(parsed.value->value, *expected->value),
                    [&] { return context() + ", expected the scaled value with error position 0"; });
        else
            Require(parsed.Raises("EOverflow", OverflowMessage),
                    [&] { return context() + ", expected EOverflow from scaling"; });
    } else {
        // An exponent beyond 32 bits: any value with the text's sign, or overflow.
        Require(parsed.Raises("EOverflow", OverflowMessage) ||
                    (parsed.Ok() && parsed.value->errorPosition == 0 && !std::isnan(parsed.value->value) &&
                     std::signbit(parsed.value->value) == reading.negative),
                [&] { return context() + ", expected a value with the text's sign or EOverflow"; });
    }

    const auto read =
        Run([&] { return "ReadDecimal(" + Quote(text) + ")"; }, [&] { return ReadDecimal(text); });
    // A ParseDecimal failure that got this far is EOverflow; comparing errors also rejects a
    // ReadDecimal that returned a value, since its error is empty.
    if (!parsed.Ok())
        Require(read.error == parsed.error,
                [&] { return "ReadDecimal(" + Quote(text) + ") must raise as ParseDecimal does"; });
    else if (parsed.value->errorPosition != 0)
        Require(read.Raises("EConvertError", NotAFloatMessage(text)), [&] {
            return "ReadDecimal(" + Quote(text) + ") must raise EConvertError for an unreadable text";
        });
    else
        Require(read.Ok() && SameBits(*read.value, parsed.value->value),
                [&] { return "ReadDecimal(" + Quote(text) + ") must give ParseDecimal's value"; });
    return 0;
}
