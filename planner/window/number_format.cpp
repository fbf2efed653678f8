#include "planner/window/number_format.h"

#include <algorithm>
#include <cmath>

namespace skarvel::planner {

Read<double> ReadTyped(const QString& text)
{
    return ReadNumber(text.trimmed().toStdString());
}

QString WriteFixed(const QLocale& locale, double value, int decimals)
{
    return locale.toString(value, 'f', decimals);
}

QString WriteGiven(const QLocale& locale, double value)
{
    return locale.toString(value, 'g', 12);
}

QString WriteSignificant(const QLocale& locale, double value, int minimumDecimals)
{
    const double magnitude = std::abs(value);
    const int leading = magnitude > 0.0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    return locale.toString(value, 'f', std::clamp(2 - leading, minimumDecimals, 6));
}

QLocale FieldLocale(const QLocale& locale)
{
    QLocale fieldLocale = locale;
    fieldLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    return fieldLocale;
}

} // namespace skarvel::planner
