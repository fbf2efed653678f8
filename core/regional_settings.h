#pragma once

namespace skarvel {

// The decimal mark of the user's number format, held once for the program.
// Only FormatGeneral writes it. "." until start-up reads the locale.
char RegionalDecimalMark();
void SetRegionalDecimalMark(char mark);

// The decimal mark that a locale's decimal-point text gives: that text when
// it is exactly one ASCII character, otherwise "." (no text, or a mark of
// several bytes such as the Arabic decimal separator U+066B in UTF-8: our
// texts are single-byte strings, and its first byte alone would garble every
// number written with it).
char DecimalMarkFromLocaleText(const char* decimalPoint);

// The decimal mark of the user's LC_NUMERIC decimal point (from the
// environment, as setlocale(LC_ALL, "") would take it), by the rule above;
// "." when the locale cannot be read.
char ReadUserDecimalMark();

} // namespace skarvel
