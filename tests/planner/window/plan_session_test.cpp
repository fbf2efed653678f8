// The plan session on its own: typing, givens, units, the choice between two
// answers, the saved state, and New and Open starting afresh.

#include "planner/window/number_format.h"
#include "planner/window/plan_session.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::PlanSession;
using planner::UnitChoice;

const QLocale English(QLocale::English, QLocale::UnitedKingdom);

// The worked case: f = 31.5 cm, b = 335 cm on a 25.4 cm panel. By the thin
// lens, 1/g = 1/f - 1/b, so g = f·b/(b - f) = 10552.5/303.5 cm, and the panel
// to screen distance L = g + b.
constexpr double FocalLength = 31.5;
constexpr double LensScreen = 335.0;
constexpr double PanelLens = FocalLength * LensScreen / (LensScreen - FocalLength);
constexpr double PanelScreen = PanelLens + LensScreen;

void TypeWorkedCase(PlanSession& session)
{
    session.Type(Field::PanelDiagonal, QStringLiteral("25.4"));
    session.Type(Field::FocalLength, QStringLiteral("31.5"));
    session.Type(Field::LensScreen, QStringLiteral("335"));
    session.Solve();
}

// Focal length and panel to screen: two answers, g and b swapped.
void TypeTwoAnswers(PlanSession& session)
{
    session.Type(Field::FocalLength, QStringLiteral("31.5"));
    session.Type(Field::PanelScreen, planner::WriteGiven(English, PanelScreen));
    session.Solve();
}

TEST(PlanSession, TypingTwoValuesGivesThemAndComputesTheOthers)
{
    PlanSession session(English);
    EXPECT_FALSE(session.Modified());
    TypeWorkedCase(session);
    EXPECT_TRUE(session.Modified());
    EXPECT_TRUE(session.Givens().IsGiven(Field::FocalLength));
    EXPECT_TRUE(session.Givens().IsGiven(Field::LensScreen));
    ASSERT_NE(session.ShownSolution(), nullptr);
    EXPECT_NEAR(session.ShownSolution()->panelLens, PanelLens, 1e-12 * PanelLens);
    EXPECT_EQ(session.Text(Field::PanelLens), QStringLiteral("34.77"));
    EXPECT_EQ(session.Text(Field::Magnification), QStringLiteral("9.63"));
    EXPECT_EQ(session.AnswerCount(), 1U);
    EXPECT_TRUE(session.Problems().empty());

    // Typing into a computed field makes it given in place of the older
    // given: f = g·b/(g + b) = 40·335/375 cm.
    session.Type(Field::PanelLens, QStringLiteral("40"));
    session.Solve();
    EXPECT_FALSE(session.Givens().IsGiven(Field::FocalLength));
    EXPECT_EQ(session.Text(Field::FocalLength), QStringLiteral("35.73"));

    // A text that cannot be read leaves the plan without a solution, the
    // computed fields as they were, and the reason at the field.
    session.Type(Field::LensScreen, QStringLiteral("abc"));
    session.Solve();
    EXPECT_EQ(session.ShownSolution(), nullptr);
    EXPECT_FALSE(session.Drawing().has_value());
    EXPECT_EQ(session.Text(Field::FocalLength), QStringLiteral("35.73"));
    ASSERT_EQ(session.Problems().size(), 1U);
    EXPECT_EQ(session.Problems()[0].input, Field::LensScreen);
}

// The panel's shift typed one way only, the image circle and the tilt reach
// the plan: the shift up is none, the picture moves by -V times the shift.
TEST(PlanSession, TheShiftTheImageCircleAndTheTiltReachThePlan)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    session.Type(Field::PanelShiftX, QStringLiteral("-1"));
    session.Type(Field::LensImageCircle, QStringLiteral("30"));
    session.Type(Field::Tilt, QStringLiteral("-4"));
    session.Solve();
    ASSERT_NE(session.ShownSolution(), nullptr);
    const planner::Solution& s = *session.ShownSolution();
    ASSERT_TRUE(s.coverage && s.tilt);
    EXPECT_NEAR(s.coverage->pictureOffsetX, s.magnification, 1e-12);
    EXPECT_EQ(s.coverage->pictureOffsetY, 0.0);
    EXPECT_EQ(s.coverage->covered, true);
    EXPECT_LT(s.tilt->keystone.ratio, 1.0);
}

struct UnitCase {
    const char* name;
    UnitChoice unit;
    // g in the unit with its decimals.
    const char* panelLens;
};

class SessionUnits : public testing::TestWithParam<UnitCase> {};

