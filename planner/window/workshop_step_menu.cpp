/*
 * Builds a menu of step lengths, each labelled in the chosen unit but carried in centimetres. Show
 * makes the entries anew when the step or unit differs from the last call; a picked entry goes out
 * through Deliver as StepChosen. The pick does not touch shownStep_, which only Show sets.
 */
#include "planner/window/workshop_step_menu.h"

#include "common/delivery.h"
#include "planner/texts/number_text.h"
#include "planner/window/length_units.h"

#include <QActionGroup>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace skarvel::planner {
namespace {

// Steps in centimetres a workshop measures out easily.
constexpr std::array MetricSteps = {5.0, 10.0, 20.0, 25.0, 50.0, 100.0};
constexpr std::array InchSteps = {3 * 2.54, 6 * 2.54, 12 * 2.54, 24 * 2.54};

// The step in the unit, rounded to the unit's decimals, without zeros after them.
QString StepText(double centimetres, UnitChoice unit, const QLocale& locale)
{
    // In a unit of 2.54 cm with one decimal, 20 cm is 7.874, scaled to 78.74, rounded to 79 and
    // shown as 7.9. The no-break space keeps number and symbol on one line.
    const UnitRow& row = RowOf(unit);
    const double scale = std::pow(10.0, row.decimals);
    const double shown = std::round(centimetres / row.centimetres * scale) / scale;
    return ShortestNumber(locale, shown) + QChar(0x00A0) + UnitSymbol(unit);
}

} // namespace

WorkshopStepMenu::WorkshopStepMenu(const QLocale& locale, QWidget* parent)
    : QMenu(tr("&Workshop Table Step"), parent), locale_(locale)
{
    setObjectName(QStringLiteral("workshopStepMenu"));
    setToolTip(tr("How far the screen moves from one row of the report's workshop table to the next"));
    setToolTipsVisible(true);
}

void WorkshopStepMenu::Show(double step, UnitChoice unit)
{
    // Without the test of group_, a first call with 0 cm and centimetres would match the members'
    // initial values and leave the menu empty.
    if (group_ && step == shownStep_ && unit == shownUnit_)
        return;
    shownStep_ = step;
    shownUnit_ = unit;
    clear();
    delete group_;
    group_ = new QActionGroup(this);
    std::vector<double> steps;
    if (unit == UnitChoice::Inch)
        steps.assign(InchSteps.begin(), InchSteps.end());
    else
        steps.assign(MetricSteps.begin(), MetricSteps.end());
    // A step outside the list goes in at its sorted place, 30 between 25 and 50, so that an entry
    // equal to the step exists to be checked below.
    if (std::find(steps.begin(), steps.end(), step) == steps.end())
        steps.insert(std::upper_bound(steps.begin(), steps.end(), step), step);
    for (const double each : steps) {
        QAction* const action = addAction(StepText(each, unit, locale_));
        action->setCheckable(true);
        action->setChecked(each == step);
        action->setData(each);
        group_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, each] { Deliver([this, each] { emit StepChosen(each); }); });
    }
}

} // namespace skarvel::planner
