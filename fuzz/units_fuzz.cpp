// Both diagonal conversions over any text: the two-decimal text of the value
// read (first comma as point) divided or multiplied by the inch factor, or
// the error reading or multiplying must raise.
#include "core/checked_math.h"
#include "core/number_text.h"
#include "core/units.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/text_grammar.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace skarvel;
using namespace skarvel::fuzz;

namespace {

constexpr Extended InchInCentimetres = 2.54L;

std::string ShownText(const Outcome<std::string>& outcome)
{
    return outcome.Ok() ? Quote(*outcome.value) : Describe(outcome.error);
}

// Compares a conversion with the same result rebuilt from separate parse, arithmetic and format
// steps. Errors are compared as well as texts, so arithmetic must raise what the conversion is
// expected to raise.
template <class Convert, class Arithmetic>
void CheckConversion(const char* name, std::string_view text, Convert convert, Arithmetic arithmetic)
{
    const auto converted =
        Run([&] { return std::string(name) + "(" + Quote(text) + ")"; }, [&] { return convert(text); });
    const std::string normalised = NormaliseDecimalComma(text);
    const auto parsed = Run([&] { return "ParseDecimal(" + Quote(normalised) + ")"; },
                            [&] { return ParseDecimal(normalised); });
    Outcome<std::string> expected;
    if (!parsed.Ok()) {
        expected.error = parsed.error;
    } else if (parsed.value->errorPosition != 0) {
        // Here parsing returned normally but marked a bad position. The message is built from the
        // normalised text, so a comma already replaced by a point shows as a point.
        expected.error = {"EConvertError", NotAFloatMessage(normalised)};
    } else {
        // Running the arithmetic through Run turns a raised error into the expected outcome, and
        // formatting happens only when there is a value.
        const auto value = Run("arithmetic", [&] { return arithmetic(parsed.value->value); });
        expected = value.Ok() ? Run("FormatFixed2", [&] { return FormatFixed2(*value.value); })
                              : Outcome<std::string>{std::nullopt, value.error};
    }
    const auto context = [&] {
        return std::string(name) + "(" + Quote(text) + ") gave " + ShownText(converted) + ", expected " +
               ShownText(expected);
    };
    Require(converted == expected, context);
    // The expected text also comes from FormatFixed2, so equality alone would miss a layout fault
    // shared by both sides; the grammar checks the shape independently.
    Require(!converted.Ok() || ClassifyFixed2(*converted.value) != Fixed2Form::Malformed, context);
    Require(converted.Ok() || converted.error.className == "EConvertError" ||
                converted.error.className == "EOverflow",
            context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The length comes from size, not from a terminator, so the text may be empty or hold zero
    // bytes.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckConversion("CentimetresToInches", text, CentimetresToInches,
                    [](Extended cm) { return Div(cm, InchInCentimetres); });
    CheckConversion("InchesToCentimetres", text, InchesToCentimetres,
                    [](Extended inches) { return Mul(inches, InchInCentimetres); });
    return 0;
}
