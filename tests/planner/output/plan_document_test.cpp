// The plan-file format: every way a file's bytes can fail to be a plan is
// told apart, plans of both formats read with their values, and a plan
// written reads back as itself and as the same JSON the previous writer made.
#include "planner/output/plan_document.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace skarvel::test {
namespace {

using planner::DocumentError;
using planner::Field;
using planner::PlanDocument;
using planner::UnitChoice;

// A worked case as the previous writer (QJsonDocument) wrote it.
constexpr std::string_view WorkedCase = R"({
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "panel_diagonal_unit": "cm",
    "solution": 0,
    "unit": "cm",
    "values": {
        "focal_length_cm": 31.5,
        "lens_screen_cm": 335,
        "lens_transmission": 0.9,
        "optics_transmission": 0.5,
        "panel_aspect": "4:3",
        "panel_diagonal_cm": 25.4,
        "panel_transmission": 0.06,
        "screen_gain": 1
    },
    "version": 4
}
)";

// Every other field, texts that could not be read, inches and the second
// solution, and numbers at the ends of a double's range, as the previous
// writer wrote them.
constexpr std::string_view EveryField = R"({
    "format": "skarvel-plan",
    "givens": [
        "throw_ratio",
        "picture_width_cm"
    ],
    "panel_diagonal_unit": "in",
    "prescription": [
        [
            100,
            10,
            1.5168
        ],
        [
            -1e+300,
            0.5,
            1
        ]
    ],
    "solution": 1,
    "unit": "in",
    "values": {
        "f_number": "f/4 ä – \"quoted\"\\ and\ttab",
        "glass_screen_cm": 300,
        "lamp_lumens": 1e+21,
        "lens_lamp_distance_cm": 115,
        "lens_lamp_picture_cm": 45.5,
        "lens_length_cm": 12.9459,
        "lens_panel_focus_cm": 27.217,
        "lens_screen_focus_cm": 24.487,
        "lens_transmission": 0.9,
        "optics_transmission": 5e-324,
        "panel_aspect": "16:9",
        "panel_columns": 1920,
        "panel_diagonal_cm": "3,5x",
        "panel_rows": 1080,
        "panel_transmission": 1.7976931348623157e+308,
        "picture_width_cm": 0.30000000000000004,
        "room_far_cm": 450,
        "room_near_cm": 300,
        "screen_gain": 1.3,
        "throw_ratio": 1.2196213417040285
    },
    "version": 4
}
)";

// The document WorkedCase should read as. Units, solution, typed numbers, pin and workshop step
// are not set here, so the comparison also holds PlanDocument's defaults to what the file says or
// leaves out: centimetres and the first solution from its text, and the values for keys it lacks.
PlanDocument WorkedCaseDocument()
{
    PlanDocument document;
    document.givens = planner::GivenPair(Field::FocalLength, Field::LensScreen);
    document[Field::FocalLength] = 31.5;
    document[Field::LensScreen] = 335.0;
    document[Field::PanelDiagonal] = 25.4;
    document[Field::PanelAspect] = std::string("4:3");
    document[Field::OpticsTransmission] = 0.5;
    document[Field::PanelTransmission] = 0.06;
    document[Field::LensTransmission] = 0.9;
    document[Field::ScreenGain] = 1.0;
    return document;
}

