// The built program, run over a table of command lines in English and in a
// German locale: exit code, what stands on standard output and on standard
// error, and nothing on standard output when there is no result.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/planner/command/run_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

// Starts the built skarvel-plan as a child process and judges it from outside, by exit code,
// standard output and standard error. A table of command lines goes through one parameterised
// test. The tests after it parse JSON and CSV, compare whole texts, or check figures against lens
// formulas worked out in place. Most runs go through RunPlan, and the tests that change the
// loader's environment or copy the program start QProcess themselves. WorkedCase is the shared
// starting point: tests copy it and append options, so a changed value here moves expected figures
// in the table, in the JSON test and in the kept texts.
const QStringList WorkedCase = {
    "--panel-diagonal", "25.4", "--panel-resolution", "1024x768", "--focal-length", "31.5",
    "--f-number",       "4",    "--lens-screen",      "335",      "--room",         "300..450",
    "--lamp-lumens",    "10000"};

// The worked case without one option and its value.
QStringList WorkedCaseWithout(const QString& option)
{
    // The arguments are taken as a copy, so the shared list stays whole for the other tests.
    QStringList arguments = WorkedCase;
    // The option must be spelled as it stands in WorkedCase, because indexOf gives -1 for an
    // absent one and remove needs a valid position.
    const qsizetype at = arguments.indexOf(option);
    // Two entries go because an option is followed directly by its value. For "--lens-screen"
    // these are positions 8 and 9, the option and "335", which leaves 12 of the 14 strings.
    arguments.remove(at, 2);
    return arguments;
}

