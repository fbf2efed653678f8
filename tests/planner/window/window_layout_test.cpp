// The window's layout at the size a new window takes on a 1366 × 768 laptop
// screen, in English and in German (longer labels), with room left for the
// drawings: the form scrolls down, never sideways, to every control whole,
// and no label lies under a control.

#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"
#include "tests/planner/window/window_fixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include <string>

namespace skarvel::test {
namespace {

// A 1366 × 768 screen less a panel and the window's frame.
constexpr QSize LaptopWindow(1280, 680);

struct LayoutCase {
    std::string name;
    QLocale locale;
    // The planner's translation, empty for English.
    QString translation;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowLayout : public PlannerWindowTest, public testing::WithParamInterface<LayoutCase> {
  protected:
    void SetUp() override
    {
        if (!GetParam().translation.isEmpty()) {
            ASSERT_TRUE(translator_.load(GetParam().translation));
            QCoreApplication::installTranslator(&translator_);
        }
        Open(GetParam().locale);
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }
    QTranslator translator_;
};

// A label that its layout lost still shows, under the controls laid over it.
TEST_P(WindowLayout, NoLabelLiesUnderAControl)
{
    window_->resize(LaptopWindow);
    QApplication::processEvents();
    QWidget* const form = Find<QScrollArea>("formScroll")->widget();
    const auto placed = [form](const QWidget* widget) {
        return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
    };
    int labels = 0;
    for (const QLabel* const label : form->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++labels;
        for (const QWidget* const control : form->findChildren<QWidget*>()) {
            const bool input = qobject_cast<const QLineEdit*>(control) ||
                               qobject_cast<const QComboBox*>(control) ||
                               qobject_cast<const QAbstractButton*>(control);
            if (input && control->isVisible() && !control->isAncestorOf(label)) {
                EXPECT_FALSE(placed(label).intersects(placed(control)))
                    << label->text().toStdString() << " under " << control->objectName().toStdString();
            }
        }
    }
    EXPECT_GT(labels, 30);
}

TEST_P(WindowLayout, TheFormFitsOrScrollsEachControlWholeIntoViewBesideTheDrawings)
{
    window_->resize(LaptopWindow);
    QGuiApplication::clipboard()->setText(QStringLiteral("135 20 1.691\n-572 31 1\n-144 6 1.67\n161 38 1\n"
                                                         "-48386 31 1.691\n-156\n"));
    for (const planner::LensDescription description :
         {planner::LensDescription::Thin, planner::LensDescription::DataSheet,
          planner::LensDescription::Measured, planner::LensDescription::Prescription}) {
        SCOPED_TRACE(static_cast<int>(description));
        DescribeLens(description);
        if (description == planner::LensDescription::Prescription)
            QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
        QApplication::processEvents();

        auto* const scroll = Find<QScrollArea>("formScroll");
        QWidget* const viewport = scroll->viewport();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        // With the parts' rows the form is taller than a laptop's window: it
        // scrolls down, never sideways, to each control whole.
        int controls = 0;
        for (QWidget* const control : scroll->widget()->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->metaObject()->className() == QStringLiteral("QWidget"))
                continue;
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect inView(control->mapTo(viewport, QPoint(0, 0)), control->size());
            EXPECT_TRUE(viewport->rect().contains(inView))
                << control->metaObject()->className() << " " << control->objectName().toStdString() << " "
                << control->property("text").toString().toStdString() << " at " << inView.x() << ","
                << inView.y() << " " << inView.width() << "x" << inView.height();
            ++controls;
        }
        EXPECT_GT(controls, 60);
    }

    // The drawings keep a useful height above the results.
    EXPECT_GE(Find<planner::SideView>("sideView")->height(), 150);
    EXPECT_GE(Find<planner::PlanChart>("planChart")->height(), 220);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowLayout,
    testing::Values(LayoutCase{"english", QLocale(QLocale::English, QLocale::UnitedStates), {}},
                    LayoutCase{"german", QLocale(QLocale::German, QLocale::Germany),
                               QStringLiteral(":/i18n/planner_de.qm")}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
