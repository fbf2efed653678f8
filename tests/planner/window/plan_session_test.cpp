// The plan session on its own: typing, givens, units, the choice between two
// answers, the saved state, and New and Open starting afresh.

#include "planner/window/number_format.h"
#include "planner/window/plan_session.h"

#include <gtest/gtest.h>

#include <string>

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

double Centimetres(const PlanSession& session, Field input, UnitChoice unit)
{
    return *planner::ReadTyped(session.Text(input)).value * planner::RowOf(unit).centimetres;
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

struct UnitCase {
    const char* name;
    UnitChoice unit;
    // g in the unit with its decimals.
    const char* panelLens;
};

class SessionUnits : public testing::TestWithParam<UnitCase> {};

// Every length is converted: the given ones to the same length, the computed
// ones with the unit's decimals; the panel diagonal keeps its own unit.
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
    EXPECT_DOUBLE_EQ(Centimetres(session, Field::FocalLength, GetParam().unit), FocalLength);
    EXPECT_DOUBLE_EQ(Centimetres(session, Field::LensScreen, GetParam().unit), LensScreen);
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
