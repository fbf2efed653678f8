// The window on the screen it is started on: run once for each screen of
// tests/planner/window/screens, at the scale factor ctest sets, in English and
// German, with a new plan and with the worked case typed in. The window opens
// no larger than the screen, every widget is on the screen, no text is cut
// (each label's, button's and field's text within its box, wrapped texts
// within their height), the drawings keep their room and the side view's
// labels do not overprint each other.

#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"
#include "tests/planner/window/drawn_plans.h"
#include "tests/planner/window/window_fixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>

#include <string>

namespace skarvel::test {
namespace {

struct FitCase {
    std::string name;
    QLocale locale;
    // The planner's translation, empty for English.
    QString translation;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string Describe(const QWidget* widget)
{
    return (widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
            QStringLiteral(" “") + widget->property("text").toString() + QStringLiteral("” ") +
            QString::number(widget->width()) + QLatin1Char('x') + QString::number(widget->height()))
        .toStdString();
}

// Inside a scroll area's view a widget may be scrolled out of sight, which is
// not cut.
bool Scrolled(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* const area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            area && area->viewport() == up && qobject_cast<const QScrollArea*>(area))
            return true;
    }
    return false;
}

class WindowFit : public PlannerWindowTest, public testing::WithParamInterface<FitCase> {
  protected:
    void SetUp() override
    {
        if (!GetParam().translation.isEmpty()) {
            ASSERT_TRUE(translator_.load(GetParam().translation));
            QCoreApplication::installTranslator(&translator_);
        }
        // As a user starts it: at the size the window chooses.
        auto ownPrompts = std::make_unique<ScriptedPrompts>();
        prompts_ = ownPrompts.get();
        window_ = std::make_unique<planner::PlannerWindow>(GetParam().locale, std::move(ownPrompts));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }

    QString Decimal(const char* english) const
    {
        return QString::fromLatin1(english).replace(QLatin1Char('.'), GetParam().locale.decimalPoint());
    }

    void TypeWorkedCase() const
    {
        Type("panelDiagonalEdit", Decimal("25.4"));
        Type("panelColumnsEdit", QStringLiteral("1024"));
        Type("panelRowsEdit", QStringLiteral("768"));
        Type("focalLengthEdit", Decimal("31.5"));
        Type("fNumberEdit", QStringLiteral("4"));
        Type("lensScreenEdit", QStringLiteral("335"));
        Type("roomNearEdit", QStringLiteral("300"));
        Type("roomFarEdit", QStringLiteral("450"));
        Type("lampLumensEdit", QStringLiteral("10000"));
        QApplication::processEvents();
    }

    void ExpectEverythingFits() const
    {
        QApplication::processEvents();
        const QRect screen = window_->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window_->frameGeometry()))
            << "window " << window_->frameGeometry().width() << "x" << window_->frameGeometry().height()
            << " on " << screen.width() << "x" << screen.height();
        int checked = 0;
        for (const QWidget* const widget : window_->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow())
                continue;
            ++checked;
            if (!Scrolled(widget)) {
                EXPECT_TRUE(screen.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())))
                    << Describe(widget);
            }
            ExpectTextWhole(widget);
        }
        EXPECT_GT(checked, 100);

        // The form scrolls up and down only, never cut at its side.
        EXPECT_FALSE(Find<QScrollArea>("formScroll")->horizontalScrollBar()->isVisible());

        // The drawings keep the room they need.
        auto* const chart = Find<planner::PlanChart>("planChart");
        const QSizeF chartLeast = chart->chart()->effectiveSizeHint(Qt::MinimumSize);
        EXPECT_LE(chartLeast.width(), chart->viewport()->width());
        EXPECT_LE(chartLeast.height(), chart->viewport()->height());
        EXPECT_GE(chart->height(), 180);
        auto* const sideView = Find<planner::SideView>("sideView");
        EXPECT_GE(sideView->height(), 120);
        ExpectSideViewLabelsApart(*sideView);
    }

    static void ExpectTextWhole(const QWidget* widget)
    {
        if (const auto* const label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                return;
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << Describe(widget);
            else
                EXPECT_LE(label->sizeHint().width(), label->width()) << Describe(widget);
        } else if (qobject_cast<const QToolButton*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            EXPECT_LE(widget->sizeHint().width(), widget->width()) << Describe(widget);
        } else if (const auto* const box = qobject_cast<const QGroupBox*>(widget)) {
            EXPECT_LE(box->minimumSizeHint().width(), box->width()) << Describe(widget);
        } else if (const auto* const edit = qobject_cast<const QLineEdit*>(widget)) {
            // What the field shows, or its hint while empty, within its frame
            // and the two pixels a line edit keeps on each side.
            const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            const QMargins margins = edit->textMargins();
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(shown),
                      edit->width() - 2 * frame - 4 - margins.left() - margins.right())
                << Describe(widget) << " shows “" << shown.toStdString() << "”";
        }
    }

    static void ExpectSideViewLabelsApart(planner::SideView& view)
    {
        view.grab();
        const std::vector<QRectF>& labels = view.PaintedLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(QRectF(view.rect()).contains(labels[i])) << "side view label " << i;
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j])) << "side view labels " << i << " and " << j;
        }
    }

    QTranslator translator_;
};

TEST_P(WindowFit, ANewPlanAndTheWorkedCaseFitTheScreenWhole)
{
    {
        SCOPED_TRACE("new plan");
        ExpectEverythingFits();
    }
    TypeWorkedCase();
    ASSERT_TRUE(window_->Result().Solved());
    SCOPED_TRACE("worked case");
    ExpectEverythingFits();
}

// The side view of a real lens and of the whole light engine, at the size the
// window gives it on this screen: its labels inside and apart.
TEST_P(WindowFit, ARealLensAndTheLightEngineLabelTheSideViewApart)
{
    auto* const sideView = Find<planner::SideView>("sideView");
    for (const PlanCase& plan : {TripletCase(), LightEngineCase()}) {
        SCOPED_TRACE(plan.name);
        sideView->SetPlan(Solved(plan));
        QApplication::processEvents();
        ExpectSideViewLabelsApart(*sideView);
        // A picture of the window for a person to look at, when asked.
        if (const QString folder = qEnvironmentVariable("SKARVEL_WINDOW_PICTURES"); !folder.isEmpty())
            window_->grab().save(QStringLiteral("%1/%2_%3_%4.png")
                                     .arg(folder, QString::fromStdString(plan.name), GetParam().locale.name())
                                     .arg(window_->screen()->size().width()));
    }
}

// A tall window gives most of its height to the drawings, the chart the
// larger share; the results take what they need.
TEST_P(WindowFit, TheChartKeepsItsShareOfATallWindow)
{
    TypeWorkedCase();
    const QRect screen = window_->screen()->availableGeometry();
    window_->resize(window_->width(), screen.height() - 40);
    QApplication::processEvents();
    const int chart = Find<planner::PlanChart>("planChart")->height();
    EXPECT_GE(chart, Find<planner::SideView>("sideView")->height());
    // A third of the views' height, the splitter's handle between the
    // drawings aside.
    const int handle = Find<QSplitter>("drawings")->handleWidth();
    EXPECT_GE(3 * chart + handle, Find<QWidget>("views")->height());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowFit,
    testing::Values(FitCase{"english", QLocale(QLocale::English, QLocale::UnitedStates), {}},
                    FitCase{"german", QLocale(QLocale::German, QLocale::Germany),
                            QStringLiteral(":/i18n/planner_de.qm")}),
    [](const testing::TestParamInfo<FitCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
