#pragma once

namespace skarvel {

// The decimal mark of the user's number format, held once for the program.
// Only FormatGeneral writes it. "." until start-up reads the locale.
char RegionalDecimalMark();
void SetRegionalDecimalMark(char mark);

// The first character of the user's LC_NUMERIC decimal point (from the
// environment, as setlocale(LC_ALL, "") would take it), "." when none.
char ReadUserDecimalMark();

} // namespace skarvel
