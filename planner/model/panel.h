#pragma once

#include "planner/model/plan.h"

namespace skarvel::planner {

// Width and height of a panel from its diagonal and aspect ratio.
double PanelWidth(double diagonal, Aspect aspect);
double PanelHeight(double diagonal, Aspect aspect);

} // namespace skarvel::planner
