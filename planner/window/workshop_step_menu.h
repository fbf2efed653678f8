#pragma once

#include "planner/output/unit_choice.h"

#include <QLocale>
#include <QMenu>

class QActionGroup;

namespace skarvel::planner {

// The choice of the screen's step across the room in the report's workshop
// table: round steps in the window's unit (whole inches in inches), and the
// plan's own step where it is none of these. Each action holds its step in
// centimetres as its data.
class WorkshopStepMenu : public QMenu {
    Q_OBJECT

  public:
    WorkshopStepMenu(const QLocale& locale, QWidget* parent = nullptr);

    // Offers the steps for the unit with the plan's step checked.
    void Show(double step, UnitChoice unit);

  signals:
    void StepChosen(double centimetres);

  private:
    QLocale locale_;
    QActionGroup* group_ = nullptr;
    double shownStep_ = 0.0;
    UnitChoice shownUnit_ = UnitChoice::Centimetre;
};

} // namespace skarvel::planner
