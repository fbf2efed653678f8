// Lengths, numbers, fractions, aspect ratios and resolutions as both front
// ends read them, whatever the locale; and the shortest number texts.
#include "planner/model/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::TextError;

// One row of the table: a text, and either its length in centimetres with TextError::None or no
// length with the reason. The error stands beside the value so that a row pins down why a text
// failed, not merely that it did.
struct LengthCase {
    std::string name, text;
    std::optional<double> centimetres;
    TextError error;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LengthCase. Without it the struct would be dumped as raw bytes.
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
        // Converting to centimetres may round, so the comparison allows a few units in the last
        // place: 3,35 m has to come out as 335 within that.
        EXPECT_DOUBLE_EQ(*read.value, *GetParam().centimetres);
    }
}

// 307 nines are a finite number just under 1e307, but a hundred times that passes the largest
// double, about 1.8e308, so as metres they are OutOfRange. With 323 zeros after the mark, a 5
// reads as the smallest double, while a 2 is under half of it and rounds to zero: TooSmall. The
// same 5 in millimetres is lost when divided by ten. In 1e3 the number ends at the e, and the rest
// is taken for a unit.
INSTANTIATE_TEST_SUITE_P(
    Planner, Lengths,
    testing::Values(
        LengthCase{"Centimetres", "25.4", 25.4, TextError::None},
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
        LengthCase{"TooLongInMetres", std::string(307, '9') + "m", std::nullopt, TextError::OutOfRange},
        // Locales with their own digits write these, and read them back.
        LengthCase{"PersianDigitsAndMark", "\u06F3\u06F1\u066B\u06F5", 31.5, TextError::None},
        LengthCase{"ArabicIndicDigitsAndMark", "\u0662\u0665\u066B\u0664 cm", 25.4, TextError::None},
        LengthCase{"PersianDigitsWithUnit", "\u06F3\u06F1\u06F5mm", 31.5, TextError::None},
        LengthCase{"PersianMinusSign", "\u200E\u2212\u06F5", -5, TextError::None},
        LengthCase{"PashtoMinusSign", "\u200E-\u200E\u06F5", -5, TextError::None},
        LengthCase{"ArabicMinusSign", "\u061C-\u0665", -5, TextError::None},
        LengthCase{"ArabicGroupSeparatorIsNoMark", "\u06F2\u066C\u06F7\u06F0\u06F0", std::nullopt,
                   TextError::UnknownUnit},
        LengthCase{"OtherDigits", "\u0967\u0968", std::nullopt, TextError::NotANumber},
        // Too near zero for a double, in the text or once in centimetres.
        LengthCase{"TooSmall", "0." + std::string(400, '0') + "1", std::nullopt, TextError::TooSmall},
        LengthCase{"RoundsToZero", "0." + std::string(323, '0') + "2", std::nullopt, TextError::TooSmall},
        LengthCase{"SmallestDouble", "0." + std::string(323, '0') + "5",
                   std::numeric_limits<double>::denorm_min(), TextError::None},
        LengthCase{"TooSmallInMillimetres", "0." + std::string(323, '0') + "5 mm", std::nullopt,
                   TextError::TooSmall},
        LengthCase{"ZeroStaysZero", "0.000", 0, TextError::None}),
    [](const testing::TestParamInfo<LengthCase>& row) { return row.param.name; });

// A length as typed keeps its number and names its unit, so that the window
// can show it as typed: each spelling of a unit, none, and none it knows.
TEST(TypedLengths, KeepTheNumberAndTheUnitTyped)
{
    using planner::TypedUnit;
    // The number is the one typed, before any conversion; an empty unit means that none was typed,
    // which differs from typing cm.
    struct Case {
        const char* text;
        double number;
        std::optional<TypedUnit> unit;
    };
    const Case cases[] = {
        {"3,5 m", 3.5, TypedUnit::Metre},   {"350mm", 350.0, TypedUnit::Millimetre},
        {"12 in", 12.0, TypedUnit::Inch},   {"12\"", 12.0, TypedUnit::Inch},
        {"12 Zoll", 12.0, TypedUnit::Inch}, {" 31.5 CM ", 31.5, TypedUnit::Centimetre},
        {"31.5", 31.5, std::nullopt},
    };
    for (const Case& c : cases) {
        const planner::Read<planner::TypedLength> read = planner::ReadTypedLength(c.text);
        ASSERT_TRUE(read.value) << c.text;
        // Compared exactly, since no conversion happens on this path: 350mm must keep 350 and not
        // become 35.
        EXPECT_EQ(read.value->number, c.number) << c.text;
        EXPECT_EQ(read.value->unit, c.unit) << c.text;
    }
    EXPECT_EQ(planner::ReadTypedLength("12 ft").error, TextError::UnknownUnit);
    EXPECT_EQ(planner::ReadTypedLength("m").error, TextError::NotANumber);
    EXPECT_EQ(planner::ReadTypedLength(" ").error, TextError::Empty);
}

