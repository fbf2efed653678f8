#pragma once

#include "planner/model/plan.h"
#include "planner/output/drawn_plan.h"
#include "planner/texts/length_unit.h"

#include <QLocale>
#include <QString>

// The window's side of what its drawings draw (planner/output/drawn_plan.h):
// why there is no plan, and the lengths they write in words.
namespace skarvel::planner {

// Why the input gives no plan to draw: the drawings ask for the values while
// fewer than two are given, and say that two given values have no solution.
enum class Unsolved : unsigned char { TooFewValues, NoSolution };

Unsolved UnsolvedOf(const PlanInput& input);

// A length with three significant digits at least and two decimals fewer
// than the unit's at least, for figures that are read rather than measured
// off (a guide value, a pixel): the side view and the results write the same
// figure the same way with it.
QString RoundedLengthText(double centimetres, const LengthUnit& unit, const QLocale& locale);

} // namespace skarvel::planner
