/*
 * Connects the form's QString fields to number readers that work on UTF-8 strings, trimming blanks
 * first, and passes writing on to the locale-aware helpers.
 */
#include "planner/window/number_format.h"

#include "planner/texts/number_text.h"

#include <string>
#include <string_view>

namespace skarvel::planner {

Read<double> ReadTyped(const QString& text)
{
    return ReadNumber(text.trimmed().toStdString());
}

Read<TypedLength> ReadTypedLength(const QString& text)
{
    const std::string bytes = text.trimmed().toStdString();
    // The explicit string_view selects the reader for plain bytes instead of this QString
    // overload; the view points into bytes, which must live through the call.
    return ReadTypedLength(std::string_view(bytes));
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
