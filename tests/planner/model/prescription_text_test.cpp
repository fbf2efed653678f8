// Prescriptions read from text: the forms a builder writes, every fault with
// its line, large and binary files refused at once, and any prescription
// written reads back the same.
#include "planner/model/prescription_text.h"

#include "tests/planner/model/prescription_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::PrescriptionError;
using planner::Surface;
using namespace std::string_literals;

// Compares with ==, so no rounding is forgiven, but a radius of −0, which Reversed makes of a flat
// surface, equals 0. Surfaces are numbered from 1 in the messages.
void ExpectSameSurfaces(const std::vector<Surface>& actual, const std::vector<Surface>& expected)
{
    // Keeps the loop within both vectors. A failure here leaves only this helper; the calling test
    // goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].radius, expected[i].radius) << "surface " << i + 1;
        EXPECT_EQ(actual[i].thickness, expected[i].thickness) << "surface " << i + 1;
        EXPECT_EQ(actual[i].index, expected[i].index) << "surface " << i + 1;
    }
}

// The triplet turned round for a projector as a builder would type it:
// comments, blank lines, tabs, Windows line ends, a decimal comma, the
// minus sign U+2212, and the last surface's thickness left out.
TEST(PrescriptionText, ReadsTheTripletAsABuilderWritesIt)
{
    // The minus sign is its three UTF-8 bytes in a literal of their own, because a hex escape
    // takes in every hex digit that follows: joined to it, the 86 would become part of \x92. The
    // last line has no line end, so the reader must also accept a text that stops in mid-line.
    const std::string text = "# Cooke triplet, panel side first\r\n"
                             "\r\n"
                             "20.4942\t3.127\t1.6910   # front element\r\n"
                             "\xE2\x88\x92"
                             "86.759 4.822 1\r\n"
                             "-21.896 0,975 1.6727\r\n"
                             "  24.456 5.86 1\r\n"
                             "-7331.288 4.831 1.6910\r\n"
                             "-23.713 1";
    const planner::PrescriptionRead read = planner::ReadPrescription(text);
    ASSERT_TRUE(read.prescription) << static_cast<int>(read.fault.error) << " line " << read.fault.line;
    EXPECT_EQ(read.fault.error, PrescriptionError::None);
    // The first line shows the turn: radius 20.4942 is the triplet's last radius with its sign
    // changed, and 3.127 and 1.6910 come from the surface before it.
    ExpectSameSurfaces(read.prescription->surfaces, Reversed(Triplet()));
    // Scaled by 6.6 it is the 330 mm projection lens; in centimetres.
    EXPECT_NEAR(read.prescription->lens.focalLength * 6.6, 33.0, 5e-3);
    // Surfaces are in millimetres and the lens in centimetres, so a focal length of about 5 times
    // 6.6 gives 33. The tolerance here is half a unit in the third decimal, the last one these
    // figures are given to.
    EXPECT_NEAR(read.prescription->lens.panelFocus * 6.6, 27.217, 5e-4);
    EXPECT_NEAR(read.prescription->lens.screenFocus * 6.6, 24.487, 5e-4);
}

TEST(PrescriptionText, LastSurfaceMayLeaveOutThicknessAndIndex)
{
    // With two numbers the second may be 1 or 0, and both must end as index 1: a 0 taken for the
    // index would be refused, as the IndexZero row below shows.
    for (const char* last : {"-100", "-100 1", "-100 0", "-100 0 1", "-100 7 1", "-100 # air after it"}) {
        const planner::PrescriptionRead read =
            planner::ReadPrescription(std::string("100 10 1.5168\n") + last);
        ASSERT_TRUE(read.prescription) << last;
        EXPECT_EQ(read.prescription->surfaces[1].index, 1.0) << last;
        // The thickness after the last surface changes nothing.
        EXPECT_EQ(read.prescription->lens.focalLength, planner::TraceSurfaces(Singlet()).lens->focalLength)
            << last;
    }
    // Saved by an editor that marks its UTF-8.
    const planner::PrescriptionRead flat = planner::ReadPrescription("\xEF\xBB\xBF"
                                                                     "FLAT 5 1.5\n-50 1\n");
    // The byte order mark is split from FLAT for the same reason as the minus sign above, F being
    // a hex digit. A flat surface is stored as radius 0, and the word is read in capitals too. The
    // back surface of −50 mm makes the lens converge, without which there would be no
    // prescription.
    ASSERT_TRUE(flat.prescription);
    EXPECT_EQ(flat.prescription->surfaces[0].radius, 0.0);
}

// The text is a std::string rather than a pointer, so that a row can carry a zero byte.
struct FaultRow {
    const char* name;
    std::string text;
    PrescriptionError error;
    // Counted from 1, with blank and comment lines included; 0 where the fault belongs to the
    // whole text and no single line.
    std::size_t line;
};

// Prints the name alone, which keeps the control bytes and long texts of some rows out of the test
// log.
void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class PrescriptionFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(PrescriptionFaults, NameTheFaultAndItsLine)
{
    const planner::PrescriptionRead read = planner::ReadPrescription(GetParam().text);
    EXPECT_FALSE(read.prescription);
    EXPECT_EQ(read.fault.error, GetParam().error);
    EXPECT_EQ(read.fault.line, GetParam().line);
}

