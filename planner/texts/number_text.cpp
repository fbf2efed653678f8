#include "planner/texts/number_text.h"

#include "planner/model/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace skarvel::planner {
namespace {

// The locale's zero, where ReadNumber reads its digits; else the ASCII one.
char32_t ZeroDigit(const QLocale& locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const char32_t digit = zero.size() == 1 ? zero.front() : U'0';
    return digit == U'\u0660' || digit == U'\u06F0' ? digit : U'0';
}

double ValueOf(const std::string& ascii)
{
    double value = 0.0;
    const bool negative = !ascii.empty() && ascii.front() == '-';
    std::from_chars(ascii.data() + (negative ? 1 : 0), ascii.data() + ascii.size(), value);
    return negative ? -value : value;
}

// The text without zeros at the end of its decimals beyond `kept` of them.
std::string Trimmed(std::string text, int kept)
{
    const std::size_t mark = text.find('.');
    if (mark == std::string::npos)
        return text;
    const std::size_t shortest = mark + 1 + static_cast<std::size_t>(std::max(kept, 0));
    while (text.size() > shortest && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

int DecimalsOf(const std::string& text)
{
    const std::size_t mark = text.find('.');
    return mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
}

} // namespace

LocaleDigits::LocaleDigits(const QLocale& locale)
    : zero_(static_cast<char16_t>(ZeroDigit(locale))), mark_(locale.decimalPoint()),
      minus_(locale.negativeSign())
{
}

QString LocaleDigits::Number(std::string_view ascii) const
{
    QString text;
    text.reserve(static_cast<qsizetype>(ascii.size()) + 2);
    for (const char c : ascii) {
        if (c >= '0' && c <= '9')
            text += QChar(static_cast<char16_t>(zero_ + (c - '0')));
        else if (c == '.')
            text += mark_;
        else if (c == '-')
            text += minus_;
        else
            text += QLatin1Char(c);
    }
    return text;
}

QString LocaleDigits::Fixed(double value, int decimals) const
{
    return Number(PlainText(value, decimals));
}

QString LocaleNumber(const QLocale& locale, std::string_view ascii)
{
    return LocaleDigits(locale).Number(ascii);
}

QString ShortestNumber(const QLocale& locale, double value)
{
    return LocaleNumber(locale, PlainText(value));
}

QString FixedNumber(const QLocale& locale, double value, int decimals)
{
    return LocaleNumber(locale, PlainText(value, decimals));
}

QString LengthNumber(const QLocale& locale, double centimetres, const LengthUnit& unit)
{
    return FixedNumber(locale, centimetres / unit.centimetres, unit.decimals);
}

QString LengthText(double centimetres, const LengthUnit& unit, const QLocale& locale)
{
    return LengthNumber(locale, centimetres, unit) + QChar(0x00A0) + unit.symbol;
}

NumberPair DistinctNumbers(const QLocale& locale, double value, double bound, int decimals, int keptDecimals)
{
    // Two different doubles differ at the latest in the decimals of the
    // longer of their shortest texts.
    const int enough = std::max({decimals, DecimalsOf(PlainText(value)), DecimalsOf(PlainText(bound))});
    int shown = decimals;
    while (shown < enough && value != bound &&
           ValueOf(PlainText(value, shown)) == ValueOf(PlainText(bound, shown)))
        ++shown;
    return {LocaleNumber(locale, Trimmed(PlainText(value, shown), keptDecimals)),
            LocaleNumber(locale, Trimmed(PlainText(bound, shown), keptDecimals))};
}

int RoundedDecimals(double centimetres, const LengthUnit& unit)
{
    constexpr int MostDecimals = 6;
    return std::clamp(DecimalsForDigits(centimetres / unit.centimetres, 3), std::max(unit.decimals - 2, 0),
                      MostDecimals);
}

} // namespace skarvel::planner
