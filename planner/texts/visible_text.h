#pragma once

#include <QString>

// User text echoed in a message: control characters and the characters that
// reorder text written as escapes (\n, \t, \x1b, \u202e), so that a value
// cannot move the cursor, restyle the terminal or hide what follows it.
namespace skarvel::planner {

QString VisibleText(const QString& text);

} // namespace skarvel::planner