TEST(PlannerValueText, NumbersTakeNoUnit)
{
    // Comparing the optional itself with a number is false when it is empty, so a failed read
    // fails the check without being dereferenced.
    EXPECT_EQ(planner::ReadNumber("4,0").value, 4.0);
    EXPECT_EQ(planner::ReadNumber("4 cm").error, TextError::NotANumber);
}

TEST(PlannerValueText, FractionsAsNumbersOrPercentages)
{
    EXPECT_EQ(planner::ReadFraction("0,06").value, 0.06);
    EXPECT_EQ(planner::ReadFraction("50 %").value, 0.5);
    EXPECT_EQ(planner::ReadFraction("\u06F5\u06F0 %").value, 0.5);
    // Once the sign is taken off nothing is left, so a lone % counts as Empty, unlike a lone cm in
    // a length, which is NotANumber.
    EXPECT_EQ(planner::ReadFraction("%").error, TextError::Empty);
    // 322 zeros and a 5 make 5e-323, which a double still holds; a hundredth of it is below half
    // the smallest double and rounds to zero. The loss has to be noticed after the division as
    // well as in the text.
    EXPECT_EQ(planner::ReadFraction("0." + std::string(322, '0') + "5 %").error, TextError::TooSmall);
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
    // The bytes C3 97 are the multiplication sign in UTF-8. The literal is split after them
    // because a hex escape takes as many hex digits as follow: joined up, the 768 would become
    // part of it.
    for (const char* text : {"1024x768", "1024X768",
                             "1024\xC3\x97"
                             "768"}) {
        const auto resolution = planner::ReadResolution(text).value;
        ASSERT_TRUE(resolution) << text;
        EXPECT_EQ(resolution->columns, 1024.0);
        EXPECT_EQ(resolution->rows, 768.0);
    }
    const auto persian = planner::ReadResolution("\u06F1\u06F0\u06F2\u06F4x\u06F7\u06F6\u06F8").value;
    ASSERT_TRUE(persian);
    EXPECT_EQ(persian->columns, 1024.0);
    EXPECT_EQ(planner::ReadAspect("\u0661\u0666:\u0669").value.value_or(planner::Aspect{}).width, 16.0);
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
        // from_chars ignores the locale. If it could read nothing, back would stay 0.0, which
        // equals none of these values.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

struct PlainCase {
    double value;
    const char* shortest;
    int decimals;
    const char* rounded;
};

TEST(PlannerValueText, PlainTextsHaveNoExponent)
{
    const std::string smallest = "0." + std::string(323, '0') + "5";
    // The rounding rows: -0.125 is exact in binary and lies midway between two hundredths, and
    // goes to the even one, -0.12; 119.99999999999999 carries through to 120.000; 1e-7 leaves just
    // zeros but keeps its two decimals.
    const PlainCase cases[] = {
        {1e20, "100000000000000000000", 2, "100000000000000000000.00"},
        {1e-7, "0.0000001", 2, "0.00"},
        {31.500000000000004, "31.500000000000004", 2, "31.50"},
        {2700.0, "2700", 0, "2700"},
        {-0.125, "-0.125", 2, "-0.12"},
        {119.99999999999999, "119.99999999999999", 3, "120.000"},
        {0.0, "0", 1, "0.0"},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(planner::PlainText(c.value), c.shortest);
        EXPECT_EQ(planner::PlainText(c.value, c.decimals), c.rounded) << c.shortest;
    }
    // The smallest double is about 4.94e-324, yet the single digit 5 is enough to read back to it,
    // so the shortest text is 323 zeros and a 5.
    EXPECT_EQ(planner::PlainText(std::numeric_limits<double>::denorm_min()), smallest);
    // Large values show their shortest digits, not the double's binary expansion.
    EXPECT_EQ(planner::PlainText(1e300, 2), "1" + std::string(300, '0') + ".00");
}

// Whatever a double holds, its plain text reads back to it, with either mark.
TEST(PlannerValueText, PlainTextsReadBackExactly)
{
    std::vector<double> values = {1e-300,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  31.500000000000004,
                                  0.1,
                                  -2.5,
                                  1.0 / 3.0,
                                  123456789012345678.0};
    std::mt19937_64 random(20261216);
    // The bound counts the ten values above too. Random bits rather than random numbers spread the
    // values over the whole range of exponents, tiny and huge alike; patterns that are an infinity
    // or not a number are drawn again. The fixed seed makes a failing value come up on the next
    // run too.
    while (values.size() < 20000) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (const double value : values) {
        std::string text = planner::PlainText(value);
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(planner::ReadNumber(text).value, value) << text;
        // text is a separate string for each value, so the mark can be changed in place. A whole
        // number has no mark and is simply read twice.
        std::replace(text.begin(), text.end(), '.', ',');
        EXPECT_EQ(planner::ReadNumber(text).value, value) << text;
    }
}

// A value with few decimals, rounded to more, is its shortest text padded
// with zeros, at every size: never the tail of its binary expansion.
TEST(PlannerValueText, RoundedTextsOfShortValuesArePadded)
{
    std::mt19937_64 random(2026);
    for (int i = 0; i < 20000; ++i) {
        // From -10 to 29, so that with up to 999.99 in front the values run from tiny fractions to
        // nearly 1e32; zero can come up as well.
        const int exponent = static_cast<int>(random() % 40) - 10;
        const double value = static_cast<double>(random() % 100000) / 100.0 * std::pow(10.0, exponent);
        const std::string shortest = planner::PlainText(value);
        const std::size_t mark = shortest.find('.');
        // The decimals the shortest text already has: for 12.34 the mark is at 2 and the size is
        // 5, which leaves 5 - 2 - 1 = 2. Rounding to that many or more must not change a digit.
        const int decimals = mark == std::string::npos ? 0 : static_cast<int>(shortest.size() - mark - 1);
        for (const int shown : {decimals, decimals + 2}) {
            // A whole number needs the mark added before zeros can follow: 2700 shown with two
            // decimals is 2700.00, but with none it stays 2700 without a mark.
            const std::string padded = shortest + (shown > 0 && mark == std::string::npos ? "." : "") +
                                       std::string(static_cast<std::size_t>(shown - decimals), '0');
            EXPECT_EQ(planner::PlainText(value, shown), padded);
        }
    }
}

// A length read rather than measured off shows three significant digits,
// never fewer decimals than two below the unit's, nor more than six.
TEST(PlannerValueText, RoundedLengthsShowThreeDigitsAndTheUnitsLeast)
{
    struct Case {
        double value;
        int unitDecimals;
        std::string text;
    };
    for (const Case& rounded : {
             Case{9.7512, 2, "9.75"},           // cm: three digits
             Case{97.512, 1, "97.5"},           // mm
             Case{0.097512, 4, "0.0975"},       // m: three digits, more than the least two
             Case{0.5, 4, "0.500"},             // m: three digits of a round value
             Case{1234.4, 2, "1234"},           // cm: all the integer digits, no fewer than none
             Case{1234.4, 4, "1234.40"},        // m: two decimals below the unit's four
             Case{0.0000001234, 2, "0.000000"}, // six decimals at most
         }) {
        // RoundedLengthDecimals picks the count and PlainText does the rounding. 0.097512 has its
        // third significant digit at the fourth decimal and shows 0.0975. 1234.4 needs no decimals
        // for three digits, so the least decides: 4 - 2 = 2 gives 1234.40, and 2 - 2 = 0 gives
        // 1234. 0.0000001234 would need nine and is held at six.
        EXPECT_EQ(planner::PlainText(rounded.value,
                                     planner::RoundedLengthDecimals(rounded.value, rounded.unitDecimals)),
                  rounded.text)
            << rounded.value << " with " << rounded.unitDecimals;
    }
}

} // namespace
} // namespace skarvel::test