// The document EveryField should read as, and whose writing should give the same JSON again. It
// sets both units, the second solution and fields of both kinds, numbers and texts, so a field
// dropped or mixed up on either way shows as a difference.
PlanDocument EveryFieldDocument()
{
    PlanDocument document;
    document.givens = planner::GivenPair(Field::ThrowRatio, Field::PictureWidth);
    document.unit = UnitChoice::Inch;
    document.panelDiagonalUnit = UnitChoice::Inch;
    document.solution = 1;
    // Non-ASCII letters, quotes, a backslash and a tab in one text: the writer has to escape the
    // last three as JSON requires, and the reader to undo it.
    document[Field::FNumber] = std::string("f/4 ä – \"quoted\"\\ and\ttab");
    document[Field::GlassScreen] = 300.0;
    document[Field::LensLength] = 12.9459;
    document[Field::LensPanelFocus] = 27.217;
    document[Field::LensLampDistance] = 115.0;
    document[Field::LensLampPicture] = 45.5;
    // One row per surface, three numbers each, in the order of the file's list. The file spells
    // -1e300 as -1e+300; the two are the same number.
    document.prescription = {{100.0, 10.0, 1.5168}, {-1e300, 0.5, 1.0}};
    document[Field::LensScreenFocus] = 24.487;
    document[Field::LampLumens] = 1e21;
    document[Field::LensTransmission] = 0.9;
    document[Field::OpticsTransmission] = 5e-324;
    document[Field::PanelAspect] = std::string("16:9");
    document[Field::PanelColumns] = 1920.0;
    // A text that is no number stays in the field as it was typed, so a length field can hold
    // either a double or a string.
    document[Field::PanelDiagonal] = std::string("3,5x");
    document[Field::PanelRows] = 1080.0;
    document[Field::PanelTransmission] = 1.7976931348623157e308;
    // The sum is 0.30000000000000004 in binary floating point, not 0.3, so the file must carry all
    // seventeen digits for it to read back.
    document[Field::PictureWidth] = 0.1 + 0.2;
    document[Field::RoomFar] = 450.0;
    document[Field::RoomNear] = 300.0;
    document[Field::ScreenGain] = 1.3;
    document[Field::ThrowRatio] = 1.2196213417040285;
    return document;
}

// The worked case as this version writes it, typed in inches: the focal
// length 12.4 in (whose centimetres, 31.496, are not what was typed) and the
// distance typed with its own unit, the focal length pinned, the workshop
// table's step, and the lens described as a thin one.
constexpr std::string_view FormatFour = R"({
    "focal_length_pinned": true,
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "lens_description": "thin",
    "panel_diagonal_unit": "cm",
    "solution": 0,
    "typed": {
        "focal_length_cm": {
            "number": 12.4,
            "unit": "in",
            "with_unit": false
        },
        "lens_screen_cm": {
            "number": 3.35,
            "unit": "m",
            "with_unit": true
        }
    },
    "unit": "in",
    "values": {
        "focal_length_cm": 31.496,
        "lens_screen_cm": 335,
        "panel_diagonal_cm": 25.4
    },
    "version": 4,
    "workshop_step_cm": 25
}
)";

// The document FormatFour should read as. Its values stay in centimetres whatever the unit, and
// what was typed stands beside them: 12.4 in is 12.4 times 2.54 = 31.496 cm, and 3.35 m is 335 cm.
PlanDocument FormatFourDocument()
{
    PlanDocument document;
    document.givens = planner::GivenPair(Field::FocalLength, Field::LensScreen);
    // Set after the givens, since the pin is part of the pair assigned above and assigning a new
    // pair would replace it.
    document.givens.Pin(true);
    document.unit = UnitChoice::Inch;
    document[Field::FocalLength] = 31.496;
    document[Field::LensScreen] = 335.0;
    document[Field::PanelDiagonal] = 25.4;
    // typed has one place per field, found through IndexOf. The last member is the file's
    // with_unit: false for a number typed bare, whose unit here is the plan's inches, true for one
    // typed with its own unit, as the metres below.
    document.typed[planner::IndexOf(Field::FocalLength)] =
        planner::TypedNumber{12.4, UnitChoice::Inch, false};
    document.typed[planner::IndexOf(Field::LensScreen)] = planner::TypedNumber{3.35, UnitChoice::Metre, true};
    document.workshopStep = 25.0;
    document.lensDescription = planner::LensDescription::Thin;
    return document;
}

