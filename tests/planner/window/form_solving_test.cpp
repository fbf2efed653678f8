// The form solved as the user types: every pair of givens, the two answers of
// focal length and panel to screen, and the reasons shown at the fields.

#include "planner/model/plan.h"
#include "planner/window/input_table.h"
#include "planner/window/plan_chart.h"
#include "planner/window/plan_reading.h"
#include "planner/window/side_view.h"
#include "tests/planner/window/hang_watchdog.h"
#include "tests/planner/window/window_fixture.h"

#include <QAreaSeries>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QTranslator>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::InputRows;
using planner::RowOf;

// The worked case: a 25.4 cm 4:3 panel, f = 31.5 cm, b = 335 cm.
planner::Solution WorkedCase()
{
    planner::PlanInput input;
    // The diagonal is set as a plain member because it describes the panel and is not one of the
    // two givens. The aspect is left at its default, which must be 4:3 for the figures expected
    // below.
    input.panelDiagonal = 25.4;
    input.Give(planner::Field::FocalLength, 31.5);
    input.Give(planner::Field::LensScreen, 335.0);
    // A focal length and a lens-to-screen distance have a single answer: a = 31.5 × 335 / (335 −
    // 31.5) = 34.77 cm from panel to lens, enlarging 335 / 34.77 = 9.63 times.
    return planner::Solve(input).Solutions()[0];
}

const QLocale English(QLocale::English, QLocale::UnitedKingdom);

// Gives the worked case's value of a field as text to type. The field must have a value there,
// since the result is dereferenced unchecked.
QString Exact(Field input)
{
    // Twelve digits keep the typed figure from shifting the others: 34.77 instead of 34.769357…
    // with f = 31.5 would put the screen at 334.94, not 335.00.
    return QString::number(*planner::ValueOf(WorkedCase(), input), 'g', 12);
}

// The expected text of a computed field goes through the planner's own ComputedText, so the pair
// tests compare values and follow any change in its rounding. The literal figures in the later
// tests, such as 34.77, pin the format itself.
QString Shown(Field input)
{
    return planner::ComputedText(input, *planner::ValueOf(WorkedCase(), input),
                                 planner::UnitChoice::Centimetre, English);
}

// Lists the pairs of geometric fields that determine a plan, each once and in the order of
// InputRows. A field added to that table as geometric joins the tests by itself, and needs an
// exclusion here if it restates another.
std::vector<std::pair<Field, Field>> EveryPair()
{
    std::vector<Field> geometric;
    for (const planner::InputRow& row : InputRows) {
        if (planner::IsGeometric(row.field))
            geometric.push_back(row.field);
    }
    std::vector<std::pair<Field, Field>> pairs;
    for (std::size_t first = 0; first < geometric.size(); ++first) {
        // Starting after the first field leaves out a field paired with itself and the same pair
        // the other way round.
        for (std::size_t second = first + 1; second < geometric.size(); ++second) {
            // Two forms of the picture size are one quantity, never a pair.
            // With the panel, the throw ratio is panel to lens in other words;
            // a thin lens's glass distances are panel to lens and lens to screen.
            const auto pair = std::pair(geometric[first], geometric[second]);
            // These comparisons depend on order: they match while InputRows lists the fields in
            // the order written here. If the throw ratio moved ahead of panel to lens, that pair
            // would slip through and be tested as if it had a solution.
            const bool restated = pair == std::pair(Field::PanelLens, Field::ThrowRatio) ||
                                  pair == std::pair(Field::PanelLens, Field::PanelGlass) ||
                                  pair == std::pair(Field::ThrowRatio, Field::PanelGlass) ||
                                  pair == std::pair(Field::LensScreen, Field::GlassScreen);
            if (!(planner::IsPictureSize(geometric[first]) && planner::IsPictureSize(geometric[second])) &&
                !restated)
                pairs.emplace_back(geometric[first], geometric[second]);
        }
    }
    return pairs;
}

