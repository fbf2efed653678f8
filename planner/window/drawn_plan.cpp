#include "planner/window/drawn_plan.h"

#include "planner/texts/number_text.h"

#include <algorithm>

namespace skarvel::planner {

QString RoundedLengthText(double centimetres, const LengthUnit& unit, const QLocale& locale)
{
    // A no-break space keeps the number and its unit on one line.
    return FixedNumber(locale, centimetres / unit.centimetres, RoundedDecimals(centimetres, unit)) +
           QChar(0x00A0) + unit.symbol;
}

Unsolved UnsolvedOf(const PlanInput& input)
{
    const auto given = std::count_if(input.given.cbegin(), input.given.cend(),
                                     [](const std::optional<double>& value) { return value.has_value(); });
    return given == 2 ? Unsolved::NoSolution : Unsolved::TooFewValues;
}

} // namespace skarvel::planner
