// Every figure has a name of its own, in English and in German: two figures
// under one name could not be told apart in a table.

#include "planner/texts/figure_text.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using planner::Figure;
using planner::FigureCount;

// The set-up's quantities and the other figures; the throw ratio is both.
constexpr auto Distinct = static_cast<qsizetype>(planner::GeometricCount + FigureCount - 1);

QSet<QString> Names()
{
    QSet<QString> names;
    for (std::size_t index = 0; index < planner::GeometricCount; ++index)
        names.insert(planner::FigureText(static_cast<planner::Geometric>(index)));
    for (std::size_t index = 0; index < FigureCount; ++index)
        names.insert(planner::FigureText(static_cast<Figure>(index)));
    return names;
}

TEST(PlannerFigureText, EveryFigureHasANameOfItsOwnInEachLanguage)
{
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    EXPECT_EQ(Names().size(), Distinct);
    EXPECT_EQ(planner::FigureText(Figure::CornerBrightness), QStringLiteral("Corner brightness"));

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/planner_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QSet<QString> names = Names();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(names.size(), Distinct);
    EXPECT_TRUE(names.contains(QStringLiteral("Helligkeit in den Ecken")));
}

} // namespace
} // namespace skarvel::test