// Every length is shown in the new unit with its decimals, the given ones
// solved as typed; the panel diagonal keeps its own unit.
TEST_P(SessionUnits, ConvertEveryLengthToTheNewUnit)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    session.MarkSaved(QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_TRUE(session.SetUnit(GetParam().unit));
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.Text(Field::PanelLens), QString::fromLatin1(GetParam().panelLens));
    session.Solve();
    EXPECT_EQ(session.Text(Field::PanelLens), QString::fromLatin1(GetParam().panelLens));
    ASSERT_NE(session.ShownSolution(), nullptr);
    EXPECT_EQ(session.ShownSolution()->focalLength, FocalLength);
    EXPECT_EQ(session.ShownSolution()->lensScreen, LensScreen);
    EXPECT_EQ(session.Text(Field::PanelDiagonal), QStringLiteral("25.4"));
    EXPECT_EQ(session.Unit(), GetParam().unit);

    // The unit again changes nothing.
    session.MarkSaved(QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_FALSE(session.SetUnit(GetParam().unit));
    EXPECT_FALSE(session.Modified());
}

INSTANTIATE_TEST_SUITE_P(Units, SessionUnits,
                         testing::Values(UnitCase{"Millimetre", UnitChoice::Millimetre, "347.7"},
                                         UnitCase{"Metre", UnitChoice::Metre, "0.3477"},
                                         UnitCase{"Inch", UnitChoice::Inch, "13.69"}),
                         [](const testing::TestParamInfo<UnitCase>& row) {
                             return std::string(row.param.name);
                         });

struct ShownInUnit {
    UnitChoice unit;
    // The focal length typed as 31.5 cm, shown in the unit.
    const char* focalLength;
};

// What was typed stays typed through any round of units: a length without a
// unit follows the window's unit at its decimals and reads as typed again in
// the unit it was typed in; one typed with its own unit keeps it; the plan is
// solved with the typed values all along.
TEST(PlanSession, TypedLengthsStayAsTypedThroughEveryUnit)
{
    PlanSession session(English);
    session.Type(Field::PanelDiagonal, QStringLiteral("25.4"));
    session.Type(Field::FocalLength, QStringLiteral("31.5"));
    session.Type(Field::LensScreen, QStringLiteral("3.35 m"));
    const ShownInUnit round[] = {
        {UnitChoice::Inch, "12.4"},
        {UnitChoice::Millimetre, "315"},
        {UnitChoice::Metre, "0.315"},
        {UnitChoice::Centimetre, "31.5"},
    };
    for (const ShownInUnit& step : round) {
        session.SetUnit(step.unit);
        session.Solve();
        SCOPED_TRACE(planner::RowOf(step.unit).fileKey.data());
        EXPECT_EQ(session.Text(Field::FocalLength), QString::fromLatin1(step.focalLength));
        EXPECT_EQ(session.Text(Field::LensScreen), QStringLiteral("3.35 m"));
        EXPECT_TRUE(session.TypedWithUnit(Field::LensScreen));
        ASSERT_NE(session.ShownSolution(), nullptr);
        EXPECT_EQ(session.ShownSolution()->focalLength, FocalLength);
        EXPECT_DOUBLE_EQ(session.ShownSolution()->lensScreen, LensScreen);
    }
}