class EveryPairOfGivens : public PlannerWindowTest,
                          public testing::WithParamInterface<std::pair<Field, Field>> {};

// Whichever two fields are typed, the form must arrive at the same worked case, so one set of
// expected figures serves all the pairs.
TEST_P(EveryPairOfGivens, TypingTwoFieldsSolvesEveryOtherOne)
{
    const auto [first, second] = GetParam();
    // Typed before the pair because sizes and ratios turn into distances through the panel's size;
    // without it the throw ratio is refused, as the next test shows.
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type(RowOf(first).objectName, Exact(first));
    Type(RowOf(second).objectName, Exact(second));
    for (const planner::InputRow& row : InputRows) {
        if (!planner::IsGeometric(row.field))
            continue;
        const bool given = row.field == first || row.field == second;
        // Checked both ways: the two typed fields are locked and each other geometric field is
        // free.
        EXPECT_EQ(Locked(row.objectName), given) << row.objectName;
        // A given field keeps the twelve digits typed into it, so its text would not match the
        // rounded form.
        if (!given) {
            EXPECT_EQ(Text(row.objectName), Shown(row.field)) << row.objectName;
        }
        EXPECT_EQ(Message(row.objectName), QString()) << row.objectName;
    }
    // The panel is 25.4 × 4/5 = 20.32 cm wide, and 34.77 / 20.32 = 1.71.
    EXPECT_EQ(Find<QLabel>("throwRatioResult")->text(), QStringLiteral("1.71 : 1"));
}

INSTANTIATE_TEST_SUITE_P(Form, EveryPairOfGivens, testing::ValuesIn(EveryPair()),
                         [](const testing::TestParamInfo<std::pair<Field, Field>>& row) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // which the two object names joined by an underscore give.
                             return std::string(RowOf(row.param.first).objectName) + "_" +
                                    RowOf(row.param.second).objectName;
                         });

using FormSolvingTest = PlannerWindowTest;

TEST_F(FormSolvingTest, TheThrowRatioWithPanelToLensSaysWhyAtItsField)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("panelLensEdit", QStringLiteral("40"));
    // A ratio of 2 means 2 × 20.32 = 40.64 cm, not the 40 given. The pair is refused for saying
    // one thing twice, whether or not the figures agree.
    Type("throwRatioEdit", QStringLiteral("2"));
    // A refused pair stays given: the form reports the conflict and does not drop one of the two
    // fields.
    EXPECT_TRUE(Locked("panelLensEdit"));
    EXPECT_TRUE(Locked("throwRatioEdit"));
    EXPECT_TRUE(Message("throwRatioEdit").startsWith(QStringLiteral("says the same as panel to lens")))
        << Message("throwRatioEdit").toStdString();
    // Without the panel's width the ratio cannot be turned into a distance, so the reason at the
    // same field must change with it.
    Type("panelDiagonalEdit", QString());
    EXPECT_TRUE(Message("throwRatioEdit").startsWith(QStringLiteral("needs the panel diagonal")))
        << Message("throwRatioEdit").toStdString();
}

TEST_F(FormSolvingTest, ClickingALockGivesTheFieldAndFreesTheGivenTypedLeastRecently)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    // A third given pushes out the focal length, which was typed before the lens-to-screen
    // distance.
    QTest::mouseClick(Find<QAbstractButton>("panelLensLock"), Qt::LeftButton);
    EXPECT_FALSE(Locked("focalLengthEdit"));
    EXPECT_TRUE(Locked("lensScreenEdit"));
    EXPECT_TRUE(Locked("panelLensEdit"));
    // The lock takes the figure shown; the focal length now follows from it.
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
    // The two decimals show that the field was computed again, as 31.5 was typed. The rounded
    // 34.77 would also give 31.50, so this does not tell whether the lock took the rounded or the
    // full figure.
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.50"));
    // Clicking a given lock keeps it given: two always stay given.
    QTest::mouseClick(Find<QAbstractButton>("panelLensLock"), Qt::LeftButton);
    EXPECT_TRUE(Locked("panelLensEdit"));
    EXPECT_TRUE(Locked("lensScreenEdit"));
}

