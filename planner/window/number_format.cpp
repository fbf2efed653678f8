#include "planner/window/number_format.h"

#include "planner/texts/number_text.h"

namespace skarvel::planner {

Read<double> ReadTyped(const QString& text)
{
    return ReadNumber(text.trimmed().toStdString());
}

QString WriteFixed(const QLocale& locale, double value, int decimals)
{
    return FixedNumber(locale, value, decimals);
}

QString WriteGiven(const QLocale& locale, double value)
{
    return ShortestNumber(locale, value);
}

} // namespace skarvel::planner
