#include "planner/window/drawn_plan.h"

#include "planner/texts/number_text.h"

namespace skarvel::planner {

QString LengthText(double centimetres, const LengthUnit& unit, const QLocale& locale)
{
    // A no-break space keeps the number and its unit on one line.
    return NumberText(centimetres / unit.centimetres, unit.decimals, locale) + QChar(0x00A0) + unit.symbol;
}

QString NumberText(double value, int decimals, const QLocale& locale)
{
    return FixedNumber(locale, value, decimals);
}

} // namespace skarvel::planner
