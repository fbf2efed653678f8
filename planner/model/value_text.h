#pragma once

#include "planner/model/plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing values as text, the same in every locale: both "." and
// "," are decimal marks, and so is the Arabic decimal separator; the digits
// may also be Arabic-Indic or Persian ones, as locales with their own digits
// write them. Numbers are written with "." as the shortest text that reads
// back to the same double: with an exponent for files, in plain decimal
// notation for people.
namespace skarvel::planner {

enum class TextError : unsigned char {
    None,
    Empty,
    NotANumber,
    UnknownUnit,
    // More digits than a double can hold in range.
    OutOfRange,
    // Not zero, but nearer to zero than the smallest double.
    TooSmall,
};

template <class T> struct Read {
    std::optional<T> value;
    TextError error = TextError::None;
};

// A number: optional sign, digits with at most one decimal mark ("." or ","),
// no exponent and no group separators, blanks around it allowed. Arabic-Indic
// (U+0660-0669) and Persian (U+06F0-06F9) digits, the Arabic decimal
// separator U+066B, the minus sign U+2212 and the direction marks a locale
// puts around its sign are read as well, in UTF-8.
Read<double> ReadNumber(std::string_view text);

// A length in centimetres: a number and an optional unit mm, cm (the
// default), m, in, " or Zoll, with or without a blank between them.
Read<double> ReadLength(std::string_view text);

// The units a length can be typed in.
enum class TypedUnit : unsigned char { Millimetre, Centimetre, Metre, Inch };
double CentimetresPer(TypedUnit unit);

// A length as it was typed: its number, and its unit when one follows it.
struct TypedLength {
    double number = 0.0;
    std::optional<TypedUnit> unit;
};

// What ReadLength reads, before the number is turned into centimetres.
Read<TypedLength> ReadTypedLength(std::string_view text);

// A fraction as a number ("0.5") or a percentage ("50 %").
Read<double> ReadFraction(std::string_view text);

// "W:H" with decimal parts allowed ("16:9", "2,39:1"), or one number ("1.78").
Read<Aspect> ReadAspect(std::string_view text);

// "NXxNY" ("1024x768"; "X" and "×" work as well).
Read<Resolution> ReadResolution(std::string_view text);

// "Z[:ANGLE[:REFLECTANCE]]": a mirror's distance as a length, its angle of
// incidence in degrees (45 unless given) and its reflectance as a fraction
// (0.97 unless given).
Read<Mirror> ReadMirror(std::string_view text);

// Mirrors one after the other, each as ReadMirror reads it, with ";"
// between them (the comma is a decimal mark); empty text is no mirror.
Read<std::vector<Mirror>> ReadMirrors(std::string_view text);

// The command's word for a lamp's kind, which plan and parts files keep too:
// "arc" or "led".
std::string_view LampKindWord(LampKind kind);
// A lamp kind's word, in any case.
Read<LampKind> ReadLampKind(std::string_view text);

// The shortest text that reads back to the same double, with "." as mark,
// with an exponent where that is shorter (for files and JSON).
std::string ShortestText(double value);
void AppendShortest(std::string& out, double value);

// The same shortest digits in plain decimal notation, never with an
// exponent: 1e20 is "100000000000000000000", 5e-324 is "0.000…0005".
std::string PlainText(double value);

// A value rounded to so many decimals in plain decimal notation; a value
// whose shortest text has fewer decimals is that text padded with zeros, so
// that large values show their shortest digits, not the double's expansion.
std::string PlainText(double value, int decimals);

// A value and the bound it was compared with, for one message, in plain
// decimal notation: both with `decimals` decimals, and with more where these
// would make two different values look the same, as many as it takes to tell
// them apart; zeros at the end beyond `keptDecimals` are dropped.
struct PlainPair {
    std::string value;
    std::string bound;
};
PlainPair DistinctPlainTexts(double value, double bound, int decimals, int keptDecimals);

// The decimals that show `significant` digits of a value's size.
int DecimalsForDigits(double value, int significant);

// The decimals of a length that is read rather than measured off (a guide
// value, a pixel, a miss), in a unit whose computed lengths take
// `unitDecimals`: three significant digits at least, two decimals fewer than
// the unit's at least, six at most. Every front end writes such a figure so.
int RoundedLengthDecimals(double valueInUnit, int unitDecimals);

} // namespace skarvel::planner
