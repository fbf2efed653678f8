// The drawings' texts in German through the planner's translation, as the
// window installs it.
#include "planner/texts/translation.h"
#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"

#include "tests/planner/window/drawn_plans.h"

#include <QApplication>
#include <QTranslator>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

TEST(GermanTexts, SideViewAndChartSpeakGerman)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
    // Comes before the view and the chart are made, so their texts are looked up in German from
    // the start.
    planner::InstallPlannerTranslation(application, german);
    // The installed translators are children of the application, which is how the test gets hold
    // of them for the clean-up at its end.
    const QList<QTranslator*> installed = application.findChildren<QTranslator*>();
    ASSERT_FALSE(installed.isEmpty());

    planner::SideView view;
    planner::PlanChart chart;
    // The translation supplies the words, the widget's locale the decimal comma: 34,77 and not
    // 34.77. Both are needed before the plan is set and its figures are written.
    for (QWidget* const widget : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&chart)})
        widget->setLocale(german);
    view.SetPlan(Solved(WorkedCase()));
    chart.SetPlan(Solved(WorkedCase()));
    EXPECT_TRUE(view.FiguresText().startsWith(QStringLiteral("Panel–Objektiv g = 34,77")))
        << view.FiguresText().toStdString();
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Seitenansicht, maßstäblich"));
    EXPECT_TRUE(chart.FiguresText().contains(QStringLiteral("Bilddiagonale 244,73")))
        << chart.FiguresText().toStdString();
    const auto* const axis = chart.chart()->findChild<QValueAxis*>(QStringLiteral("lensScreenAxis"));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->titleText(), QStringLiteral("Objektiv–Leinwand b (cm)"));

    // The application outlives this test, so a translator left installed would turn the texts of
    // later tests in the same program German.
    for (QTranslator* const translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
} // namespace skarvel::test
