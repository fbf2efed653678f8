#pragma once

#include "planner/model/value_text.h"

#include <QLocale>
#include <QString>

// Numbers as the user types and reads them: written in the locale's format,
// read with either decimal mark, so that "2,5" and "2.5" both mean 2.5.
namespace skarvel::planner {

// A number typed into a field; blanks around it allowed, no group separators
// (in German "1.000" would be ambiguous).
Read<double> ReadTyped(const QString& text);

// A computed value with a fixed number of decimals.
QString WriteFixed(const QLocale& locale, double value, int decimals);

// A value the user gave, written back without the noise of unit conversion:
// twelve significant digits, trailing zeros dropped.
QString WriteGiven(const QLocale& locale, double value);

// A small or large value with at least three significant digits and at
// least minimumDecimals decimals.
QString WriteSignificant(const QLocale& locale, double value, int minimumDecimals);

// The locale without group separators, as every field writes its numbers.
QLocale FieldLocale(const QLocale& locale);

} // namespace skarvel::planner
