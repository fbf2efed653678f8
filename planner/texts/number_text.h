#pragma once

#include "planner/texts/length_unit.h"

#include <QLocale>
#include <QString>

#include <string_view>

// Numbers as people read them and may type them back: plain decimal notation
// (never an exponent) with the locale's decimal mark and minus sign and no
// group separators, in the locale's digits where the planner's readers take
// them (Arabic-Indic and Persian), else in ASCII digits. Whatever these write,
// ReadNumber reads back.
namespace skarvel::planner {

// A number written in ASCII ("-12.5"), in the locale's digits, mark and sign.
QString LocaleNumber(const QLocale& locale, std::string_view ascii);

// The same for many numbers, with the locale's digits, mark and sign looked
// up once.
class LocaleDigits {
  public:
    explicit LocaleDigits(const QLocale& locale);
    QString Number(std::string_view ascii) const;
    QString Fixed(double value, int decimals) const;

  private:
    char16_t zero_;
    QString mark_;
    QString minus_;
};

// The shortest text that reads back to the same double.
QString ShortestNumber(const QLocale& locale, double value);

// A value rounded to so many decimals (large values show their shortest
// digits padded with zeros).
QString FixedNumber(const QLocale& locale, double value, int decimals);

// A computed length in the unit, with the unit's decimals.
QString LengthNumber(const QLocale& locale, double centimetres, const LengthUnit& unit);

// The same with the unit's symbol after a no-break space, which keeps the
// two on one line.
QString LengthText(double centimetres, const LengthUnit& unit, const QLocale& locale);

// A value and the bound it was compared with, for one message: both with
// `decimals` decimals, and with more where these would make two different
// values look the same, as many as it takes to tell them apart; zeros at the
// end beyond `keptDecimals` are dropped.
struct NumberPair {
    QString value;
    QString bound;
};
NumberPair DistinctNumbers(const QLocale& locale, double value, double bound, int decimals, int keptDecimals);

// The decimals of a length that is read rather than measured off (a guide
// value, a pixel): three significant digits at least, and two decimals fewer
// than the unit's at least, so that every view writes the figure alike.
int RoundedDecimals(double centimetres, const LengthUnit& unit);

} // namespace skarvel::planner
