/*
 * Checks the projection computation through its two entry points. ComputeFigures takes texts whose
 * comma is already a point and hands its figures one by one to a callback; Project normalises the
 * texts itself and returns them with the final figures. The tests compare the final texts, the
 * order of the writes and, for failing input, the writes made before the exception. WritesOf and
 * ExpectFault do the recording and catching for them.
 */
#include "core/errors.h"
#include "core/number_text.h"
#include "core/projection.h"
#include "tests/core/start_figures.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

using enum ResultLabel;
using Write = std::pair<ResultLabel, std::string>;

struct Inputs {
    // Texts as typed, possibly with a comma; the tests below normalise them or leave that to
    // Project.
    std::string panel, focal, distance;
    // 0 selects 4:3; the other values tried, 1, -1 and 7, give 16:9.
    int formatIndex;
};

std::ostream& operator<<(std::ostream& out, const Inputs& in)
{
    return out << "d='" << in.panel << "' f='" << in.focal << "' b='" << in.distance << "' index "
               << in.formatIndex;
}

// Every write, in order, of the computation on normalised texts, as the window does it.
std::vector<Write> WritesOf(const Inputs& in)
{
    std::vector<Write> writes;
    ComputeFigures(
        NormaliseDecimalComma(in.panel), NormaliseDecimalComma(in.focal), NormaliseDecimalComma(in.distance),
        in.formatIndex,
        [&writes](ResultLabel label, const std::string& text) { writes.emplace_back(label, text); });
    return writes;
}

// Texts indexed as ResultLabel.
using Figures = std::array<std::string, ResultLabelCount>;

TEST(Projection, GivesTheNineFigures)
{
    // With panel 5, focal 2 and distance 4 the object distance is 1 / (1/2 - 1/4) = 4, the
    // magnification 4 / 4 = 1 and the diagonal 5 * 1 = 5, which a 4:3 picture splits into 4 by 3.
    const Figures small43 = {"5.00 cm", "4.00",    "1.00",    "4.00 cm", "2.25 cm",
                             "3.00 cm", "4.00 cm", "4.59 cm", "5.00 cm"};
    // In 16:9 the picture is 4 wide and 2.25 high, and the 4:3 figures describe the frame of that
    // same height: 3 wide, 3.75 across.
    const Figures small169 = {"4.59 cm", "4.00",    "1.00",    "4.00 cm", "2.25 cm",
                              "2.25 cm", "3.00 cm", "4.59 cm", "3.75 cm"};
    const Figures& start43 = StartFigures;
    const Figures start169 = {"224.63 cm", "34.77",     "9.63",      "195.78 cm", "110.13 cm",
                              "110.13 cm", "146.84 cm", "224.63 cm", "183.55 cm"};
    // f > b: negative g, V and D; widths and heights stay positive.
    const Figures negative43 = {"-2.50 cm", "-4.00",   "-0.50",   "2.00 cm", "1.13 cm",
                                "1.50 cm",  "2.00 cm", "2.29 cm", "-2.50 cm"};
    // A panel of 0 times the magnification -0.5 gives -0, and the formatted diagonal keeps that
    // sign.
    const Figures negativeZero43 = {"-0.00 cm", "-4.00",   "-0.50",   "0.00 cm", "0.00 cm",
                                    "0.00 cm",  "0.00 cm", "0.00 cm", "-0.00 cm"};
    const std::vector<std::pair<Inputs, Figures>> cases = {
        {{"5", "2", "4", 0}, small43},          {{"5", "2", "4", 1}, small169},
        {{"5", "2", "4", -1}, small169},        {{"5", "2", "4", 7}, small169},
        {{"25.4", "31.5", "335", 0}, start43},  {{"25,4", "31,5", "335", 0}, start43},
        {{"25.4", "31.5", "335", 1}, start169}, {{"5", "4", "2", 0}, negative43},
        {{"0", "4", "2", 0}, negativeZero43},
    };
    for (const auto& [in, expected] : cases) {
        const ProjectionTexts result = Project(in.panel, in.focal, in.distance, in.formatIndex);
        EXPECT_EQ(result.figures.texts, expected) << in;
    }
}

TEST(Projection, NormalisesTheFirstCommaOfEachText)
{
    const ProjectionTexts result = Project("25,4", "31,5", "335,0", 0);
    EXPECT_EQ(result.panel, "25.4");
    EXPECT_EQ(result.focal, "31.5");
    EXPECT_EQ(result.distance, "335.0");
}