// A length typed in inches is kept in inches: saved and opened, it reads as
// typed, never as the inches of its centimetres.
TEST(PlanSession, ALengthTypedInInchesIsSavedInInches)
{
    PlanSession session(English);
    session.SetUnit(UnitChoice::Inch);
    session.Type(Field::FocalLength, QStringLiteral("12.4015748"));
    session.Type(Field::LensScreen, QStringLiteral("350mm"));
    const planner::PlanDocument document = session.Document();
    EXPECT_EQ(document.typed[planner::IndexOf(Field::FocalLength)],
              (planner::TypedNumber{12.4015748, UnitChoice::Inch, false}));
    EXPECT_EQ(document.typed[planner::IndexOf(Field::LensScreen)],
              (planner::TypedNumber{350.0, UnitChoice::Millimetre, true}));
    EXPECT_EQ(std::get<double>(document[Field::FocalLength]), 12.4015748 * 2.54);

    PlanSession opened(English);
    opened.Load(document, QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_EQ(opened.Text(Field::FocalLength), QStringLiteral("12.4015748"));
    EXPECT_EQ(opened.Text(Field::LensScreen), QStringLiteral("350 mm"));
    opened.SetUnit(UnitChoice::Centimetre);
    EXPECT_EQ(opened.Text(Field::FocalLength), QStringLiteral("31.5"));
}

// A length whose centimetres leave a double's range is saved as its text,
// so that the file still reads.
TEST(PlanSession, ALengthTooLargeInCentimetresIsSavedAsItsText)
{
    PlanSession session(English);
    const QString huge = QString(308, QLatin1Char('9')) + QStringLiteral(" m");
    session.Type(Field::LensScreen, huge);
    const planner::DocumentRead read =
        planner::ReadPlanDocument(planner::WritePlanDocument(session.Document()));
    ASSERT_TRUE(read.document);
    EXPECT_EQ((*read.document)[Field::LensScreen], planner::FieldValue(huge.toStdString()));
}

// A plan given back by Restore is the plan Document gave, pin, step and all,
// in the same file, unchanged since it was saved, and the next value typed
// replaces the same given.
TEST(PlanSession, RestoreGivesBackTheWholePlan)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    session.Type(Field::PictureWidth, QStringLiteral("2 m"));
    EXPECT_TRUE(session.Pin(true));
    EXPECT_TRUE(session.SetWorkshopStep(25.0));
    session.SetUnit(UnitChoice::Inch);
    session.MarkSaved(QStringLiteral("/plans/a.skarvelplan"));
    const planner::PlanDocument before = session.Document();

    session.Type(Field::FocalLength, QStringLiteral("50"));
    session.Pin(false);
    session.SetWorkshopStep(5.0);
    session.SetUnit(UnitChoice::Centimetre);
    session.Restore(before);
    EXPECT_EQ(session.Document(), before);
    EXPECT_EQ(session.Path(), QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_FALSE(session.Modified());
    EXPECT_TRUE(session.Givens().Pinned());
    EXPECT_EQ(session.WorkshopStep(), 25.0);
    EXPECT_EQ(session.Text(Field::PictureWidth), QStringLiteral("2 m"));
    session.Type(Field::PanelLens, QStringLiteral("14"));
    EXPECT_EQ(session.Givens().Order(), (std::array{Field::FocalLength, Field::PanelLens}));
}

struct PinCase {
    const char* name;
    bool pinned;
    // Typed one after another after the worked case (f, then b).
    std::vector<Field> typed;
    std::array<Field, 2> givens;
};

class SessionPin : public testing::TestWithParam<PinCase> {};

// A pinned focal length stays given: every value typed replaces the other
// given. Without the pin the given typed longest ago gives way.
TEST_P(SessionPin, DecidesWhichGivenGivesWay)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    session.Pin(GetParam().pinned);
    for (const Field field : GetParam().typed)
        session.Type(field, QStringLiteral("100"));
    EXPECT_EQ(session.Givens().Order(), GetParam().givens);
}

INSTANTIATE_TEST_SUITE_P(Pins, SessionPin,
                         testing::Values(PinCase{"Unpinned",
                                                 false,
                                                 {Field::PictureWidth, Field::PanelLens},
                                                 {Field::PictureWidth, Field::PanelLens}},
                                         PinCase{"Pinned",
                                                 true,
                                                 {Field::PictureWidth, Field::PanelLens},
                                                 {Field::FocalLength, Field::PanelLens}},
                                         PinCase{"PinnedTypingTheFocalLength",
                                                 true,
                                                 {Field::PictureWidth, Field::FocalLength},
                                                 {Field::FocalLength, Field::PictureWidth}},
                                         // The picture's height replaces its width, the focal length stays.
                                         PinCase{"PinnedPictureSizes",
                                                 true,
                                                 {Field::PictureWidth, Field::PictureHeight},
                                                 {Field::FocalLength, Field::PictureHeight}}),
                         [](const testing::TestParamInfo<PinCase>& row) {
                             return std::string(row.param.name);
                         });

// Pinning a focal length that is computed makes it given.
TEST(PlanSession, PinningGivesTheFocalLength)
{
    PlanSession session(English);
    session.Type(Field::PanelLens, QStringLiteral("35"));
    session.Type(Field::LensScreen, QStringLiteral("335"));
    ASSERT_FALSE(session.Givens().IsGiven(Field::FocalLength));
    EXPECT_TRUE(session.Pin(true));
    EXPECT_EQ(session.Givens().Order(), (std::array{Field::LensScreen, Field::FocalLength}));
    EXPECT_FALSE(session.Pin(true));
}

TEST(PlanSession, ThePanelDiagonalHasAUnitOfItsOwn)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    EXPECT_TRUE(session.SetPanelDiagonalUnit(UnitChoice::Inch));
    EXPECT_EQ(session.Text(Field::PanelDiagonal), QStringLiteral("10"));
    EXPECT_EQ(session.Text(Field::FocalLength), QStringLiteral("31.5"));
    EXPECT_FALSE(session.SetPanelDiagonalUnit(UnitChoice::Inch));
}

