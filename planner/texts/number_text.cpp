/*
 * Writes numbers for people in two steps: PlainText turns a double into ASCII, then LocaleDigits
 * swaps its digits, point and minus sign one character at a time for the locale's. The free
 * functions build a LocaleDigits for each call; a caller with many numbers keeps one instead.
 * Lengths come in as centimetres and are divided by the unit's size before they are rounded.
 */
#include "planner/texts/number_text.h"

#include "planner/model/value_text.h"

#include <cmath>
#include <string>

namespace skarvel::planner {
namespace {

// The locale's zero, where ReadNumber reads its digits; else the ASCII one.
char32_t ZeroDigit(const QLocale& locale)
{
    // Taken as code points, so that a zero stored as a surrogate pair still counts as one digit.
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const char32_t digit = zero.size() == 1 ? zero.front() : U'0';
    // Both accepted zeros fit in sixteen bits, so the constructor's cast to char16_t loses
    // nothing.
    return digit == U'\u0660' || digit == U'\u06F0' ? digit : U'0';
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
    // Two spare places, as a locale's mark or minus sign may be longer than one character.
    text.reserve(static_cast<qsizetype>(ascii.size()) + 2);
    for (const char c : ascii) {
        // The digit's distance from '0' is added to the locale's zero: with U+0660, '3' becomes
        // U+0663.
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
    // 250 cm in a unit of 100 cm with two decimals gives 2.5, written "2.50".
    return FixedNumber(locale, centimetres / unit.centimetres, unit.decimals);
}

QString LengthText(double centimetres, const LengthUnit& unit, const QLocale& locale)
{
    return LengthNumber(locale, centimetres, unit) + QChar(0x00A0) + unit.symbol;
}

int RoundedDecimals(double centimetres, const LengthUnit& unit)
{
    // Converted first, because the decimals depend on the figure's size in the unit shown.
    return RoundedLengthDecimals(centimetres / unit.centimetres, unit.decimals);
}

} // namespace skarvel::planner
