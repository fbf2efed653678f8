// Lengths, numbers, fractions, aspect ratios and resolutions as both front
// ends read them, whatever the locale; and the shortest number texts.
#include "planner/model/value_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace skarvel::test {
namespace {

using planner::TextError;

struct LengthCase {
    std::string name, text;
    std::optional<double> centimetres;
    TextError error;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.name;
}

class Lengths : public testing::TestWithParam<LengthCase> {};

TEST_P(Lengths, ReadAsCentimetresOrFail)
{
    const planner::Read<double> read = planner::ReadLength(GetParam().text);
    EXPECT_EQ(read.error, GetParam().error);
    ASSERT_EQ(read.value.has_value(), GetParam().centimetres.has_value());
    if (read.value) {
        EXPECT_DOUBLE_EQ(*read.value, *GetParam().centimetres);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Planner, Lengths,
    testing::Values(LengthCase{"Centimetres", "25.4", 25.4, TextError::None},
                    LengthCase{"CommaMark", "25,4", 25.4, TextError::None},
                    LengthCase{"CentimetreUnit", "31,5cm", 31.5, TextError::None},
                    LengthCase{"Millimetres", "315 mm", 31.5, TextError::None},
                    LengthCase{"Metres", "3,35 m", 335, TextError::None},
                    LengthCase{"Inches", "10in", 25.4, TextError::None},
                    LengthCase{"InchMark", "10\"", 25.4, TextError::None},
                    LengthCase{"Zoll", " 10 Zoll ", 25.4, TextError::None},
                    LengthCase{"UnitInCapitals", "3.35M", 335, TextError::None},
                    LengthCase{"MarkWithoutFraction", "12.", 12, TextError::None},
                    LengthCase{"FractionWithoutInteger", ",5", 0.5, TextError::None},
                    LengthCase{"NegativeIsReadForTheModelToRefuse", "-5", -5, TextError::None},
                    LengthCase{"Empty", "", std::nullopt, TextError::Empty},
                    LengthCase{"Blank", "  ", std::nullopt, TextError::Empty},
                    LengthCase{"TwoMarks", "12,5,3", std::nullopt, TextError::NotANumber},
                    LengthCase{"Infinity", "inf", std::nullopt, TextError::NotANumber},
                    LengthCase{"NaN", "nan", std::nullopt, TextError::NotANumber},
                    LengthCase{"OnlyAMark", ".", std::nullopt, TextError::NotANumber},
                    LengthCase{"OnlyAUnit", "cm", std::nullopt, TextError::NotANumber},
                    LengthCase{"SignInside", "1-2", std::nullopt, TextError::NotANumber},
                    LengthCase{"Exponent", "1e3", std::nullopt, TextError::UnknownUnit},
                    LengthCase{"UnknownUnit", "12 ft", std::nullopt, TextError::UnknownUnit},
                    LengthCase{"TooLong", std::string(400, '9'), std::nullopt, TextError::OutOfRange},
                    LengthCase{"TooLongInMetres", std::string(307, '9') + "m", std::nullopt,
                               TextError::OutOfRange}),
    [](const testing::TestParamInfo<LengthCase>& row) { return row.param.name; });

TEST(PlannerValueText, NumbersTakeNoUnit)
{
    EXPECT_EQ(planner::ReadNumber("4,0").value, 4.0);
    EXPECT_EQ(planner::ReadNumber("4 cm").error, TextError::NotANumber);
}

TEST(PlannerValueText, FractionsAsNumbersOrPercentages)
{
    EXPECT_EQ(planner::ReadFraction("0,06").value, 0.06);
    EXPECT_EQ(planner::ReadFraction("50 %").value, 0.5);
    EXPECT_EQ(planner::ReadFraction("%").error, TextError::Empty);
}

TEST(PlannerValueText, AspectsAsRatioOrNumber)
{
    const auto sixteenNine = planner::ReadAspect("16:9").value;
    ASSERT_TRUE(sixteenNine);
    EXPECT_EQ(sixteenNine->width, 16.0);
    EXPECT_EQ(sixteenNine->height, 9.0);
    const auto scope = planner::ReadAspect("2,39").value;
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->width, 2.39);
    EXPECT_EQ(scope->height, 1.0);
    EXPECT_EQ(planner::ReadAspect("16:").error, TextError::NotANumber);
    EXPECT_EQ(planner::ReadAspect("16:9:1").error, TextError::NotANumber);
}

TEST(PlannerValueText, ResolutionsWithAnyCross)
{
    for (const char* text : {"1024x768", "1024X768",
                             "1024\xC3\x97"
                             "768"}) {
        const auto resolution = planner::ReadResolution(text).value;
        ASSERT_TRUE(resolution) << text;
        EXPECT_EQ(resolution->columns, 1024.0);
        EXPECT_EQ(resolution->rows, 768.0);
    }
    EXPECT_EQ(planner::ReadResolution("1024").error, TextError::NotANumber);
    EXPECT_EQ(planner::ReadResolution("x768").error, TextError::NotANumber);
}

TEST(PlannerValueText, ShortestTextsReadBackExactly)
{
    EXPECT_EQ(planner::ShortestText(34.76935749588139), "34.76935749588139");
    EXPECT_EQ(planner::ShortestText(0.1), "0.1");
    EXPECT_EQ(planner::ShortestText(335.0), "335");
    for (const double value : {1.0 / 3.0, 2.0 / 3.0 * 1e-7, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min()}) {
        const std::string text = planner::ShortestText(value);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

} // namespace
} // namespace skarvel::test
