#pragma once

#include "planner/command/command_line.h"
#include "planner/output/output_buffer.h"

#include <QLocale>

namespace skarvel::planner {

// Adds the text to the output in UTF-8.
void Append(OutputBuffer& out, const QString& text);

// Writes every step of a request that has a solution at every step as an
// aligned table in the locale's language and number format; stops at the
// first failed write.
void WriteText(const Request& request, const QLocale& locale, OutputBuffer& out);

} // namespace skarvel::planner