TEST_F(FormSolvingTest, ASecondPictureSizeTakesThePlaceOfTheFirst)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("lensScreenEdit", QStringLiteral("350"));
    Type("pictureDiagonalEdit", QStringLiteral("250"));
    Type("pictureWidthEdit", QStringLiteral("200"));
    // Lens to screen was typed before the picture diagonal and would be the one to go by age. It
    // stays because a picture size replaces a picture size first.
    EXPECT_TRUE(Locked("lensScreenEdit"));
    EXPECT_TRUE(Locked("pictureWidthEdit"));
    EXPECT_FALSE(Locked("pictureDiagonalEdit"));
    // On a 4:3 picture a width of 200 means a diagonal of 200 × 5/4 = 250, so the value is
    // unchanged and the added decimals show that it is now computed.
    EXPECT_EQ(Text("pictureDiagonalEdit"), QStringLiteral("250.00"));
}

TEST_F(FormSolvingTest, FocalLengthAndPanelToScreenOfferBothAnswersTheEnlargingOneFirst)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    // With f = 31.5 and L = 369.77, the distances a and b must satisfy a + b = L and ab = fL. That
    // gives 34.77 and 335, and either one may be the panel's side.
    Type("panelScreenEdit", Exact(Field::PanelScreen));
    auto* const enlarging = Find<QRadioButton>("enlargingSolution");
    auto* const reducing = Find<QRadioButton>("reducingSolution");
    ASSERT_TRUE(enlarging->isVisible());
    EXPECT_TRUE(enlarging->isChecked());
    EXPECT_EQ(enlarging->text(), QStringLiteral("Enlarging, 9.63 ×"));
    EXPECT_EQ(reducing->text(), QStringLiteral("Reducing, 0.10 ×"));
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335.00"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));

    // The other answer swaps the two distances, so its magnification is 34.77 / 335 = 0.10.
    QTest::mouseClick(reducing, Qt::LeftButton);
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("34.77"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("335.00"));
    EXPECT_TRUE(window_->isWindowModified());

    // One answer again (L = 4f): the choice goes away.
    Type("panelScreenEdit", QStringLiteral("126"));
    EXPECT_FALSE(reducing->isVisible());
    // At L = 126 both distances are 63, and the picture is as large as the panel.
    EXPECT_EQ(Text("magnificationEdit"), QStringLiteral("1.00"));
}

// Values at the edge of what a double holds, typed and drawn by the whole
// window: each update finishes, and the chart either draws or says why not.
TEST_F(FormSolvingTest, ValuesAtTheEdgeOfADoubleFinishTheirUpdate)
{
    // Kept in a named variable so that it lives to the end of the test and covers each update and
    // drawing below.
    const HangWatchdog watchdog(std::chrono::seconds(60), "the window's update at extreme values");
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    // The first pair magnifies about 10²¹ times. In the second, the screen lies one double beyond
    // the focal length, which puts the panel about 10¹⁷ cm away. The ordinary plan comes last to
    // show that the window recovers.
    const std::pair<const char*, const char*> pairs[] = {
        {"0.000000001", "1000000000000"},
        {"31.5", "31.500000000000004"},
        {"31.5", "335"},
    };
    auto* const chart = Find<planner::PlanChart>("planChart");
    for (const auto& [focalLength, lensScreen] : pairs) {
        SCOPED_TRACE(focalLength);
        Type("focalLengthEdit", QString::fromLatin1(focalLength));
        Type("lensScreenEdit", QString::fromLatin1(lensScreen));
        // Grabbing renders the widgets at once, so the drawing code runs on these values too and
        // not just the solving.
        window_->grab();
        QApplication::processEvents();
        EXPECT_TRUE(chart->chart()->title().isEmpty() ||
                    chart->chart()->title() ==
                        QStringLiteral("This plan's figures are beyond what the chart can draw."))
            << chart->chart()->title().toStdString();
    }
    // After the ordinary pair the chart must draw again, so a message left over from an extreme
    // pair fails here.
    EXPECT_TRUE(chart->chart()->title().isEmpty());
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
}

