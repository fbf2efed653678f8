#pragma once

#include "planner/output/plan_document.h"

#include <QString>

namespace skarvel::planner {

// What a path names when it is not a file that could hold a plan.
enum class NotAFile : unsigned char {
    None,
    Folder,
    // A device, a pipe or a socket: opening or reading one may wait for ever.
    Special,
};

struct PlanFileRead {
    DocumentRead read;
    // Set when the file could not be opened or read at all.
    QString systemError;
    NotAFile notAFile = NotAFile::None;
};

// Reads a plan from a regular file only, refusing anything else before it is
// opened and a file over the size limit before it is read.
PlanFileRead ReadPlanFile(const QString& path);

// Writes the whole file or nothing (see WriteWholeFile). Returns the system's
// error, empty when saved.
QString WritePlanFile(const QString& path, const PlanDocument& document);

} // namespace skarvel::planner
