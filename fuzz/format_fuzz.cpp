// FormatFixed2 and FormatGeneral over raw extended bit patterns: ten bytes
// of value (NaNs, infinities, denormals, pseudo-denormals and unsupported
// encodings included), then one byte whose low bit picks the decimal mark.
#include "core/extended_format.h"
#include "core/number_text.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/text_grammar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

std::string Shown(Extended x)
{
    char buffer[96];
    const ExtendedBits bits = ExtendedBits::Of(x);
    std::snprintf(buffer, sizeof buffer, "%La (bits %04x:%016llx)", x, bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return buffer;
}

std::string ShownText(const Outcome<std::string>& outcome)
{
    return outcome.Ok() ? Quote(*outcome.value) : Describe(outcome.error);
}

// Reads a written number back with the C library, independently of ours.
Extended ReadBack(std::string text)
{
    return std::strtold(text.c_str(), nullptr);
}

void CheckFixedValue(Extended x, const std::string& text)
{
    const Extended magnitude = std::fabs(x);
    const auto context = [&] { return "FormatFixed2(" + Shown(x) + ") gave " + Quote(text); };
    if (magnitude >= std::ldexp(1.0L, 120)) {
        Require(ClassifyFixed2(text) == Fixed2Form::Exponent && (text[0] == '-') == std::signbit(x),
                [&] { return context() + ", expected the exponent form with the value's sign"; });
        const Extended shown = (text[1] - '0') + (text[3] - '0') / 10.0L;
        const Extended ratio = magnitude / std::pow(10.0L, std::atoi(text.c_str() + 6));
        // Two digits rounded at the third of the 18-digit string: when that
        // string has a leading carry digit, the second digit shown is cut.
        Require(ratio - shown >= -0.05L - 1e-12L && ratio - shown < 0.1L + 1e-12L,
                [&] { return context() + ", which is not the value to two digits"; });
        return;
    }
    Require(ClassifyFixed2(text) == Fixed2Form::Fixed && (text[0] == '-') == std::signbit(x),
            [&] { return context() + ", expected two decimals with the value's sign"; });
    // Rounded to 17 places or to 18 digits first, then half away at the second decimal.
    const Extended error = std::fabs(ReadBack(text) - x);
    Require(error <= 0.005L + 1e-17L + magnitude * 2e-17L,
            [&] { return context() + ", which is not the value to two decimals"; });
    if (magnitude < 1e15L) {
        const auto reread =
            Run([&] { return "ParseDecimal(" + Quote(text) + ")"; }, [&] { return ParseDecimal(text); });
        Require(reread.Ok() && reread.value->errorPosition == 0,
                [&] { return context() + ", which ParseDecimal cannot read whole"; });
        const auto again = Run([&] { return "FormatFixed2(" + Shown(reread.value->value) + ")"; },
                               [&] { return FormatFixed2(reread.value->value); });
        Require(again.Ok() && *again.value == text,
                [&] { return context() + ", but its value read back formats to " + ShownText(again); });
    }
}

void CheckFixed2(Extended x, ExtendedClass encoding)
{
    const auto fixed = Run([&] { return "FormatFixed2(" + Shown(x) + ")"; }, [&] { return FormatFixed2(x); });
    const auto context = [&] { return "FormatFixed2(" + Shown(x) + ") gave " + ShownText(fixed); };
    Require(fixed.Ok(), [&] { return context() + ", expected a text"; });
    const std::string& text = *fixed.value;
    // Every NaN and every encoding the float unit refuses is written alike.
    if (IsNanEncoding(x)) {
        Require(text == "Nan", [&] { return context() + ", expected Nan"; });
        return;
    }
    const bool negative = std::signbit(x);
    switch (encoding) {
    case ExtendedClass::Infinity:
        Require(text == (negative ? "-Inf" : "+Inf"), [&] { return context() + ", expected a signed Inf"; });
        break;
    case ExtendedClass::Zero:
    case ExtendedClass::Denormal:
    case ExtendedClass::PseudoDenormal:
        Require(text == (negative ? "-0.00" : "0.00"), [&] { return context() + ", expected 0.00 signed"; });
        break;
    case ExtendedClass::Normal:
        CheckFixedValue(x, text);
        break;
    default: // written like a NaN, checked above
        break;
    }
}

void CheckGeneral(Extended x, ExtendedClass encoding, char mark)
{
    const auto general =
        Run([&] { return "FormatGeneral(" + Shown(x) + ")"; }, [&] { return FormatGeneral(x, mark); });
    const auto context = [&] {
        return "FormatGeneral(" + Shown(x) + ", '" + mark + "') gave " + ShownText(general);
    };
    Require(general.Ok(), [&] { return context() + ", expected a text"; });
    const std::string& text = *general.value;
    if (IsNanEncoding(x)) {
        Require(text == "NAN", [&] { return context() + ", expected NAN"; });
        return;
    }
    const bool negative = std::signbit(x);
    switch (encoding) {
    case ExtendedClass::Infinity:
        Require(text == (negative ? "-INF" : "INF"), [&] { return context() + ", expected INF signed"; });
        break;
    case ExtendedClass::Zero:
    case ExtendedClass::Denormal:
        Require(text == "0", [&] { return context() + ", expected 0"; });
        break;
    case ExtendedClass::PseudoDenormal: {
        // Read by its encoding it is a denormal; by its value, the normal
        // number with the same significand and exponent field 1.
        ExtendedBits normal = ExtendedBits::Of(x);
        normal.signAndExponent |= 1;
        const auto same = Run([&] { return "FormatGeneral(" + Shown(normal.Value()) + ")"; },
                              [&] { return FormatGeneral(normal.Value(), mark); });
        Require(text == "0" || (same.Ok() && text == *same.value),
                [&] { return context() + ", expected 0 or the text of its value " + ShownText(same); });
        break;
    }
    case ExtendedClass::Normal: {
        Require(IsGeneralText(text, mark) && (text[0] == '-') == negative,
                [&] { return context() + ", which is not a general text with the value's sign"; });
        const Extended magnitude = std::fabs(x);
        if (magnitude >= 1e-200L && magnitude <= 1e200L) {
            std::string dotted = text;
            std::replace(dotted.begin(), dotted.end(), mark, '.');
            Require(std::fabs(ReadBack(dotted) - x) <= magnitude * 1e-14L,
                    [&] { return context() + ", which is not the value to 15 digits"; });
        }
        break;
    }
    default: // written like a NaN, checked above
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[11] = {};
    std::copy_n(data, std::min<std::size_t>(size, sizeof bytes), bytes);
    const ExtendedBits bits = ExtendedBits::FromBytes(bytes);
    const Extended x = bits.Value();
    const ExtendedClass encoding = Classify(bits);
    CheckFixed2(x, encoding);
    CheckGeneral(x, encoding, (bytes[10] & 1) != 0 ? ',' : '.');
    return 0;
}