// One row of the table: a command line, the locale it runs in and what must come of it.
struct CommandCase {
    // Also becomes the last part of the test's name through the lambda at the end of the table, so
    // it must be unique among the rows and hold nothing but letters and digits.
    std::string name;
    QStringList arguments;
    // The locale name as RunPlan puts it into LC_ALL and LANG. It decides the language of the
    // words and the decimal mark that the expected texts must carry.
    QString language;
    // In the rows, 0 stands for a result, 1 for values that were read but give no plan, such as a
    // screen inside the focal length, and 2 for a command line that is refused as written, such as
    // an unknown option. RunPlan reports a crash as -1, which matches no row.
    int exitCode;
    // Texts that must stand on standard output (exit 0) or standard error.
    QStringList expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// CommandCase. Without it a failing row would be shown as the raw bytes of the struct instead of
// its name.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds no state of its own. It ties the tests below to CommandCase as their parameter, so the
// rows do not depend on each other or on their order.
class Commands : public testing::TestWithParam<CommandCase> {};

// Runs the row once and applies the same checks whatever the row is about. The checks are EXPECTs,
// so a wrong exit code still lets the missing texts be reported, with the stream they were sought
// in.
TEST_P(Commands, ExitWithTheirCodeAndSayWhy)
{
    const CommandCase& c = GetParam();
    const Finished run = RunPlan(c.arguments, c.language);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    // The stream is chosen by the code the row expects, not by the code the run returned. A row
    // that expects success but fails is therefore searched on standard output, and its error text
    // appears with the exit code check above.
    const QString& shown = c.exitCode == 0 ? run.out : run.err;
    // The texts are sought independently of each other, so their order in the row says nothing
    // about their order in the output.
    for (const QString& text : c.expected)
        EXPECT_TRUE(shown.contains(text)) << "missing \"" << text.toStdString() << "\" in:\n"
                                          << shown.toStdString();
    // A refused command must leave nothing for a program that reads its standard output.
    if (c.exitCode != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Exactly one line break means one message of one line. The rows with control characters
        // lean on this: if the value "31\n5" were echoed raw, the count would be 2.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

// Tests that pass no language run under RunPlan's default "C", not under English. The two names
// here are for runs whose words or decimal marks matter.
const QString German = QStringLiteral("de_DE.UTF-8");
const QString English = QStringLiteral("en_US.UTF-8");

// Must stand after WorkedCase, since objects at namespace scope are initialised in the order of
// their definitions within a file, and this one copies the other.
const QStringList WorkedCaseWithTargetLuminance = WorkedCase + QStringList{"--target-luminance", "50"};

// The help, made from the field table, and the text table with every figure
// read word for word as kept in the golden files, in English and in German.
TEST(PlannerWords, ReadAsKept)
{
    // Pairs a command line and its locale with the kept text that its output must equal.
    struct Golden {
        QStringList arguments;
        QString language;
        // The file's name within the golden directory, also used to tell the four cases apart in a
        // failure message.
        const char* name;
    };
    for (const Golden& golden :
         {Golden{{"--help"}, English, "help.en.txt"}, Golden{{"--help"}, German, "help.de.txt"},
          Golden{WorkedCaseWithTargetLuminance, English, "worked_case.en.txt"},
          Golden{WorkedCaseWithTargetLuminance, German, "worked_case.de.txt"}}) {
        // The directory macro must expand to a string literal, because the slash is joined to it
        // by literal concatenation at compile time.
        QFile kept(QStringLiteral(SKARVEL_PLANNER_GOLDEN_DIR "/") + QLatin1String(golden.name));
        // A file that cannot be opened ends the whole test here, since there would be nothing to
        // compare with. A differing text does not, so the remaining cases still run.
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << golden.name;
        const Finished run = RunPlan(golden.arguments, golden.language);
        EXPECT_EQ(run.exitCode, 0) << golden.name;
        // The comparison is byte for byte, line ends and padding included, as the file is opened
        // without text translation. A deliberate change of a word, a column width or a figure
        // therefore needs the kept file changed with it, in both languages.
        EXPECT_EQ(run.out.toStdString(), kept.readAll().toStdString()) << golden.name;
    }
}

// Many expected figures follow from 1/f = 1/g + 1/b. For LensForAPictureInMetres, V = 250/25.4 =
// 9.843 and f = 350/(1 + V) = 32.28 cm. Two rows sit at the limit of double. With V = 1e-300, b =
// 30(1 + V) is exactly 30. With f = 22 and 4.7e17 cm from panel to screen, g exceeds f by about
// 22²/4.7e17 = 1.0e-15, less than half the step of 3.6e-15 between doubles there. A new row needs
// its own name and the locale its texts are written in.
INSTANTIATE_TEST_SUITE_P(
    Planner, Commands,
    testing::Values(
        CommandCase{"WorkedCaseInEnglish",
                    WorkedCase,
                    English,
                    0,
                    {"Panel to lens", "34.77 cm", "244.73 cm (96.35 in)", "1.71 : 1", "± 0.88 mm",
                     "± 8.13 cm", "13.25 mm", "270 lm", "93.9 lx", "29.9 cd/m² (8.7 fL)", "78 %"}},
        CommandCase{"WorkedCaseInGerman",
                    WorkedCase,
                    German,
                    0,
                    {"Panel–Objektiv", "34,77 cm", "244,73 cm", "Projektionsverhältnis", "1,71 : 1",
                     "± 8,13 cm", "Fokusweg im Raum", "13,25 mm", "29,9 cd/m²"}},
        CommandCase{"LensForAPictureInMetres",
                    {"--panel-diagonal", "10in", "--lens-screen", "3,5m", "--picture-diagonal", "250"},
                    English,
                    0,
                    {"Focal length", "32.28 cm", "250.00 cm (98.43 in)"}},
        CommandCase{"BothSolutions",
                    {"--focal-length", "10", "--panel-screen", "45"},
                    English,
                    0,
                    {"Solution 1 of 2 (enlarging)", "Solution 2 of 2 (reducing)", "30.00 cm", "0.50"}},
        CommandCase{"Help", {"--help"}, English, 0, {"--panel-diagonal LEN", "--sweep NAME=FROM..TO:STEP"}},
        CommandCase{"HelpInGerman", {"--help"}, German, 0, {"Aufruf: skarvel-plan", "--room LEN..LEN"}},
        CommandCase{"Version", {"--version"}, English, 0, {"skarvel-plan "}},
        CommandCase{"ScreenTooClose",
                    {"--focal-length", "31.5", "--lens-screen", "30"},
                    English,
                    1,
                    {"--lens-screen", "the screen must be farther from the lens than its focal length"}},
        CommandCase{"ScreenTooCloseInGerman",
                    {"--focal-length", "31,5", "--lens-screen", "30"},
                    German,
                    1,
                    {"Leinwand muss weiter vom Objektiv entfernt sein", "31,5 cm"}},
        CommandCase{"PanelAndScreenTooClose",
                    {"--focal-length", "31.5", "--panel-screen", "1m"},
                    English,
                    1,
                    {"with f = 31.5 cm the panel and the screen must be at least 4f = 126 cm apart"}},
        CommandCase{"NegativeLength",
                    {"--focal-length", "-31.5", "--lens-screen", "335"},
                    English,
                    1,
                    {"--focal-length", "greater than zero"}},
        CommandCase{"TwoPictureSizes",
                    {"--panel-diagonal", "25.4", "--picture-width", "200", "--magnification", "8"},
                    English,
                    1,
                    {"--picture-width", "same quantity"}},
        CommandCase{"SizeWithoutPanel",
                    {"--focal-length", "31.5", "--picture-diagonal", "250"},
                    English,
                    1,
                    {"needs the panel diagonal"}},
        // Answers that would put the screen or the panel at f are refused, never printed.
        CommandCase{"ScreenWithinTheLastDigitOfTheFocalLength",
                    {"--focal-length", "30", "--magnification", "0." + QString(299, '0') + "1"},
                    English,
                    1,
                    {"the lens to screen distance would lie closer to the focal length (30 cm) than the "
                     "numbers can tell apart"}},
        CommandCase{"PanelWithinTheLastDigitOfTheFocalLength",
                    {"--focal-length", "22", "--panel-screen", "470000000000000000"},
                    English,
                    1,
                    {"the panel to lens distance would lie closer to the focal length (22 cm)"}},
        CommandCase{"PanelScreenWhoseSquareOverflowsInGerman",
                    {"--focal-length", "1", "--panel-screen", "1" + QString(200, '0')},
                    German,
                    1,
                    {"der Abstand Panel–Objektiv läge näher an der Brennweite (1 cm)"}},
        CommandCase{"ThrowRatioForAHundredInchPicture",
                    {"--panel-diagonal", "25.4", "--panel-aspect", "16:9", "--picture-diagonal", "100in",
                     "--throw-ratio", "1.2"},
                    English,
                    0,
                    {"Lens to screen              265.66 cm", "1.20 : 1"}},
        // The projection triplet of f 330 mm by its data sheet, the screen 3 m
        // from its front glass.
        CommandCase{
            "TripletByItsDataSheet",
            {"--focal-length", "330mm", "--lens-length", "129.459mm", "--lens-panel-focus", "272.17mm",
             "--lens-screen-focus", "244.87mm", "--glass-screen", "3m"},
            English,
            0,
            {"  Panel to glass               31.17 cm\n", "  Glass to screen             300.00 cm\n"}},
        // Measured: the sun focuses 20 cm behind one glass and 15 cm behind
        // the other, a lamp 115 cm before the lens is sharp 45 cm behind it:
        // f = √((115 - 15)(45 - 20)) = 50 cm; with c = 300 cm, b = 335 cm,
        // g = 1/(1/50 - 1/335) = 58.7719 cm and a = g - (f - pf) = 28.77 cm.
        CommandCase{
            "MeasuredLens",
            {"--lens-panel-focus", "20", "--lens-screen-focus", "150mm", "--lens-measured", "1,15m:45",
             "--glass-screen", "3m"},
            English,
            0,
            {"  Focal length                 50.00 cm\n", "  Panel to glass               28.77 cm\n"}},
        CommandCase{"FocalLengthBesideAMeasuredLensInGerman",
                    {"--lens-panel-focus", "20", "--lens-screen-focus", "15", "--lens-measured", "115:45",
                     "--glass-screen", "300", "--focal-length", "48"},
                    German,
                    1,
                    {"--focal-length: ist doppelt angegeben: Das vermessene Objektiv ergibt seine eigene "
                     "Brennweite (50 cm, angegeben: 48 cm)"}},
        CommandCase{
            "TwoValuesBesideAMeasuredLens",
            {"--lens-panel-focus", "20", "--lens-screen-focus", "15", "--lens-measured", "115:45",
             "--glass-screen", "300", "--panel-screen", "400"},
            English,
            1,
            {"--glass-screen: is one value too many: the lens gives the focal length, and the panel to "
             "screen given completes the plan"}},
        CommandCase{"LampInsideTheFocusInGerman",
                    {"--lens-panel-focus", "20", "--lens-screen-focus", "15", "--lens-measured", "12:45",
                     "--glass-screen", "300"},
                    German,
                    1,
                    {"Abstand der Messlampe: kann nicht stimmen", "(15 cm, angegeben: 12 cm)"}},
        CommandCase{"MeasurementWithoutItsPicture",
                    {"--lens-panel-focus", "20", "--lens-screen-focus", "15", "--lens-measured", "115",
                     "--glass-screen", "300"},
                    English,
                    2,
                    {"--lens-measured \"115\": write the lamp's distance and its sharp picture's as X:Y"}},
        CommandCase{
            "TiltTooSteepInGerman",
            {"--panel-diagonal", "38", "--focal-length", "33", "--lens-screen", "3m", "--tilt", "-50"},
            German,
            1,
            {"Neigung: ist zu steil: die Neigung muss in beide Richtungen unter 45° bleiben "
             "(angegeben: -50°)"}},
        CommandCase{"ShiftWithoutThePanel",
                    {"--focal-length", "33", "--lens-screen", "3m", "--panel-shift", "0:-2"},
                    English,
                    1,
                    {"panel shift: needs the panel diagonal"}},
        CommandCase{
            "ShiftWithOneLength",
            {"--panel-diagonal", "38", "--focal-length", "33", "--lens-screen", "3m", "--panel-shift", "-2"},
            English,
            2,
            {"--panel-shift \"-2\": write the panel's shift to the right and up as X:Y"}},
        CommandCase{"NotCoveredIsAWarning",
                    {"--panel-diagonal", "38", "--focal-length", "33", "--lens-screen", "3m", "--panel-shift",
                     "0:-3", "--lens-image-circle", "40"},
                    English,
                    0,
                    {"  Image circle needed", "cm (the lens's 40.00 cm does not cover it)\n",
                     "Warning: the lens's image circle does not cover the panel"}},
        CommandCase{"LensDataWithoutFocalLength",
                    {"--panel-lens", "40", "--lens-screen", "300", "--lens-panel-focus", "27"},
                    English,
                    1,
                    {"panel-side focal distance: needs the focal length"}},
        CommandCase{"PanelAtTheGlassInGerman",
                    {"--focal-length", "31,5", "--panel-glass", "0"},
                    German,
                    1,
                    {"--panel-glass: setzt das Panel in das Objektiv"}},
        CommandCase{"ThrowRatioWithoutPanel",
                    {"--focal-length", "31.5", "--throw-ratio", "1.5"},
                    English,
                    1,
                    {"--throw-ratio: needs the panel diagonal: the throw ratio is panel to lens"}},
        CommandCase{"ThrowRatioInsideTheFocalLengthInGerman",
                    {"--panel-diagonal", "25.4", "--focal-length", "31.5", "--throw-ratio", "1.5"},
                    German,
                    1,
                    {"--throw-ratio: ergibt kein reelles Bild", "größer als 1,5502 sein (angegeben: 1,5)"}},
        CommandCase{
            "SweepOverTheThrowRatio",
            {"--panel-diagonal", "25.4", "--focal-length", "31.5", "--sweep", "throw-ratio=1.6..2:0.2"},
            English,
            0,
            {"H cm         TR\n", "      1.60\n", "      1.80\n", "      2.00\n"}},
        CommandCase{"OneGiven", {"--focal-length", "31.5"}, English, 1, {"exactly two", "given: 1"}},
        CommandCase{"SweepThroughTheFocalLength",
                    {"--focal-length", "31.5", "--sweep", "lens-screen=20..100:10"},
                    English,
                    1,
                    {"at lens-screen = 20", "focal length"}},
        CommandCase{"RoomTypedBackwards",
                    {"--focal-length", "31.5", "--lens-screen", "335", "--room", "450..300"},
                    English,
                    1,
                    {"farthest screen distance: must be at least the nearest screen distance (450 cm, "
                     "given: 300 cm)"}},
        CommandCase{"RoomTypedBackwardsInGerman",
                    {"--focal-length", "31,5", "--lens-screen", "335", "--room", "4,5m..3m"},
                    German,
                    1,
                    {"größter Leinwandabstand: muss mindestens so groß sein wie der kleinste "
                     "Leinwandabstand (450 cm, angegeben: 300 cm)"}},
        CommandCase{"RoomOfOneDistance",
                    {"--focal-length", "31.5", "--lens-screen", "335", "--room", "400..400"},
                    English,
                    0,
                    {"Focus travel over the room", " 0.00 mm"}},
        CommandCase{"RoomWithThreeDots",
                    {"--focal-length", "31.5", "--lens-screen", "335", "--room", "300...450"},
                    English,
                    2,
                    {"--room \"300...450\"", "LEN..LEN"}},
        CommandCase{"SweepWithThreeDots",
                    {"--focal-length", "31.5", "--sweep", "lens-screen=300...450:10"},
                    English,
                    2,
                    {"NAME=FROM..TO:STEP"}},
        CommandCase{"SweptValueAlsoGiven",
                    {"--focal-length", "31.5", "--lens-screen", "335", "--sweep", "lens-screen=300..450:10"},
                    English,
                    2,
                    {"--lens-screen is also swept by --sweep: give it only there"}},
        CommandCase{
            "UnknownUnit", {"--focal-length", "31.5ft"}, English, 2, {"--focal-length", "unknown unit"}},
        CommandCase{"TwoDecimalMarks", {"--focal-length", "12,5,3"}, English, 2, {"not a number"}},
        CommandCase{"Infinity", {"--lens-screen", "inf"}, English, 2, {"--lens-screen", "not a number"}},
        CommandCase{"EmptyValue", {"--lens-screen="}, English, 2, {"empty"}},
        CommandCase{"OptionTwice",
                    {"--focal-length", "31.5", "--focal-length", "40"},
                    English,
                    2,
                    {"--focal-length", "more than once"}},
        CommandCase{"OptionTwiceInGerman",
                    {"--focal-length", "31.5", "--focal-length", "40"},
                    German,
                    2,
                    {"mehr als einmal"}},
        CommandCase{"UnknownOption", {"--focal", "31.5"}, English, 2, {"unknown option --focal"}},
        CommandCase{"MissingValue", {"--focal-length"}, English, 2, {"--focal-length needs a value"}},
        CommandCase{"BadFormat", {"--format", "xml"}, English, 2, {"text, json or csv"}},
        CommandCase{
            "BadSweepName",
            {"--sweep", "room=1..2:1"},
            English,
            2,
            {"NAME must be one of focal-length, panel-lens, lens-screen, panel-screen, magnification, "
             "picture-diagonal, picture-width, picture-height, throw-ratio"}},
        CommandCase{"TooLongASweep",
                    {"--focal-length", "1", "--sweep", "lens-screen=2..1000002:1"},
                    English,
                    2,
                    {"more than 1000000 rows"}},
        CommandCase{"StrayArgument", {"31.5"}, English, 2, {"unexpected argument"}},
        // Numbers a person reads carry no group separators: 100.000 lm would read back as 100.
        CommandCase{"NoGroupSeparatorsInGerman",
                    {"--focal-length", "3000", "--lens-screen", "33000", "--lamp-lumens", "100000000"},
                    German,
                    0,
                    {"3300,00 cm", "33000,00 cm", "36300,00 cm"}},
        CommandCase{"PersianDigits",
                    {"--focal-length", "\u06F3\u06F1\u066B\u06F5", "--lens-screen", "\u06F3\u06F3\u06F5"},
                    "fa_IR.UTF-8",
                    0,
                    {"\u06F3\u06F4\u066B\u06F7\u06F7 cm"}},
        CommandCase{"ArabicIndicDigits",
                    {"--focal-length", "\u0663\u0661\u066B\u0665", "--lens-screen", "\u0663\u0663\u0665"},
                    "ar_EG.UTF-8",
                    0,
                    {"\u0663\u0664\u066B\u0667\u0667 cm"}},
        CommandCase{"TooSmallToTellFromZero",
                    {"--focal-length", "0." + QString(400, '0') + "1"},
                    English,
                    2,
                    {"too small to be told from zero"}},
        CommandCase{"JustShortOfFourFocalLengths",
                    {"--focal-length", "120", "--panel-screen", "479.99999999999994"},
                    English,
                    1,
                    {"4f = 480 cm apart (given: 479.9999999999999 cm)"}},
        CommandCase{"SweepStepWithAllItsDigits",
                    {"--focal-length", "31.5", "--sweep", "lens-screen=0.000001..1:1"},
                    English,
                    1,
                    {"at lens-screen = 0.000001:"}},
        // Echoed values cannot move the cursor or add lines: one line on standard error.
        CommandCase{
            "EscapeSequenceInAValue", {"--focal-length", "3\x1b[2J1"}, English, 2, {"\"3\\x1b[2J1\""}},
        CommandCase{"NewlineInAValue", {"--focal-length", "31\n5"}, English, 2, {"\"31\\n5\""}},
        CommandCase{"ControlsInAnOption", {"--focal\r\u202E"}, English, 2, {"--focal\\r\\u202e"}}),
    [](const testing::TestParamInfo<CommandCase>& row) { return row.param.name; });

// Parses the JSON of the worked case and checks figures that can be derived by hand from its
// arguments. A target luminance is added because the lamp figure checked last depends on it.
TEST(PlannerCommand, JsonHoldsEveryGroupAsShortestNumbers)
{
    const Finished run = RunPlan(QStringList(WorkedCase) << "--format"
                                                         << "json"
                                                         << "--target-luminance"
                                                         << "50");
    // The following steps build on each other: the exit code first, then a parse without error,
    // then the number of solutions, so that a failure is reported at its cause and not as missing
    // values.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonArray solutions = document.object().value("solutions").toArray();
    // Focal length and lens to screen fix a single panel distance, so there is one solution, yet
    // it still stands in an array.
    ASSERT_EQ(solutions.size(), 1);
    const QJsonObject s = solutions[0].toObject();
    // Exact equality is meant: 10552.5/303.5 must survive being printed and read back without
    // losing a bit. This holds when enough digits are written.
    EXPECT_EQ(s.value("panel_lens_cm").toDouble(), 31.5 * 335 / (335 - 31.5));
    // Looks at the text itself, which parsing would hide. The comma right after the last digit
    // shows that the number ends there, without surplus digits such as a fixed precision would
    // add.
    EXPECT_TRUE(run.out.contains("\"panel_lens_cm\":34.76935749588139,"));
    EXPECT_EQ(s.value("lens_screen_cm").toDouble(), 335.0);
    for (const char* key :
         {"focal_length_cm", "panel_screen_cm", "magnification", "picture_diagonal_cm", "picture_width_cm",
          "picture_height_cm", "throw_ratio", "corner_falloff", "field_fresnel_focal_length_cm"})
        EXPECT_TRUE(s.value(key).isDouble()) << key;
    // The panel's travel between the ends of the room: 31.5·300/268.5 = 35.1955 cm for the near
    // screen, 31.5·450/418.5 = 33.8710 cm for the far one, 1.3246 cm apart.
    EXPECT_DOUBLE_EQ(s.value("room").toObject().value("focus_travel_cm").toDouble(), 1.3245629843215028);
    // The panel is 25.4·0.8 = 20.32 cm wide, so a pixel measures 20.32/1024 = 0.01984 cm, and
    // 0.1912 cm once enlarged by V = 9.635.
    EXPECT_DOUBLE_EQ(s.value("pixel").toObject().value("on_screen_cm").toDouble(), 0.19119295634920636);
    // The distance at which the picture's width spans 30 degrees: half of 195.78 cm divided by tan
    // 15° gives 365.33 cm.
    EXPECT_DOUBLE_EQ(s.value("seating").toObject().value("width_fills_30_degrees_cm").toDouble(),
                     365.3334154980028);
    // On the panel side the tolerance is 4·0.01984·(1 + 1/9.635) = 0.0876 cm, from the f-number
    // and the pixel size. On the screen side it grows with V², 0.0876·92.83 = 8.13 cm.
    EXPECT_DOUBLE_EQ(s.value("focus").toObject().value("screen_side_cm").toDouble(), 8.133287666918617);
    EXPECT_DOUBLE_EQ(s.value("light").toObject().value("screen_lumens_lm").toDouble(), 270.0);
    // 270 lm over 1.958 m by 1.468 m are 93.92 lx, which divided by π gives 29.896 cd/m². Light
    // scales with the lamp, so 50 cd/m² take 10000·50/29.896, about 16725 lm.
    EXPECT_DOUBLE_EQ(s.value("light").toObject().value("lamp_lumens_for_target_lm").toDouble(),
                     16724.805147985237);
}

// Every solution names the distances to the glass and the lens; a thin lens
// has its glass at its principal planes.
TEST(PlannerCommand, JsonGivesTheGlassDistancesAndTheLens)
{
    // Covers both ends of the lens description: first a lens given by its focal length alone, read
    // as JSON, then one given by its data sheet, read as CSV.
    const Finished thin = RunPlan(QStringList(WorkedCase) << "--format"
                                                          << "json");
    ASSERT_EQ(thin.exitCode, 0) << thin.err.toStdString();
    const QJsonObject t =
        QJsonDocument::fromJson(thin.out.toUtf8()).object().value("solutions").toArray()[0].toObject();
    EXPECT_EQ(t.value("panel_glass_cm"), t.value("panel_lens_cm"));
    EXPECT_EQ(t.value("glass_screen_cm"), t.value("lens_screen_cm"));
    const QJsonObject lens = t.value("lens").toObject();
    // For a thin lens both focal distances equal f, and the principal planes, at f minus the focal
    // distance, come out as 31.5 - 31.5 = 0.
    const std::pair<const char*, double> expected[] = {
        {"focal_length_cm", 31.5},         {"length_cm", 0.0},
        {"panel_focus_cm", 31.5},          {"screen_focus_cm", 31.5},
        {"panel_principal_plane_cm", 0.0}, {"screen_principal_plane_cm", 0.0}};
    // The figures, and the word for how the lens was described.
    EXPECT_EQ(lens.size(), static_cast<qsizetype>(std::size(expected)) + 1);
    EXPECT_EQ(lens.value("description").toString(), QStringLiteral("thin"));
    // The default of -1 matters for the entries whose expected value is 0.0: with the usual
    // default of 0 a missing key would pass as a correct zero.
    for (const auto& [key, number] : expected)
        EXPECT_EQ(lens.value(QString::fromLatin1(key)).toDouble(-1.0), number) << key;

    // Lengths here are in cm without a unit. The screen's distance from its principal plane is 300
    // + (33 - 24.487) = 308.513 cm, so g = 33·308.513/275.513 = 36.953 cm, and the panel stands
    // 36.953 - 5.783 = 31.17 cm from the glass.
    const Finished thick =
        RunPlan({"--focal-length", "33", "--lens-length", "12.9459", "--lens-panel-focus", "27.217",
                 "--lens-screen-focus", "24.487", "--glass-screen", "300", "--format", "csv"});
    ASSERT_EQ(thick.exitCode, 0) << thick.err.toStdString();
    // CSV lines end in CR LF. The first is the header and the second is the one solution of this
    // plan.
    const QStringList lines = thick.out.split(QStringLiteral("\r\n"));
    const QStringList header = lines[0].split(',');
    const QStringList row = lines[1].split(',');
    // Must come before the lookups below, which use a position found in the header as an index
    // into the row.
    ASSERT_EQ(header.size(), row.size());
    // Finds a cell by its column's name, so the checks hold wherever the column stands. The key
    // must be in the header, as indexOf would otherwise give -1.
    const auto value = [&](const char* key) {
        return row[header.indexOf(QString::fromLatin1(key))].toDouble();
    };
    // The reference has two decimals, so half a unit of the last one is allowed. The values given
    // on the command line are compared exactly instead.
    EXPECT_NEAR(value("panel_glass_cm"), 31.17, 5e-3);
    EXPECT_EQ(value("glass_screen_cm"), 300.0);
    EXPECT_EQ(value("lens.length_cm"), 12.9459);
    // Text cells carry their quotation marks in the CSV, and the row was split without removing
    // them, so they belong to the expected string.
    EXPECT_EQ(row[header.indexOf(QStringLiteral("lens.description"))], QStringLiteral("\"data_sheet\""));
    EXPECT_NEAR(value("lens.panel_principal_plane_cm"), 33.0 - 27.217, 1e-12);
    EXPECT_NEAR(value("lens.screen_principal_plane_cm"), 33.0 - 24.487, 1e-12);
    // From panel to screen is measured through the lens body: 31.17 + 12.95 + 300 = 344.12 cm.
    // Adding g and b would give 345.47 cm, since the principal planes of this lens are crossed by
    // 1.35 cm.
    EXPECT_NEAR(value("panel_screen_cm"), value("panel_glass_cm") + 12.9459 + 300.0, 1e-9);
}

// The coverage, the tilt and the room's glass keys, exactly as named, with
// figures worked here: the circle through the farthest corner, the picture
// moved by -V times the shift, the keystone cos(ε - α)/cos(ε + α) with
// tan α = (H/2)/b, and the glass f - pf before H at both ends of the room.
TEST(PlannerCommand, JsonGivesTheCoverageTheTiltAndTheRoomsGlass)
{
    // One run carries the options for all three groups. The shift mixes units on purpose of the
    // syntax: 5mm is 0.5 cm to the right, and -2 without a unit is 2 cm down.
    const Finished run = RunPlan({"--panel-diagonal",
                                  "38",
                                  "--focal-length",
                                  "33",
                                  "--lens-length",
                                  "12.9459",
                                  "--lens-panel-focus",
                                  "27.217",
                                  "--lens-screen-focus",
                                  "24.487",
                                  "--glass-screen",
                                  "300",
                                  "--panel-shift",
                                  "5mm:-2",
                                  "--lens-image-circle",
                                  "45",
                                  "--tilt",
                                  "6",
                                  "--room",
                                  "250..400",
                                  "--format",
                                  "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject s =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value("solutions").toArray()[0].toObject();
    const QJsonObject coverage = s.value("coverage").toObject();
    // keys() returns the names sorted, so the expected list must be alphabetical whatever order
    // the program writes. Comparing the whole list also catches a key that was added.
    EXPECT_EQ(coverage.keys(), (QStringList{"covered", "image_circle_cm", "needed_image_circle_cm",
                                            "picture_offset_x_cm", "picture_offset_y_cm"}));
    // Taken from the output, so the offsets below are checked for their relation to V and not for
    // V itself.
    const double v = s.value("magnification").toDouble();
    // Without a panel aspect the sides are 0.8 and 0.6 of the diagonal, so half of them are 0.4
    // and 0.3. The farthest corner lies at 15.2 + 0.5 = 15.7 cm and 11.4 + 2 = 13.4 cm. The circle
    // through it measures 41.28 cm, which the lens's 45 cm cover.
    EXPECT_NEAR(coverage.value("needed_image_circle_cm").toDouble(),
                2.0 * std::hypot(38.0 * 0.4 + 0.5, 38.0 * 0.3 + 2.0), 1e-12);
    EXPECT_EQ(coverage.value("image_circle_cm").toDouble(), 45.0);
    EXPECT_EQ(coverage.value("covered"), QJsonValue(true));
    // The lens turns the picture round, hence the opposite signs: with V = 8.349, a panel moved
    // 0.5 cm right and 2 cm down moves the picture 4.17 cm left and 16.70 cm up.
    EXPECT_NEAR(coverage.value("picture_offset_x_cm").toDouble(), -0.5 * v, 1e-12);
    EXPECT_NEAR(coverage.value("picture_offset_y_cm").toDouble(), 2.0 * v, 1e-12);

    const QJsonObject tilt = s.value("tilt").toObject();
    EXPECT_EQ(tilt.keys(), (QStringList{"bottom_width_cm", "keystone_ratio", "picture_height_on_screen_cm",
                                        "shift_for_same_raise_cm", "top_width_cm"}));
    // The option is in degrees, while the functions of cmath take radians.
    const double epsilon = 6.0 * std::numbers::pi / 180.0;
    // Half the picture height, 95.18 cm, over b = 308.513 cm gives α = 17.15°. With ε = 6° the
    // keystone is cos 11.15°/cos 23.15° = 1.067, so the top edge is the wider one.
    const double alpha =
        std::atan(s.value("picture_height_cm").toDouble() / 2.0 / s.value("lens_screen_cm").toDouble());
    EXPECT_NEAR(tilt.value("keystone_ratio").toDouble(),
                std::cos(epsilon - alpha) / std::cos(epsilon + alpha), 1e-12);
    EXPECT_NEAR(tilt.value("top_width_cm").toDouble() / tilt.value("bottom_width_cm").toDouble(),
                tilt.value("keystone_ratio").toDouble(), 1e-12);
    // A positive tilt raises the picture. To raise it by shift alone the panel has to go down,
    // because the picture moves against the panel, and down is negative.
    EXPECT_LT(tilt.value("shift_for_same_raise_cm").toDouble(), 0.0);

    const QJsonObject room = s.value("room").toObject();
    for (const auto& [glass, lens] : {std::pair{"near_panel_glass_cm", "near_panel_lens_cm"},
                                      std::pair{"far_panel_glass_cm", "far_panel_lens_cm"}})
        EXPECT_NEAR(room.value(QLatin1String(glass)).toDouble(),
                    room.value(QLatin1String(lens)).toDouble() - (33.0 - 27.217), 1e-12)
            << glass;

    // The sweep's table gains the glass columns, after every older one.
    const Finished sweep = RunPlan({"--focal-length", "33", "--lens-length", "12.9459", "--lens-panel-focus",
                                    "27.217", "--lens-screen-focus", "24.487", "--room", "250..400",
                                    "--sweep", "glass-screen=250..400:50", "--format", "csv"});
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err.toStdString();
    const QStringList header = sweep.out.split(QStringLiteral("\r\n"))[0].split(',');
    // Pins the last three positions, so a column appended later has to be entered here. The
    // description stands even behind the glass columns.
    EXPECT_EQ(header.mid(header.size() - 3),
              (QStringList{"room.near_panel_glass_cm", "room.far_panel_glass_cm", "lens.description"}));
}

// The projection triplet scaled to f 330 mm, by its surfaces from the panel
// side, with the screen 3 m from its front glass: the panel stands 311.7 mm
// behind its rear glass. A file at fault is named with its line, and a
// missing one with the system's reason.
TEST(PlannerCommand, APrescriptionFileGivesTheLens)
{
    // The folder and the files in it are deleted when this object goes out of scope, so it must
    // outlive every run that reads from it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Returns the full path for use as an argument. The QFile is destroyed on return, which closes
    // and flushes it before the program starts. EXPECT is used because ASSERT returns without a
    // value and does not compile in a lambda that returns one.
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    // A line holds a surface's radius, the distance to the next surface and the refractive index
    // between them, in mm, with 1 for air. The last surface has nothing behind it and gives its
    // radius alone. The distances add up to 129.459 mm, the lens length in the
    // TripletByItsDataSheet row.
    const QString triplet = write("triplet.txt", "# f 330 mm, panel side first\n"
                                                 "135.26172 20.6382 1.691\n"
                                                 "-572.6094 31.8252 1\n"
                                                 "-144.5136 6.435 1.6727\n"
                                                 "161.4096 38.676 1\n"
                                                 "-48386.5008 31.8846 1.691\n"
                                                 "-156.5058\n");
    const Finished run =
        RunPlan({"--lens-prescription", triplet, "--glass-screen", "3m", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject s =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value("solutions").toArray()[0].toObject();
    // Tracing the surfaces must lead to the same figures as the data sheet did, within the
    // rounding of those figures.
    EXPECT_NEAR(s.value("panel_glass_cm").toDouble(), 31.17, 5e-3);
    EXPECT_NEAR(s.value("focal_length_cm").toDouble(), 33.0, 5e-3);
    EXPECT_NEAR(s.value("lens").toObject().value("panel_focus_cm").toDouble(), 27.217, 5e-3);
    EXPECT_EQ(s.value("lens").toObject().value("description").toString(), QStringLiteral("prescription"));

    // The file's first line is sound and the "x" stands in the second, so the message shows that
    // lines are counted from 1. A file that cannot be used ends in 2, like an unreadable command
    // line.
    const Finished unreadable =
        RunPlan({"--lens-prescription", write("bad.txt", "100 5 1.5\n-100 x 1\n"), "--glass-screen", "3m"});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.err.contains(QStringLiteral("bad.txt\", line 2: a number cannot be read")))
        << unreadable.err.toStdString();
    // Hollow on both sides, this lens spreads the light. The complaint concerns the optics and not
    // a number, so the decimal comma in 1,5 was read.
    const Finished diverging = RunPlan(
        {"--lens-prescription", write("diverging.txt", "-100 5 1,5\n100\n"), "--glass-screen", "3m"}, German);
    EXPECT_EQ(diverging.exitCode, 2);
    EXPECT_TRUE(
        diverging.err.contains(QStringLiteral("dieses Objektiv erzeugt kein reelles Bild des Panels")))
        << diverging.err.toStdString();
    // The reason is the system's own text for a missing file, which is English because this run
    // uses the default locale "C".
    const Finished missing =
        RunPlan({"--lens-prescription", folder.filePath(QStringLiteral("none.txt")), "--glass-screen", "3m"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot read the file: No such file or directory")))
        << missing.err.toStdString();
    // Here both inputs can be read and merely contradict each other, as the prescription already
    // yields the length, so the code is 1 and not 2.
    const Finished twice =
        RunPlan({"--lens-prescription", triplet, "--lens-length", "13", "--glass-screen", "3m"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("lens length: is given by the lens's prescription")))
        << twice.err.toStdString();
}

// With g + b = 45 and g·b = 10·45 = 450, the distances are 15 and 30 cm in either order. V = b/g
// is then 2 or 0.5, and the enlarging solution comes first.
TEST(PlannerCommand, JsonGivesBothSolutionsOfFocalLengthAndPanelScreen)
{
    const Finished run = RunPlan({"--focal-length", "10", "--panel-screen", "45", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonArray solutions =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value("solutions").toArray();
    ASSERT_EQ(solutions.size(), 2);
    EXPECT_EQ(solutions[0].toObject().value("magnification").toDouble(), 2.0);
    EXPECT_EQ(solutions[1].toObject().value("magnification").toDouble(), 0.5);
    // No panel size was given, so the picture's size is unknown. Its key is left out rather than
    // written as null or zero.
    EXPECT_FALSE(solutions[0].toObject().contains("picture_diagonal_cm"));
}

// Runs in German with decimal commas in the arguments, while the output must keep points, because
// a comma separates the cells.
TEST(PlannerCommand, CsvSweepHasAHeaderAndOneRowPerStepWithPointDecimals)
{
    const Finished run = RunPlan({"--panel-diagonal", "25,4", "--focal-length", "31,5", "--sweep",
                                  "lens-screen=250..500:10", "--format", "csv"},
                                 German);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList lines = run.out.split(QStringLiteral("\r\n"));
    // The last line ends in CR LF too, so splitting leaves an empty string behind it. It is taken
    // off before the lines are counted.
    ASSERT_EQ(lines.takeLast(), QString());
    // Both ends of the sweep are included: (500 - 250)/10 + 1 = 26 rows, and the header.
    ASSERT_EQ(lines.size(), 27);
    const QStringList header = lines[0].split(',');
    EXPECT_EQ(header.mid(0, 4),
              QStringList({"focal_length_cm", "panel_lens_cm", "lens_screen_cm", "panel_screen_cm"}));
    EXPECT_TRUE(header.contains("seating.width_fills_40_degrees_cm"));
    const int screen = header.indexOf("lens_screen_cm");
    EXPECT_EQ(lines[1].split(',')[screen], "250");
    EXPECT_EQ(lines[26].split(',')[screen], "500");
    // A decimal comma in a number would split it into two cells and make the row longer than the
    // header.
    for (const QString& line : lines.mid(1))
        EXPECT_EQ(line.split(',').size(), header.size());
}

// Values longer than the columns' width still stand apart: without a panel
// every row splits into its five numbers f, g, b, L and V.
TEST(PlannerCommand, TextSweepColumnsStayApartForLongValues)
{
    // At 1e11 the values need 15 characters with their decimals, and neighbouring steps differ in
    // the last digit before the point.
    const Finished run =
        RunPlan({"--focal-length", "1", "--sweep", "lens-screen=100000000000..100000000002:1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (int row = 1; row <= 3; ++row) {
        const QStringList numbers = lines[row].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Two numbers that ran together would be counted as one and bring the count below five.
        ASSERT_EQ(numbers.size(), 5) << lines[row].toStdString();
        // The third number is b. In row 2 it has to end in "1.00", which shows that the single
        // step was neither rounded away nor cut off.
        EXPECT_TRUE(numbers[2].startsWith(QLatin1Char('1')) &&
                    numbers[2].endsWith(QStringLiteral("%1.00").arg(row - 1)))
            << lines[row].toStdString();
    }
}

TEST(PlannerCommand, CsvNumbersTheTwoSolutions)
{
    const Finished run =
        RunPlan({"--focal-length", "10", "--sweep", "panel-screen=40..50:5", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6); // 40 cm gives one solution, 45 and 50 cm two each
    EXPECT_TRUE(lines[0].startsWith("solution,focal_length_cm,"));
    // The cells are the solution's number, f, g, b, the panel to screen distance and V. At 40 cm,
    // which is 4f, both solutions fall together at g = b = 20, so the next row starts again with
    // 1.
    EXPECT_TRUE(lines[1].startsWith("1,10,20,20,40,1,"));
    EXPECT_TRUE(lines[2].startsWith("1,10,15,30,45,2,"));
    EXPECT_TRUE(lines[3].startsWith("2,10,30,15,45,0.5,"));
}

// Every CSV cell of a sweep holds the number the JSON output gives for that
// step, also where a value stays the same over several rows and where the
// two solutions of a step alternate.
TEST(PlannerCommand, CsvSweepAgreesWithJsonAtEveryStep)
{
    // The first sweep leaves out the fixed lens-screen, as a swept value may not also be given.
    // The second starts at 4f, where there is one solution, and goes on to four steps with two
    // each, which makes 9 rows.
    const QStringList sweeps[] = {
        WorkedCaseWithout("--lens-screen") << "--sweep"
                                           << "lens-screen=300..340:0.5",
        {"--panel-diagonal", "25.4", "--focal-length", "10", "--sweep", "panel-screen=40..41:0.25"},
    };
    for (const QStringList& sweep : sweeps) {
        const Finished csv = RunPlan(QStringList(sweep) << "--format"
                                                        << "csv");
        const Finished json = RunPlan(QStringList(sweep) << "--format"
                                                         << "json");
        ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
        const QStringList lines = csv.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QStringList header = lines[0].split(',');
        // The column with the solution's number has no counterpart among the JSON values, so the
        // comparison starts behind it when it is there.
        const bool numbered = header[0] == "solution";
        // Starts behind the header and moves on by one for each JSON solution. Both outputs must
        // therefore list steps and solutions in the same order.
        int line = 1;
        for (const QJsonValue step :
             QJsonDocument::fromJson(json.out.toUtf8()).object().value("steps").toArray()) {
            for (const QJsonValue solution : step.toObject().value("solutions").toArray()) {
                // Stops the test before an index past the end if the JSON holds more solutions
                // than the CSV has rows.
                ASSERT_LT(line, lines.size());
                const QStringList cells = lines[line++].split(',');
                for (qsizetype column = numbered ? 1 : 0; column < header.size(); ++column) {
                    // A dotted name is a group and a key within it: "room.focus_travel_cm" leads
                    // to the object "room" and there to "focus_travel_cm". One level of nesting is
                    // resolved.
                    const QStringList path = header[column].split('.');
                    const QJsonObject object = path.size() == 1
                                                   ? solution.toObject()
                                                   : solution.toObject().value(path[0]).toObject();
                    // Compared exactly, since both outputs must read back as the same double. Text
                    // converts to 0 on both sides, so this is a check of the figures.
                    EXPECT_EQ(cells[column].toDouble(), object.value(path.last()).toDouble())
                        << header[column].toStdString() << " in line " << line;
                }
            }
        }
        // Catches the opposite case, CSV rows left over without a JSON solution. It also fails if
        // the JSON held no steps, as line would still be 1.
        EXPECT_EQ(line, lines.size());
    }
}

// JSON and CSV are written without loading Qt, which would take longer to
// load than a long sweep takes to write; the other outputs load it.
TEST(PlannerCommand, OnlyWordsLoadQt)
{
    // With LD_DEBUG=files the dynamic loader of glibc reports on standard error which shared
    // objects it opens. The library's name in that report tells whether it was loaded during the
    // run, including by a later dlopen.
    const auto loadsQt = [](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SKARVEL_PLAN_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardError()).contains("libQt6Core");
    };
    for (const char* format : {"json", "csv"})
        EXPECT_FALSE(loadsQt(QStringList(WorkedCase) << "--format" << format)) << format;
    // These two also prove the method: they show that the name does turn up when Qt is loaded,
    // without which the checks above would pass for nothing.
    EXPECT_TRUE(loadsQt(WorkedCase));
    EXPECT_TRUE(loadsQt({"--version"}));
}

// A program whose module is missing says so and fails; it still writes JSON
// and CSV, which need no module.
TEST(PlannerCommand, WithoutItsModuleSaysWhyAndFails)
{
    // The copy stands alone in a fresh folder, so a module looked for beside the program is not
    // found.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("skarvel-plan"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SKARVEL_PLAN_PROGRAM), copy));
    // Both the version line and the text table need words, so both must fail with 2, leave
    // standard output empty and name the file that is lacking.
    for (const QStringList& arguments : {QStringList{"--version"}, WorkedCase}) {
        QProcess process;
        process.start(copy, arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(process.readAllStandardError().contains("skarvel-plan-words.so"));
    }
    QProcess process;
    process.start(copy, QStringList(WorkedCase) << "--format"
                                                << "csv");
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // The header begins with the focal length and not with a solution column, because the worked
    // case has a single solution.
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("focal_length_cm,"));
}

// What the text output shows, typed back as the command's input, gives the
// same output, in locales with and without digits and marks of their own.
TEST(PlannerCommand, TextOutputReadsBackAsInput)
{
    // Captures a run of non-spaces that holds at least one digit, without the spaces around it.
    // The Unicode option lets \d match the digits of other scripts; without it the Persian and
    // Arabic-Indic figures would not be found.
    const QRegularExpression number(QStringLiteral("\\s(\\S*\\d\\S*)(\\s|$)"),
                                    QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& language : {English, German, QStringLiteral("fa_IR.UTF-8"),
                                    QStringLiteral("ps_AF.UTF-8"), QStringLiteral("ar_EG.UTF-8")}) {
        const QStringList lamp = {"--panel-diagonal", "25.4", "--lamp-lumens", "100000"};
        // The input is chosen so that two decimals lose nothing: g = 3000·33000/30000 = 3300 cm
        // exactly. A figure that was rounded for display would not lead back to the same plan.
        const Finished first = RunPlan(QStringList(lamp) << "--focal-length"
                                                         << "3000"
                                                         << "--lens-screen"
                                                         << "33000",
                                       language);
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        // Panel to lens and lens to screen, the second and third lines.
        const QStringList lines = first.out.split(QLatin1Char('\n'));
        // Makes sure that the two lines indexed next exist.
        ASSERT_GT(lines.size(), 3);
        const QString panelLens = number.match(lines[1]).captured(1);
        const QString lensScreen = number.match(lines[2]).captured(1);
        // The plan is now given by its two distances and the focal length has to be found:
        // 3300·33000/36300 = 3000 cm. The captured strings go in untouched, in the digits and
        // marks of the locale.
        const Finished second = RunPlan(
            QStringList(lamp) << "--panel-lens" << panelLens << "--lens-screen" << lensScreen, language);
        ASSERT_EQ(second.exitCode, 0) << language.toStdString() << ": " << second.err.toStdString();
        // The whole text is compared, so the picture's size and the light figures must come out
        // the same as well.
        EXPECT_EQ(second.out, first.out) << language.toStdString();
    }
}

} // namespace
} // namespace skarvel::test
