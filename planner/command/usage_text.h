#pragma once

#include "planner/command/command_line.h"

#include <QString>

namespace skarvel::planner {

// The one line that says why the command line cannot be used.
QString UsageErrorText(const UsageError& error);

// --help: every option with its value.
QString HelpText();

} // namespace skarvel::planner
