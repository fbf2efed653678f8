#pragma once

#include "planner/parts/parts_library.h"

#include <QString>

// The parts library in the user's words: the list --list-parts shows, and
// what is wrong with a parts file.
namespace skarvel::planner {

// Every part by kind, each with where its numbers come from.
QString PartsListText(const PartsLibrary& library);

// One line for each fault of the file, each beginning with its path and line.
QString PartsReportText(const PartsFileReport& report);

} // namespace skarvel::planner