// Of two answers the enlarging one is shown first; the choice is kept while
// a change is being typed, and starts again on the enlarging one when two
// answers come back after one.
TEST(PlanSession, TheChosenAnswerIsTheOneShown)
{
    PlanSession session(English);
    TypeTwoAnswers(session);
    ASSERT_EQ(session.AnswerCount(), 2U);
    EXPECT_EQ(session.ChosenSolution(), 0);
    EXPECT_EQ(session.ShownSolution(), &session.Result().Solutions()[0]);
    EXPECT_LT(session.ShownSolution()->panelLens, session.ShownSolution()->lensScreen);
    EXPECT_EQ(session.Text(Field::LensScreen), QStringLiteral("335.00"));

    session.MarkSaved(QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_FALSE(session.Choose(0));
    EXPECT_FALSE(session.Modified());
    EXPECT_TRUE(session.Choose(1));
    EXPECT_TRUE(session.Modified());
    session.Solve();
    EXPECT_EQ(session.ShownSolution(), &session.Result().Solutions()[1]);
    EXPECT_EQ(session.Drawing()->solution.lensScreen, session.ShownSolution()->lensScreen);
    EXPECT_EQ(session.Text(Field::LensScreen), QStringLiteral("34.77"));
    EXPECT_EQ(session.Text(Field::PanelLens), QStringLiteral("335.00"));
    EXPECT_EQ(session.Document().solution, 1);

    session.Type(Field::PanelScreen, QStringLiteral("4"));
    session.Solve();
    ASSERT_FALSE(session.Solved());
    EXPECT_EQ(session.AnswerCount(), 2U);
    TypeTwoAnswers(session);
    EXPECT_EQ(session.ChosenSolution(), 1);

    // L = 4f has one answer (g = b = 2f); two again start on the enlarging one.
    session.Type(Field::PanelScreen, QStringLiteral("126"));
    session.Solve();
    EXPECT_EQ(session.AnswerCount(), 1U);
    EXPECT_EQ(session.ShownSolution(), &session.Result().Solutions()[0]);
    TypeTwoAnswers(session);
    EXPECT_EQ(session.ChosenSolution(), 0);
}

TEST(PlanSession, SavingKeepsTheGivensInCentimetresAndMarksThePlanSaved)
{
    PlanSession session(English);
    TypeWorkedCase(session);
    session.SetUnit(UnitChoice::Metre);
    const planner::PlanDocument document = session.Document();
    EXPECT_EQ(document.unit, UnitChoice::Metre);
    EXPECT_DOUBLE_EQ(std::get<double>(document[Field::LensScreen]), LensScreen);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(document[Field::PanelLens]));
    session.MarkSaved(QStringLiteral("/plans/a.skarvelplan"));
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.Path(), QStringLiteral("/plans/a.skarvelplan"));
    session.Give(Field::PanelLens);
    EXPECT_TRUE(session.Modified());
    EXPECT_TRUE(session.Givens().IsGiven(Field::PanelLens));
}

// Reset and Load leave nothing of the plan before: no choice, no answer
// count, no typed field, no file, no change.
TEST(PlanSession, ResetAndLoadStartAfresh)
{
    const auto used = [] {
        PlanSession session(English);
        TypeTwoAnswers(session);
        session.Choose(1);
        session.Solve();
        session.MarkSaved(QStringLiteral("/plans/old.skarvelplan"));
        session.Type(Field::LampLumens, QStringLiteral("1000"));
        return session;
    };
    PlanSession session = used();
    planner::PlanDocument saved = session.Document();
    session.Reset();
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.Path(), QString());
    EXPECT_EQ(session.ChosenSolution(), 0);
    EXPECT_EQ(session.AnswerCount(), 0U);
    EXPECT_EQ(session.ShownSolution(), nullptr);
    EXPECT_EQ(session.State().texts, planner::InitialState().texts);
    EXPECT_EQ(session.Givens(), planner::InitialState().givens);
    session.Solve();
    EXPECT_FALSE(session.Typed(Field::FocalLength));
    for (const planner::FieldMessage& problem : session.Problems())
        EXPECT_TRUE(problem.empty) << problem.text.toStdString();
    TypeTwoAnswers(session);
    EXPECT_EQ(session.ChosenSolution(), 0);
    EXPECT_TRUE(session.Typed(Field::FocalLength));

    // An opened plan shows the answer it was saved on, even when the plan
    // before it had as many answers.
    session = used();
    session.Load(saved, QStringLiteral("/plans/new.skarvelplan"));
    EXPECT_FALSE(session.Modified());
    EXPECT_FALSE(session.Typed(Field::LampLumens));
    EXPECT_EQ(session.Path(), QStringLiteral("/plans/new.skarvelplan"));
    session.Solve();
    EXPECT_EQ(session.ChosenSolution(), 1);
    EXPECT_EQ(session.Text(Field::LensScreen), QStringLiteral("34.77"));

    saved.solution = 0;
    session = used();
    session.Load(saved, QStringLiteral("/plans/new.skarvelplan"));
    session.Solve();
    EXPECT_EQ(session.ChosenSolution(), 0);
    EXPECT_EQ(session.Text(Field::LensScreen), QStringLiteral("335.00"));
}

} // namespace
} // namespace skarvel::test