TEST(Projection, WritesEachLabelInTheWindowsOrder)
{
    const std::vector<Write> fourThirds = {
        {ObjectDistance, "4.00"}, {Magnification, "1.00"}, {PictureDiagonal, "5.00 cm"},
        {Diagonal4x3, "5.00 cm"}, {Width4x3, "4.00 cm"},   {Height4x3, "3.00 cm"},
        {Width16x9, "4.00 cm"},   {Height16x9, "2.25 cm"}, {Diagonal16x9, "4.59 cm"},
    };
    // Height4x3 and Width4x3 are written twice here. The first pair belongs to the 4:3 picture
    // whose width the 16:9 one shares, and the later pair is the one found in the final figures,
    // so the order of these writes matters.
    const std::vector<Write> sixteenNinths = {
        {ObjectDistance, "4.00"},  {Magnification, "1.00"},      {Width4x3, "4.00 cm"},
        {Height4x3, "3.00 cm"},    {Width16x9, "4.00 cm"},       {Height16x9, "2.25 cm"},
        {Diagonal16x9, "4.59 cm"}, {PictureDiagonal, "4.59 cm"}, {Height4x3, "2.25 cm"},
        {Width4x3, "3.00 cm"},     {Diagonal4x3, "3.75 cm"},
    };
    EXPECT_EQ(WritesOf({"5", "2", "4", 0}), fourThirds);
    EXPECT_EQ(WritesOf({"5", "2", "4", 1}), sixteenNinths);
}

struct FaultCase {
    Inputs in;
    // Labels written before the exception, in order; empty when reading a text or the first
    // figures already fail.
    std::vector<ResultLabel> writtenBefore;
    std::string errorClass;
    std::string message;
};

const std::string ZeroDivide = "Floating point division by zero";
const std::string Overflow = "Floating point overflow";

// The text must be given as normalised, with its first comma already a point.
std::string NotFloat(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

// The zero divisions fit the reciprocal form 1 / (1/focal - 1/distance): equal lengths leave 0 as
// the divisor, and so do two infinite ones read from 1e6000. A focal of 1e-4940 overflows in its
// own reciprocal. With panel 1e2500 the diagonal still fits and is written in 4:3, but its square,
// 1e5000, would not fit, and the first width raises.
const FaultCase FaultCases[] = {
    {{"5", "4", "4", 0}, {}, "EZeroDivide", ZeroDivide},
    {{"5", "0", "4", 0}, {}, "EZeroDivide", ZeroDivide},
    {{"5", "2", "0", 1}, {}, "EZeroDivide", ZeroDivide},
    {{"5", "1e6000", "1e6000", 0}, {}, "EZeroDivide", ZeroDivide},
    {{"5", "1e-4940", "4", 0}, {}, "EOverflow", Overflow},
    {{"5", "1e5000", "4", 0}, {}, "EOverflow", Overflow},
    {{"1e2500", "2", "4", 0},
     {ObjectDistance, Magnification, PictureDiagonal, Diagonal4x3},
     "EOverflow",
     Overflow},
    {{"1e2500", "2", "4", 1}, {ObjectDistance, Magnification}, "EOverflow", Overflow},
    // Texts not read whole are rejected by name, f first, then b, then d.
    {{"5", "31.5 ", "335", 0}, {}, "EConvertError", NotFloat("31.5 ")},
    {{"5", "31,5 ", "335", 0}, {}, "EConvertError", NotFloat("31.5 ")},
    {{"5", "", "4", 0}, {}, "EConvertError", NotFloat("")},
    {{"5", "2", "-", 0}, {}, "EConvertError", NotFloat("-")},
    {{"-2.5x", "2", "4", 0}, {}, "EConvertError", NotFloat("-2.5x")},
    {{"1,5,3", "2", "4", 0}, {}, "EConvertError", NotFloat("1.5,3")},
    {{"z", "x", "y", 0}, {}, "EConvertError", NotFloat("x")},
    {{"z", "2", "y", 0}, {}, "EConvertError", NotFloat("y")},
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.in;
}

// Catching the base class lets one helper serve the different errors; ClassName tells them apart.
void ExpectFault(const FaultCase& c, const std::function<void()>& run)
{
    try {
        run();
        ADD_FAILURE() << "raised nothing";
    } catch (const Exception& error) {
        EXPECT_EQ(error.ClassName(), c.errorClass);
        EXPECT_EQ(error.Message(), c.message);
    }
}

class ProjectionFaults : public ::testing::TestWithParam<FaultCase> {};

// A fault raises before the write it would give; the writes before it stand.
// Project, which normalises the texts itself, raises the same error.
TEST_P(ProjectionFaults, StopAtTheFailingStep)
{
    const FaultCase& c = GetParam();
    std::vector<ResultLabel> written;
    {
        SCOPED_TRACE("ComputeFigures");
        ExpectFault(c, [&] {
            ComputeFigures(NormaliseDecimalComma(c.in.panel), NormaliseDecimalComma(c.in.focal),
                           NormaliseDecimalComma(c.in.distance), c.in.formatIndex,
                           [&written](ResultLabel label, const std::string&) { written.push_back(label); });
        });
    }
    // Catches a write that came too early as well as one left out.
    EXPECT_EQ(written, c.writtenBefore);
    SCOPED_TRACE("Project");
    // Project hands back nothing when it throws, so only the error can be compared.
    ExpectFault(c, [&] { Project(c.in.panel, c.in.focal, c.in.distance, c.in.formatIndex); });
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectionFaults, ::testing::ValuesIn(FaultCases), [](const auto& row) {
    const Inputs& in = row.param.in;
    return NumberedName(row.index,
                        in.panel + ' ' + in.focal + ' ' + in.distance + ' ' + std::to_string(in.formatIndex));
});

} // namespace
} // namespace skarvel::test