// One mistake typed into a good plan. The field typed into and the field that shows the reason are
// separate because they can differ: a bad row count is reported at the columns.
struct BadInput {
    const char* name;
    const char* edit;
    const char* text;
    // Where the reason shows and how it begins.
    const char* messageAt;
    const char* message;
    // A text that makes the plan good again.
    const char* good;
};

class BadInputAtTheField : public PlannerWindowTest, public testing::WithParamInterface<BadInput> {};

TEST_P(BadInputAtTheField, ShowsTheReasonThereAndGreysTheLastGoodFigures)
{
    const BadInput& bad = GetParam();
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("panelColumnsEdit", QStringLiteral("1024"));
    Type("panelRowsEdit", QStringLiteral("768"));
    // Typed before the focal length on purpose. When a row then types panel to screen, this older
    // given makes way and the focal length stays, which is what makes 100 cm too short against 4 ×
    // 31.5 = 126.
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    auto* const throwRatio = Find<QLabel>("throwRatioResult");
    // The greyed figures checked below mean something only if a good plan was on view first.
    ASSERT_EQ(throwRatio->text(), QStringLiteral("1.71 : 1"));

    Type(bad.edit, QString::fromUtf8(bad.text));
    EXPECT_TRUE(Message(bad.messageAt).startsWith(QString::fromUtf8(bad.message)))
        << Message(bad.messageAt).toStdString();
    // Screen readers get the reason too; it may stand after other text there, so it is looked for
    // anywhere.
    EXPECT_TRUE(
        Find<QWidget>(bad.messageAt)->accessibleDescription().contains(QString::fromUtf8(bad.message)));
    // The last good figures stay, greyed; no box interrupts the typing.
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
    EXPECT_EQ(throwRatio->text(), QStringLiteral("1.71 : 1"));
    EXPECT_FALSE(throwRatio->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(prompts_->errors.empty());

    // The good text must lead back to a throw ratio of 1.71. For panel to screen, 369.769230769
    // does so through the enlarging answer, which is shown first.
    Type(bad.edit, QString::fromUtf8(bad.good));
    EXPECT_EQ(Message(bad.messageAt), QString());
    EXPECT_TRUE(throwRatio->isEnabled());
    EXPECT_EQ(throwRatio->text(), QStringLiteral("1.71 : 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Form, BadInputAtTheField,
    testing::Values(
        BadInput{"NotANumber", "focalLengthEdit", "x1", "focalLengthEdit", "not a number", "31.5"},
        BadInput{"Emptied", "focalLengthEdit", "", "focalLengthEdit", "the value is empty", "31.5"},
        BadInput{"NoRealPicture", "lensScreenEdit", "20", "lensScreenEdit", "gives no real picture", "335"},
        BadInput{"NotPositive", "lensScreenEdit", "-5", "lensScreenEdit", "must be greater than zero", "335"},
        BadInput{"PartPixel", "panelColumnsEdit", "1024.5", "panelColumnsEdit", "must be a whole number",
                 "1024"},
        BadInput{"PartPixelRow", "panelRowsEdit", "768.5", "panelColumnsEdit", "must be a whole number",
                 "768"},
        BadInput{"RowsMissing", "panelRowsEdit", "", "panelColumnsEdit", "the value is empty", "768"},
        BadInput{"BadAspect", "panelAspectCombo", "x:3", "panelAspectCombo", "not a number", "4:3"},
        BadInput{"OverAHundredPercent", "lensTransmissionEdit", "120", "lensTransmissionEdit",
                 "cannot be more than 100 %", "90"},
        BadInput{"ShortOfFourFocalLengths", "panelScreenEdit", "100", "panelScreenEdit", "is too short",
                 "369.769230769"}),
    [](const testing::TestParamInfo<BadInput>& row) { return std::string(row.param.name); });

// One problem and the whole sentence it must become. The problem's lengths are in centimetres
// whatever unit is shown: 300.0 reads as 3000.0 mm or 118.11 in.
struct LengthReason {
    const char* name;
    planner::UnitChoice unit;
    planner::UnitChoice panelDiagonalUnit;
    bool german;
    planner::Problem problem;
    const char* message;
};

// Needs no window, since DescribeProblems is called directly with the units and the locale.
class ReasonsInTheUnitsShown : public testing::TestWithParam<LengthReason> {};

TEST_P(ReasonsInTheUnitsShown, GiveLengthsWithTheUnitsSymbolAndDecimals)
{
    const LengthReason& reason = GetParam();
    QTranslator translator;
    if (reason.german) {
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/planner_de.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const QLocale locale = reason.german ? QLocale(QLocale::German, QLocale::Germany) : English;
    const std::vector<planner::FieldMessage> messages =
        planner::DescribeProblems({&reason.problem, 1}, reason.unit, reason.panelDiagonalUnit, locale);
    // The sentences are built by now. Removing the translator before the checks keeps German out
    // of later tests even if one fails, and does nothing if it was not installed.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].input, reason.problem.field);
    // The whole text is compared, so the unit's symbol, the decimals and the decimal comma all
    // count.
    EXPECT_EQ(messages[0].text, QString::fromUtf8(reason.message));
}

// L = 300 cm against f = 80.01 cm.
constexpr planner::Problem TooShort{planner::Field::PanelScreen, planner::Reason::ShorterThanFourFocalLengths,
                                    300.0, 320.04, planner::Field::FocalLength};
constexpr auto Millimetre = planner::UnitChoice::Millimetre;
constexpr auto Centimetre = planner::UnitChoice::Centimetre;
constexpr auto Metre = planner::UnitChoice::Metre;
constexpr auto Inch = planner::UnitChoice::Inch;

// The problem carries 4f = 320.04, so the message's f is a quarter of it: 80.01 cm, or 31.50 in.
// At two decimals 119.99999999999999 would read 120.00, the same as its bound, hence the long
// figures in those rows.
INSTANTIATE_TEST_SUITE_P(
    Form, ReasonsInTheUnitsShown,
    testing::Values(
        LengthReason{"Millimetres", Millimetre, Centimetre, false, TooShort,
                     "is too short: with f = 800.1 mm the panel and the screen must be at least "
                     "4f = 3200.4 mm apart (given: 3000.0 mm)"},
        LengthReason{"Metres", Metre, Centimetre, false, TooShort,
                     "is too short: with f = 0.8001 m the panel and the screen must be at least "
                     "4f = 3.2004 m apart (given: 3.0000 m)"},
        LengthReason{"Inches", Inch, Centimetre, false, TooShort,
                     "is too short: with f = 31.50 in the panel and the screen must be at least "
                     "4f = 126.00 in apart (given: 118.11 in)"},
        LengthReason{"InchesInGerman", Inch, Centimetre, true, TooShort,
                     "ist zu kurz: Mit f = 31,50 Zoll müssen Panel und Leinwand mindestens "
                     "4f = 126,00 Zoll auseinander sein (angegeben: 118,11 Zoll)"},
        // The panel diagonal keeps its own unit.
        LengthReason{"PanelDiagonalInItsOwnUnit", Millimetre, Inch, false,
                     planner::Problem{planner::Field::PanelDiagonal, planner::Reason::NotPositive, -12.7},
                     "must be greater than zero (given: -5.00)"},
        // A value a hair from its bound shows the digits that tell them apart.
        LengthReason{"JustShortOfTheBound", Centimetre, Centimetre, false,
                     planner::Problem{planner::Field::LensScreen, planner::Reason::NotBeyondFocalLength,
                                      119.99999999999999, 120.0},
                     "gives no real picture: the screen must be farther from the lens than its focal length "
                     "(120.00 cm, given: 119.99999999999999 cm)"},
        LengthReason{
            "JustShortOfTheBoundInGerman", Millimetre, Centimetre, true,
            planner::Problem{planner::Field::LensScreen, planner::Reason::NotBeyondFocalLength,
                             119.99999999999999, 120.0},
            "ergibt kein reelles Bild: Die Leinwand muss weiter vom Objektiv entfernt sein als dessen "
            "Brennweite (1200,0 mm, angegeben: 1199,9999999999998 mm)"},
        LengthReason{"NoLength", Millimetre, Inch, false,
                     planner::Problem{planner::Field::FNumber, planner::Reason::NotPositive, -2.5},
                     "must be greater than zero (given: -2.5)"}),
    [](const testing::TestParamInfo<LengthReason>& row) { return std::string(row.param.name); });

TEST_F(FormSolvingTest, AReasonGivesItsLengthsInTheWindowsUnit)
{
    // Centimetres, then metres, then inches.
    QTest::keyClick(Find<QComboBox>("unitCombo"), Qt::Key_Down);
    QTest::keyClick(Find<QComboBox>("unitCombo"), Qt::Key_Down);
    // Typed after the unit is chosen, so these are inches: 4 × 31.5 = 126 in, more than the 100 in
    // typed next.
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("panelScreenEdit", QStringLiteral("100"));
    EXPECT_EQ(Message("panelScreenEdit"), QStringLiteral("is too short: with f = 31.50 in the panel and the "
                                                         "screen must be at least 4f = 126.00 in apart "
                                                         "(given: 100.00 in)"));
}

// Two values without a solution are not "too few"; a room typed backwards is
// refused and the greyed plan on view does not shade the room it had.
TEST_F(FormSolvingTest, TheDrawingsSayTwoValuesHaveNoSolutionAndShadeNoRefusedRoom)
{
    auto* const chart = Find<planner::PlanChart>("planChart");
    auto* const sideView = Find<planner::SideView>("sideView");
    const QString noSolution = QStringLiteral("These values have no solution");
    Type("focalLengthEdit", QStringLiteral("400"));
    // One value alone leaves the plan incomplete, which must not be reported as having no
    // solution.
    EXPECT_FALSE(chart->chart()->title().startsWith(noSolution));
    // A screen 300 from a lens of focal length 400 lies inside the focal length, where no real
    // picture forms.
    Type("lensScreenEdit", QStringLiteral("300"));
    EXPECT_TRUE(chart->chart()->title().startsWith(noSolution)) << chart->chart()->title().toStdString();
    EXPECT_TRUE(sideView->accessibleDescription().startsWith(noSolution));

    // Makes the plan solvable again, so that there is a good drawing with a shaded room before the
    // room is refused.
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("400"));
    auto* const room = chart->chart()->findChild<QAreaSeries*>(QStringLiteral("roomSeries"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->upperSeries()->count(), 2);
    // The near edge now lies beyond the far one at 400. The reason appears at the far field
    // although the near one was typed.
    Type("roomNearEdit", QStringLiteral("450"));
    EXPECT_FALSE(Message("roomFarEdit").isEmpty());
    EXPECT_TRUE(chart->IsStale());
    // The same series object is read again, so the chart has to empty the series it has and not
    // replace it with a new one.
    EXPECT_EQ(room->upperSeries()->count(), 0);
}

// A plain number with a unit of its own shows it beside its field, as the
// command's help and the web page write it.
TEST_F(FormSolvingTest, PlainNumbersWithAUnitShowItBesideTheField)
{
    // Each unit label is found by its field's object name with “Unit” added. The text is read as
    // UTF-8 because the degree sign is not ASCII.
    for (const auto& [name, symbol] : {std::pair{"lampWattsEditUnit", "W"},
                                       {"temperatureRiseEditUnit", "K"},
                                       {"ambientLuxEditUnit", "lx"},
                                       {"tiltEditUnit", "°"}})
        EXPECT_EQ(Find<QLabel>(name)->text(), QString::fromUtf8(symbol)) << name;
}

} // namespace
} // namespace skarvel::test
