#pragma once

#include "planner/model/value_text.h"

#include <QLocale>
#include <QString>

// Numbers as the user types and reads them: written in plain decimal notation
// with the locale's mark and digits and no group separators, read with either
// decimal mark, so that "2,5" and "2.5" both mean 2.5 and every number the
// window writes reads back.
namespace skarvel::planner {

// A number typed into a field; blanks around it allowed, no group separators
// (in German "1.000" would be ambiguous).
Read<double> ReadTyped(const QString& text);

// A length typed into a field: its number and the unit typed after it, if any.
Read<TypedLength> ReadTypedLength(const QString& text);

// A computed value with a fixed number of decimals.
QString WriteFixed(const QLocale& locale, double value, int decimals);

// A value the user gave, written back exactly: the shortest text that reads
// back to the same double.
QString WriteGiven(const QLocale& locale, double value);

} // namespace skarvel::planner
