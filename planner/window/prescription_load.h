#pragma once

#include "planner/model/prescription.h"

#include <QString>

#include <optional>
#include <vector>

// A lens's prescription from a file or from pasted text, through the reader
// the command uses (planner/output/prescription_file.h,
// planner/model/prescription_text.h), with its fault in the user's words.
namespace skarvel::planner {

struct PrescriptionLoad {
    // The surfaces, or the reason they cannot be read; never both.
    std::optional<std::vector<Surface>> surfaces;
    QString fault;
};

PrescriptionLoad LoadPrescriptionFile(const QString& path);
PrescriptionLoad LoadPrescriptionText(const QString& text);

} // namespace skarvel::planner