// The worked case with the placement this version added: the lens's image
// circle, the panel shifted down and left, and the projector tilted down.
constexpr std::string_view FormatFive = R"({
    "focal_length_pinned": false,
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "panel_diagonal_unit": "cm",
    "solution": 0,
    "typed": {},
    "unit": "cm",
    "values": {
        "focal_length_cm": 31.5,
        "lens_image_circle_cm": 30,
        "lens_screen_cm": 335,
        "panel_diagonal_cm": 25.4,
        "panel_shift_x_cm": -0.5,
        "panel_shift_y_cm": -2.25,
        "tilt": -3.5
    },
    "version": 5,
    "workshop_step_cm": 10
}
)";

// The document FormatFive should read as. Shifts and tilt keep their negative sign. The step of
// 10, the empty typed object and the pin that is off are left at PlanDocument's defaults, which
// the file spells out, so the comparison checks those as well.
PlanDocument FormatFiveDocument()
{
    PlanDocument document;
    document.givens = planner::GivenPair(Field::FocalLength, Field::LensScreen);
    document[Field::FocalLength] = 31.5;
    document[Field::LensScreen] = 335.0;
    document[Field::PanelDiagonal] = 25.4;
    document[Field::LensImageCircle] = 30.0;
    document[Field::PanelShiftX] = -0.5;
    document[Field::PanelShiftY] = -2.25;
    document[Field::Tilt] = -3.5;
    return document;
}

