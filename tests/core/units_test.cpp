/*
 * Checks the slider texts and the conversions between centimetres and inches. Slider texts follow
 * the regional decimal mark, which the tests pin for a scope, while conversion results keep a
 * point under either mark. The conversions replace the first comma before reading, so a slider
 * text can be passed on directly. Failures arrive as exceptions, checked by class name and
 * message.
 */
#include "core/errors.h"
#include "core/units.h"
#include "tests/core/pinned_decimal_mark.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

TEST(Units, InchFactorIsTheExtendedValueNearest254)
{
    // Without volatile the compiler could do the division itself, and the rounding at run time
    // would not be exercised.
    volatile Extended hundredths = 254.0L; // divided at run time, rounded once
    EXPECT_EQ(CentimetresPerInch, hundredths / 100.0L);
}

TEST(Units, SliderTextsUseTheRegionalMark)
{
    struct SliderCase {
        std::function<std::string(std::int32_t)> text;
        std::int32_t position;
        std::string withPoint, withComma;
    };
    // The millimetre slider counts tenths, so 254 is 25.4, and a whole value drops its fraction:
    // 250 is 25. The centimetre slider counts whole units.
    const std::vector<SliderCase> cases = {
        {MillimetreSliderText, 254, "25.4", "25,4"}, {MillimetreSliderText, 315, "31.5", "31,5"},
        {MillimetreSliderText, 1, "0.1", "0,1"},     {MillimetreSliderText, 250, "25", "25"},
        {MillimetreSliderText, 500, "50", "50"},     {CentimetreSliderText, 51, "51", "51"},
        {CentimetreSliderText, 335, "335", "335"},   {CentimetreSliderText, 1000, "1000", "1000"},
    };
    for (const SliderCase& c : cases) {
        for (const char mark : {'.', ','}) {
            // Pinned anew in each pass, and put back before the next one.
            const PinnedDecimalMark pinned(mark);
            EXPECT_EQ(c.text(c.position), mark == '.' ? c.withPoint : c.withComma)
                << "position " << c.position << " with '" << mark << "'";
        }
    }
}

TEST(Units, ConvertsBetweenCentimetresAndInches)
{
    struct ConversionCase {
        std::function<std::string(std::string_view)> convert;
        std::string text, expected;
    };
    // 0.25 * 2.54 is 0.635, written as 0.64. 1e6000 is read as infinity, which passes through the
    // multiplication without an error.
    const std::vector<ConversionCase> cases = {
        {CentimetresToInches, "2.54", "1.00"},   {CentimetresToInches, "0", "0.00"},
        {CentimetresToInches, "-2.54", "-1.00"}, {CentimetresToInches, "25.4", "10.00"},
        {CentimetresToInches, "25,4", "10.00"},  {CentimetresToInches, " 25.40", "10.00"},
        {InchesToCentimetres, "1", "2.54"},      {InchesToCentimetres, "10", "25.40"},
        {InchesToCentimetres, "0.25", "0.64"},   {InchesToCentimetres, "0,25", "0.64"},
        {InchesToCentimetres, "-0", "-0.00"},    {InchesToCentimetres, "1e6000", "+Inf"},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(c.convert(c.text), c.expected) << '"' << c.text << '"';
}

// The panel slider writes "25,4" under a comma locale; the inch figure must not change.
TEST(Units, SliderTextConvertsAlikeUnderEitherMark)
{
    for (std::int32_t position = 1; position <= 500; ++position) {
        std::string withPoint, withComma;
        {
            // The block ends this pin before the comma is set; slider text and conversion both run
            // under the same mark.
            const PinnedDecimalMark pinned('.');
            withPoint = CentimetresToInches(MillimetreSliderText(position));
        }
        {
            const PinnedDecimalMark pinned(',');
            withComma = CentimetresToInches(MillimetreSliderText(position));
        }
        EXPECT_EQ(withComma, withPoint) << "position " << position;
    }
    // Under a comma mark the inch text still has a point.
    const PinnedDecimalMark pinned(',');
    EXPECT_EQ(CentimetresToInches(MillimetreSliderText(254)), "10.00");
}

TEST(Units, ConversionErrors)
{
    struct ErrorCase {
        std::function<std::string(std::string_view)> convert;
        std::string text, errorClass, message;
    };
    const auto notFloat = [](const std::string& text) {
        return "'" + text + "' is not a valid floating point value";
    };
    // The quoted text shows the comma already replaced: 25,4 cm is reported as 25.4 cm. 1e5000
    // overflows while being read, whereas 1e4932 fits and overflows only when multiplied by 2.54.
    const std::vector<ErrorCase> cases = {
        {CentimetresToInches, "abc", "EConvertError", notFloat("abc")},
        {CentimetresToInches, "", "EConvertError", notFloat("")},
        {CentimetresToInches, "25,4 cm", "EConvertError", notFloat("25.4 cm")},
        {InchesToCentimetres, "10\"", "EConvertError", notFloat("10\"")},
        {CentimetresToInches, "1e5000", "EOverflow", "Floating point overflow"},
        {InchesToCentimetres, "1e4932", "EOverflow", "Floating point overflow"},
    };
    for (const ErrorCase& c : cases) {
        try {
            const std::string result = c.convert(c.text);
            ADD_FAILURE() << '"' << c.text << "\" converted to " << result;
        } catch (const Exception& error) {
            EXPECT_EQ(error.ClassName(), c.errorClass) << '"' << c.text << '"';
            EXPECT_EQ(error.Message(), c.message) << '"' << c.text << '"';
        }
    }
}

} // namespace
} // namespace skarvel::test