// The line brings its own line end; nothing is added between the copies.
std::string Lines(std::size_t count, const std::string& line)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += line;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    PrescriptionText, PrescriptionFaults,
    testing::Values(
        FaultRow{"Empty", "", PrescriptionError::TooFewSurfaces, 0},
        FaultRow{"OnlyComments", "# a lens\n\n# to come\n", PrescriptionError::TooFewSurfaces, 0},
        FaultRow{"OneSurface", "# singlet\n100 10 1.5\n", PrescriptionError::TooFewSurfaces, 0},
        FaultRow{"UnreadableRadius", "100 10 1.5\n-1OO 1\n", PrescriptionError::UnreadableNumber, 2},
        FaultRow{"UnreadableThickness", "\n100 ten 1.5\n-100 1\n", PrescriptionError::UnreadableNumber, 2},
        FaultRow{"Exponent", "1e2 10 1.5\n-100 1\n", PrescriptionError::UnreadableNumber, 1},
        FaultRow{"FlatAsIndex", "100 10 flat\n-100 1\n", PrescriptionError::UnreadableNumber, 1},
        FaultRow{"CommaSeparated", "100,10,1.5\n-100 1\n", PrescriptionError::UnreadableNumber, 1},
        FaultRow{"FourNumbers", "100 10 1.5 2\n-100 1\n", PrescriptionError::TooManyNumbers, 1},
        FaultRow{"ThicknessLeftOutBeforeTheLast", "100 1.5\n-100 1\n", PrescriptionError::MissingNumbers, 1},
        FaultRow{"IndexZero", "100 10 0\n-100 1\n", PrescriptionError::IndexNotPositive, 1},
        FaultRow{"IndexNegative", "# n\n100 10 -1.5\n-100 1\n", PrescriptionError::IndexNotPositive, 2},
        FaultRow{"ThicknessNegative", "100 -0.5 1.5\n-100 1\n", PrescriptionError::ThicknessNegative, 1},
        FaultRow{"GlassAfterTheLast", "100 10 1.5\n-100 0 1.5\n", PrescriptionError::LastIndexNotAir, 2},
        FaultRow{"TooMany", "# many\n" + Lines(201, "flat 1 1\n"), PrescriptionError::TooManySurfaces, 202},
        FaultRow{"PlaneParallelPlate", "flat 10 1.5\nflat\n", PrescriptionError::Afocal, 0},
        FaultRow{"Biconcave", "-100 5 1.5\n100 1\n", PrescriptionError::Diverging, 0},
        FaultRow{"Nul", "100 10 1.5\n-100\0 1\n"s, PrescriptionError::NotText, 2},
        FaultRow{"ControlInAComment", "100 10 1.5 # \x1b[31m\n-100 1\n", PrescriptionError::NotText, 1}),
    [](const testing::TestParamInfo<FaultRow>& row) { return std::string(row.param.name); });

TEST(PrescriptionText, LargeAndBinaryFilesAreRefusedAtOnce)
{
    // One byte beyond the limit, though every line is a good one.
    const std::string large = Lines(planner::MaxPrescriptionBytes / 9 + 1, "flat 1 1\n");
    // Each line is 9 bytes, so rounding the count down and adding one ends 1 to 9 bytes over the
    // limit, whatever its value.
    ASSERT_GT(large.size(), planner::MaxPrescriptionBytes);
    const planner::PrescriptionRead tooLarge = planner::ReadPrescription(large);
    EXPECT_FALSE(tooLarge.prescription);
    EXPECT_EQ(tooLarge.fault.error, PrescriptionError::TooLarge);
    EXPECT_EQ(tooLarge.fault.line, 0u);

    // Random bytes, as an image or a program would bring.
    std::mt19937_64 random(3);
    // Has to stay below the size limit, or the text would be refused as too large before its bytes
    // mattered. The fixed seed gives the same bytes on every run.
    std::string binary(4096, '\0');
    for (char& c : binary)
        c = static_cast<char>(random());
    const planner::PrescriptionRead notText = planner::ReadPrescription(binary);
    EXPECT_FALSE(notText.prescription);
    EXPECT_EQ(notText.fault.error, PrescriptionError::NotText);
}

TEST(PrescriptionText, AnyPrescriptionWrittenReadsBackTheSame)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checked = 0;
    // Counts only the prescriptions that were compared, so those skipped below don't thin out the
    // test.
    while (checked < 1000) {
        // The factor applied next runs from 0.001 to 1000, which spreads radii of 15 to 500 mm
        // over 0.015 to 500 000 mm; flat ones stay 0.
        std::vector<Surface> surfaces = RandomPrescription(random);
        // Digits of every length and size, and the last thickness kept as given.
        for (Surface& surface : surfaces)
            surface.radius *= std::pow(10.0, 6.0 * unit(random) - 3.0);
        surfaces.back().thickness = unit(random) < 0.5 ? 0.0 : unit(random);
        // Traced after the changes, since new radii can turn a converging lens into one that
        // isn't. Those are skipped: the reader refuses them, so they could not come back.
        const planner::TracedLens traced = planner::TraceSurfaces(surfaces);
        if (!traced.lens)
            continue;
        ++checked;
        const std::string text = planner::PrescriptionText(surfaces);
        const planner::PrescriptionRead read = planner::ReadPrescription(text);
        ASSERT_TRUE(read.prescription) << text;
        ExpectSameSurfaces(read.prescription->surfaces, surfaces);
        // Byte for byte, stricter than ==: even 0 and −0 would differ. This works only while Lens
        // holds plain values, with no pointers and no padding between them.
        EXPECT_EQ(std::memcmp(&read.prescription->lens, &*traced.lens, sizeof(planner::Lens)), 0) << text;
    }
}

} // namespace
} // namespace skarvel::test
