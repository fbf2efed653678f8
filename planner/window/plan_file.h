#pragma once

#include "planner/window/plan_document.h"

#include <QString>

namespace skarvel::planner {

struct PlanFileRead {
    DocumentRead read;
    // Set when the file could not be opened or read at all.
    QString systemError;
};

// Reads a plan, refusing a file over the size limit before reading it.
PlanFileRead ReadPlanFile(const QString& path);

// Writes the whole file or nothing: the text goes to a temporary file that
// replaces the old one only once it is complete, so a failed or interrupted
// save leaves the old file whole. Returns the system's error, empty when saved.
QString WritePlanFile(const QString& path, const PlanDocument& document);

} // namespace skarvel::planner