// The text of this version's worked case with one piece replaced.
std::string FormatFourWith(std::string_view from, std::string_view to)
{
    std::string text(FormatFour);
    // The first occurrence is the one replaced, which matters where a piece occurs twice: "unit":
    // "in" meets the typed focal length before the plan's own unit, so TypedInAnUnknownUnit
    // changes the typed one.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The worked case with one piece of its text replaced.
std::string WorkedCaseWith(std::string_view from, std::string_view to)
{
    std::string text(WorkedCase);
    // Some rows lean on the first occurrence or on the line break after the piece: "cm" alone hits
    // panel_diagonal_unit, and "lens_screen_cm" with a newline hits the givens list, not the key
    // among the values. A piece that is not found fails the check, so a row cannot pass on an
    // unchanged text unnoticed.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One file that must be refused. bytes is a std::string, not a C string, because some rows hold
// zero bytes that would end one. version stays 0 for the rows that do not expect NewerVersion, and
// the test checks that too.
struct Refused {
    const char* name;
    std::string bytes;
    DocumentError error;
    // NewerVersion: the version the read names.
    int version = 0;
};

void PrintTo(const Refused& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedPlans : public testing::TestWithParam<Refused> {};

TEST_P(RefusedPlans, AreRefusedForTheirReason)
{
    const planner::DocumentRead read = planner::ReadPlanDocument(GetParam().bytes);
    EXPECT_FALSE(read.document);
    EXPECT_EQ(read.error, GetParam().error);
    // Also holds the version at 0 for the other errors, UnreadableVersion included, where the
    // number does not fit an int.
    EXPECT_EQ(read.version, GetParam().version);
}

const std::string Cut = std::string(WorkedCase.substr(0, WorkedCase.size() / 2));

// Rows run from the outside in: size, emptiness, encoding, JSON, then the plan's own rules. In
// 4\0003 the octal escape takes three digits, so the last 3 is a character of its own, and the
// length 3 keeps the zero byte. The bytes ED A0 80 would be the surrogate D800, and F4 90 80 80
// the code point 110000, one past the last. Input that ends too early, even inside a character, is
// Truncated; a bad byte with more text after it is NotText. Version 2147483647 still fits an int
// and is named; one more is UnreadableVersion.
INSTANTIATE_TEST_SUITE_P(
    Planner, RefusedPlans,
    testing::Values(
        // Size comes first: even white space beyond the limit is too large.
        Refused{"TooLarge", std::string(planner::MaxPlanFileSize + 1, ' '), DocumentError::TooLarge},
        Refused{"NoBytes", "", DocumentError::Empty},
        Refused{"OnlyWhiteSpace", " \n\t\r\v\f", DocumentError::Empty},
        Refused{"Nul", WorkedCaseWith("4:3", std::string("4\0003", 3)), DocumentError::NotText},
        Refused{"Utf16", std::string("{\0\"\0", 4), DocumentError::NotText},
        Refused{"Latin1", WorkedCaseWith("\"cm\"", "\"\xb5m\""), DocumentError::NotText},
        Refused{"Overlong", WorkedCaseWith("4:3", "4\xc0\xaf"), DocumentError::NotText},
        Refused{"Surrogate", WorkedCaseWith("4:3", "4\xed\xa0\x80"), DocumentError::NotText},
        Refused{"BeyondUnicode", WorkedCaseWith("4:3", "\xf4\x90\x80\x80"), DocumentError::NotText},
        Refused{"BadContinuation", WorkedCaseWith("4:3", "\xc3(3"), DocumentError::NotText},
        Refused{"CutInHalf", Cut, DocumentError::Truncated},
        Refused{"CutBeforeTheLastBrace", std::string(WorkedCase.substr(0, WorkedCase.rfind('}'))) + "\n",
                DocumentError::Truncated},
        Refused{"CutInAText", "{\"format\": \"skarvel-pl", DocumentError::Truncated},
        Refused{"CutInACharacter", "{\"format\": \"\xc3", DocumentError::Truncated},
        Refused{"CutInANumber", "{\"version\": 1.5e", DocumentError::Truncated},
        Refused{"NotJson", "PK\x03\x04 not a plan", DocumentError::Damaged},
        // Wrong inside, whole at the end: damaged, not cut short.
        Refused{"MissingComma", WorkedCaseWith("\"solution\": 0,", "\"solution\": 0"),
                DocumentError::Damaged},
        Refused{"MoreAfterThePlan", std::string(WorkedCase) + "}", DocumentError::Damaged},
        Refused{"ControlCharacterInAText", WorkedCaseWith("4:3", "4\x01"), DocumentError::Damaged},
        Refused{"LoneSurrogateEscape", WorkedCaseWith("4:3", "\\ud800"), DocumentError::Damaged},
        Refused{"NumberBeyondADouble", WorkedCaseWith("31.5", "1e400"), DocumentError::Damaged},
        Refused{"AnArray", "[]", DocumentError::Damaged},
        Refused{"AText", "\"skarvel-plan\"", DocumentError::Damaged},
        Refused{"AnotherFormat", WorkedCaseWith("\"skarvel-plan\"", "\"other\""), DocumentError::Damaged},
        Refused{"NoFormat", WorkedCaseWith("\"format\"", "\"form\""), DocumentError::Damaged},
        Refused{"NoVersion", WorkedCaseWith("\"version\"", "\"versions\""), DocumentError::Damaged},
        Refused{"VersionAsText", WorkedCaseWith("\"version\": 4", "\"version\": \"2\""),
                DocumentError::Damaged},
        Refused{"VersionZero", WorkedCaseWith("\"version\": 4", "\"version\": 0"), DocumentError::Damaged},
        Refused{"VersionNotWhole", WorkedCaseWith("\"version\": 4", "\"version\": 1.5"),
                DocumentError::Damaged},
        Refused{"UnknownUnit", WorkedCaseWith("\"unit\": \"cm\"", "\"unit\": \"km\""),
                DocumentError::Damaged},
        Refused{"PanelInMetres",
                WorkedCaseWith("\"panel_diagonal_unit\": \"cm\"", "\"panel_diagonal_unit\": \"m\""),
                DocumentError::Damaged},
        Refused{"OneGiven", WorkedCaseWith("\"focal_length_cm\",\n", ""), DocumentError::Damaged},
        Refused{"TheSameGivenTwice", WorkedCaseWith("\"lens_screen_cm\"\n", "\"focal_length_cm\"\n"),
                DocumentError::Damaged},
        Refused{"AGivenNotGeometric", WorkedCaseWith("\"lens_screen_cm\"\n", "\"panel_diagonal_cm\"\n"),
                DocumentError::Damaged},
        Refused{"AnUnknownGiven", WorkedCaseWith("\"lens_screen_cm\"\n", "\"lens_cm\"\n"),
                DocumentError::Damaged},
        Refused{"ValuesNotAnObject", WorkedCaseWith("\"values\": {", "\"values\": [], \"older\": {"),
                DocumentError::Damaged},
        Refused{"AValueNull", WorkedCaseWith("31.5", "null"), DocumentError::Damaged},
        Refused{"AValueTrue", WorkedCaseWith("31.5", "true"), DocumentError::Damaged},
        Refused{"AValueAnArray", WorkedCaseWith("31.5", "[31.5]"), DocumentError::Damaged},
        Refused{"SolutionTwo", WorkedCaseWith("\"solution\": 0", "\"solution\": 2"), DocumentError::Damaged},
        Refused{"SolutionHalf", WorkedCaseWith("\"solution\": 0", "\"solution\": 0.5"),
                DocumentError::Damaged},
        Refused{"SolutionAsText", WorkedCaseWith("\"solution\": 0", "\"solution\": \"0\""),
                DocumentError::Damaged},
        Refused{"SurfaceOfTwoNumbers",
                WorkedCaseWith("\"solution\": 0",
                               "\"prescription\": [[100, 10, 1.5], [-100, 0]], \"solution\": 0"),
                DocumentError::Damaged},
        Refused{"SurfaceWithAText",
                WorkedCaseWith("\"solution\": 0", "\"prescription\": [[100, 10, \"1.5\"]], \"solution\": 0"),
                DocumentError::Damaged},
        Refused{"PrescriptionNotAList",
                WorkedCaseWith("\"solution\": 0", "\"prescription\": 3, \"solution\": 0"),
                DocumentError::Damaged},
        Refused{"AnUnknownDescription",
                WorkedCaseWith("\"solution\": 0", "\"lens_description\": \"zoom\", \"solution\": 0"),
                DocumentError::Damaged},
        Refused{"ADescriptionNotAText",
                WorkedCaseWith("\"solution\": 0", "\"lens_description\": 2, \"solution\": 0"),
                DocumentError::Damaged},
        Refused{"NewerVersion", WorkedCaseWith("\"version\": 4", "\"version\": 6"),
                DocumentError::NewerVersion, 6},
        Refused{"NewerVersionWritten30", WorkedCaseWith("\"version\": 4", "\"version\": 3.0e1"),
                DocumentError::NewerVersion, 30},
        Refused{"LargestNewerVersion", WorkedCaseWith("\"version\": 4", "\"version\": 2147483647"),
                DocumentError::NewerVersion, INT_MAX},
        Refused{"VersionBeyondAnInt", WorkedCaseWith("\"version\": 4", "\"version\": 2147483648"),
                DocumentError::UnreadableVersion},
        Refused{"VersionHuge", WorkedCaseWith("\"version\": 4", "\"version\": 1e300"),
                DocumentError::UnreadableVersion},
        Refused{"TypedInAnUnknownUnit", FormatFourWith("\"unit\": \"in\"", "\"unit\": \"ft\""),
                DocumentError::Damaged},
        Refused{"TypedWithoutItsNumber", FormatFourWith("\"number\": 12.4,", ""), DocumentError::Damaged},
        Refused{"TypedNumberAsText", FormatFourWith("\"number\": 12.4", "\"number\": \"12.4\""),
                DocumentError::Damaged},
        Refused{"TypedWithUnitNotTrueOrFalse", FormatFourWith("\"with_unit\": false", "\"with_unit\": 0"),
                DocumentError::Damaged},
        Refused{"TypedNotAnObject", FormatFourWith("\"typed\": {", "\"typed\": [{"), DocumentError::Damaged},
        Refused{"PinnedAsText", FormatFourWith("\"focal_length_pinned\": true", "\"focal_length_pinned\": 1"),
                DocumentError::Damaged},
        // The focal length can only be pinned as one of the givens.
        Refused{"PinnedButNotGiven", FormatFourWith("\"focal_length_cm\",\n", "\"picture_width_cm\",\n"),
                DocumentError::Damaged},
        Refused{"StepZero", FormatFourWith("\"workshop_step_cm\": 25", "\"workshop_step_cm\": 0"),
                DocumentError::Damaged},
        Refused{"StepBelowZero", FormatFourWith("\"workshop_step_cm\": 25", "\"workshop_step_cm\": -5"),
                DocumentError::Damaged},
        Refused{"StepAsText", FormatFourWith("\"workshop_step_cm\": 25", "\"workshop_step_cm\": \"25\""),
                DocumentError::Damaged}),
    [](const testing::TestParamInfo<Refused>& row) { return std::string(row.param.name); });

// One file that must be read, with the document expected from it. Several rows differ in their
// bytes and share a document, which says that the difference must not matter.
struct Accepted {
    const char* name;
    std::string bytes;
    PlanDocument document;
};

void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << c.name;
}

class AcceptedPlans : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedPlans, ReadWithTheirValues)
{
    const planner::DocumentRead read = planner::ReadPlanDocument(GetParam().bytes);
    EXPECT_EQ(read.error, DocumentError::None);
    ASSERT_TRUE(read.document);
    // Whole documents are compared, so a value too many or a default not kept fails as much as a
    // wrong value.
    EXPECT_TRUE(*read.document == GetParam().document);
}

PlanDocument WorkedCaseWithSolution(int solution)
{
    PlanDocument document = WorkedCaseDocument();
    document.solution = solution;
    return document;
}

// What remains when the file holds no lens_screen_cm: the field is empty, while the givens still
// name it. A given without a value is therefore no reason to refuse a plan.
PlanDocument WorkedCaseWithoutLensScreen()
{
    PlanDocument document = WorkedCaseDocument();
    document[Field::LensScreen] = std::monostate{};
    return document;
}

// The worked case reads as the same document under versions 1, 2 and 4. The bytes EF BB BF are the
// UTF-8 byte order mark, skipped before the JSON. Spacing and key order make no difference, as the
// one-line row shows. Of two equal keys the later counts: lens_screen_cm is 335, not 1. A version
// of 4.0 and a solution of 1.0 are taken as whole numbers, where 1.5 and 0.5 are refused in the
// table above.
INSTANTIATE_TEST_SUITE_P(
    Planner, AcceptedPlans,
    testing::Values(
        Accepted{"WorkedCase", std::string(WorkedCase), WorkedCaseDocument()},
        Accepted{"FormatFour", std::string(FormatFour), FormatFourDocument()},
        Accepted{"EveryField", std::string(EveryField), EveryFieldDocument()},
        Accepted{"FormatFive", std::string(FormatFive), FormatFiveDocument()},
        Accepted{"FormatOne", WorkedCaseWith("\"version\": 4", "\"version\": 1"), WorkedCaseDocument()},
        Accepted{"FormatTwo", WorkedCaseWith("\"version\": 4", "\"version\": 2"), WorkedCaseDocument()},
        Accepted{"VersionWrittenAsDecimal", WorkedCaseWith("\"version\": 4", "\"version\": 4.0"),
                 WorkedCaseDocument()},
        Accepted{"ByteOrderMark", "\xef\xbb\xbf" + std::string(WorkedCase), WorkedCaseDocument()},
        Accepted{"OnOneLine",
                 "{\"format\":\"skarvel-plan\",\"version\":2,\"unit\":\"cm\",\"panel_diagonal_unit\":"
                 "\"cm\",\"givens\":[\"focal_length_cm\",\"lens_screen_cm\"],\"solution\":0,"
                 "\"values\":{\"focal_length_cm\":31.5,\"lens_screen_cm\":335,\"panel_diagonal_cm\":"
                 "25.4,\"panel_aspect\":\"4:3\",\"optics_transmission\":0.5,\"panel_transmission\":"
                 "0.06,\"lens_transmission\":0.9,\"screen_gain\":1}}",
                 WorkedCaseDocument()},
        Accepted{"SolutionWrittenAsDecimal", WorkedCaseWith("\"solution\": 0", "\"solution\": 1.0"),
                 WorkedCaseWithSolution(1)},
        // Keys a later version may add are passed over, whatever they hold.
        Accepted{"UnknownKeys",
                 WorkedCaseWith("\"lens_screen_cm\": 335,", "\"lens_screen_in\": [null, {\"a\": true}],"),
                 WorkedCaseWithoutLensScreen()},
        Accepted{"UnknownTopLevelKey",
                 WorkedCaseWith("\"solution\": 0,", "\"solution\": 0, \"colour\": null,"),
                 WorkedCaseDocument()},
        Accepted{
            "TheLastOfTwoEqualKeys",
            WorkedCaseWith("\"lens_screen_cm\": 335,", "\"lens_screen_cm\": 1, \"lens_screen_cm\": 335,"),
            WorkedCaseDocument()}),
    [](const testing::TestParamInfo<Accepted>& row) { return std::string(row.param.name); });

// Written and read again, a plan is itself; written, it is the JSON the
// previous writer made of it, number for number, and whole numbers keep
// their plain form ("1920", not "1920.0").
TEST(PlannerPlanDocument, WritesWhatReadsBackAndWhatThePreviousWriterWrote)
{
    // The previous writer's plans gain the keys of this version, at their
    // defaults.
    const auto withNewKeys = [](std::string_view previous) {
        // Works on the parsed JSON, so the new keys need no place in the text. lens_description is
        // not among them: the writer has to leave that key out when the plan does not set it, or
        // the comparison below fails.
        nlohmann::json json = nlohmann::json::parse(previous);
        json["version"] = planner::PlanFormatVersion;
        json["typed"] = nlohmann::json::object();
        json["focal_length_pinned"] = false;
        json["workshop_step_cm"] = 10;
        return json;
    };
    // Each document beside the JSON it must be written as. FormatFour already has the newer keys,
    // so just its version is moved up; FormatFive is taken unchanged, which ties PlanFormatVersion
    // to 5.
    const std::pair<PlanDocument, nlohmann::json> cases[] = {
        {WorkedCaseDocument(), withNewKeys(WorkedCase)},
        {EveryFieldDocument(), withNewKeys(EveryField)},
        {FormatFourDocument(),
         [] {
             nlohmann::json json = nlohmann::json::parse(FormatFour);
             json["version"] = planner::PlanFormatVersion;
             return json;
         }()},
        {FormatFiveDocument(), nlohmann::json::parse(FormatFive)},
    };
    for (const auto& [document, expected] : cases) {
        const std::string written = planner::WritePlanDocument(document);
        const planner::DocumentRead read = planner::ReadPlanDocument(written);
        ASSERT_TRUE(read.document) << written;
        EXPECT_TRUE(*read.document == document) << written;
        // Compared as parsed JSON, so key order and spacing are free. A whole number and a decimal
        // of the same value count as equal there, which is why the text itself is searched below
        // for 1920 without a decimal point.
        EXPECT_EQ(nlohmann::json::parse(written), expected) << written;
    }
    // The comma matters: without it 1920.0 would be found too.
    EXPECT_NE(planner::WritePlanDocument(EveryFieldDocument()).find("\"panel_columns\": 1920,"),
              std::string::npos);
}

// A text the window could not have made (not UTF-8) is still saved, with
// replacement characters, rather than lost.
TEST(PlannerPlanDocument, WritesATextThatIsNotUtf8WithReplacementCharacters)
{
    PlanDocument document = WorkedCaseDocument();
    // The byte FF occurs in no UTF-8 text, so it cannot go into the file as it is. It comes back
    // as EF BF BD, the replacement character U+FFFD, and the 4 before it is kept.
    document[Field::PanelAspect] = std::string("4\xff");
    const planner::DocumentRead read = planner::ReadPlanDocument(planner::WritePlanDocument(document));
    ASSERT_TRUE(read.document);
    EXPECT_EQ((*read.document)[Field::PanelAspect], planner::FieldValue(std::string("4\xef\xbf\xbd")));
}

// Beside a lens that gives its own focal length, a file read by any front
// end gives no focal length of its own, and an empty given stands for the
// lens's: the givens and the focal length as read, for files as the window,
// the page and earlier programs wrote them.
struct LensGivensCase {
    const char* name;
    // A piece of JSON put at the end of the values object; it describes the lens and may close
    // that object itself.
    const char* lens;
    const char* givens;
    // The givens expected after reading, which may differ from those in the file.
    Field older;
    Field newer;
    // Whether the file's focal length of 31.5 is still a number after reading; otherwise the field
    // must hold none.
    bool focalLengthKept;
};

TEST(PlannerPlanDocument, ALensThatGivesItsFocalLengthLeavesNoneGivenBesideIt)
{
    constexpr const char* Measured = R"("lens_lamp_distance_cm": 64.487, "lens_lamp_picture_cm": 52.217)";
    // The prescription belongs beside the values, not in them, so this piece closes the values
    // object after lens_screen_cm. The file text below therefore ends with one brace for it and
    // with two for the others.
    constexpr const char* Prescribed =
        R"("lens_screen_cm": 330}, "prescription": [[100, 5, 1.5], [-100, 0, 1]])";
    // In the empty-given row lens_screen_cm is a given without a value, and FocalLength takes its
    // place as the older one. With a value of 330 for it, both givens stand and the focal length
    // is kept. In the earlier window's rows the givens stay as written, but the 31.5 is dropped. A
    // panel-side focus alone does not make a lens give its own focal length, so the thin row
    // changes nothing.
    const LensGivensCase cases[] = {
        {"earlier window, measured", Measured, R"("focal_length_cm", "glass_screen_cm")", Field::FocalLength,
         Field::GlassScreen, false},
        {"earlier window, prescribed", Prescribed, R"("glass_screen_cm", "focal_length_cm")",
         Field::GlassScreen, Field::FocalLength, false},
        {"page, an empty given", Measured, R"("lens_screen_cm", "glass_screen_cm")", Field::FocalLength,
         Field::GlassScreen, false},
        {"page, both given", Prescribed, R"("lens_screen_cm", "glass_screen_cm")", Field::LensScreen,
         Field::GlassScreen, true},
        {"thin lens", R"("lens_panel_focus_cm": 20)", R"("focal_length_cm", "glass_screen_cm")",
         Field::FocalLength, Field::GlassScreen, true},
    };
    for (const LensGivensCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file holds a focal length and a glass_screen_cm of 300, whatever its givens, so a
        // row differs in the lens and the givens alone. Comparing c.lens with Prescribed compares
        // pointers, which works because the row was filled from that same pointer; a copy of the
        // text would not match.
        const std::string file = std::string(R"({"format": "skarvel-plan", "version": 4, "unit": "cm",
            "panel_diagonal_unit": "cm", "solution": 0, "givens": [)") +
                                 c.givens +
                                 R"(], "values": {"focal_length_cm": 31.5, "glass_screen_cm": 300, )" +
                                 c.lens + (c.lens == Prescribed ? "}" : "}}");
        const planner::DocumentRead read = planner::ReadPlanDocument(file);
        ASSERT_TRUE(read.document) << file;
        EXPECT_EQ(read.document->givens.Order()[0], c.older);
        EXPECT_EQ(read.document->givens.Order()[1], c.newer);
        // Asks for the kind of value, not the number: a dropped focal length holds no double.
        EXPECT_EQ(std::holds_alternative<double>((*read.document)[Field::FocalLength]), c.focalLengthKept);
        // Written again, the plan reads the same.
        const planner::DocumentRead again =
            planner::ReadPlanDocument(planner::WritePlanDocument(*read.document));
        ASSERT_TRUE(again.document);
        // The change made on reading must settle at once: a second reading that changed the givens
        // or values again would alter a plan each time it is saved.
        EXPECT_EQ(*again.document, *read.document);
    }
}

} // namespace
} // namespace skarvel::test
