#pragma once

#include "planner/model/prescription_text.h"

#include <string>

// A prescription's file, read whole once. A file larger than a prescription
// can be is refused by its size before it is read, and a stream without one
// (a pipe, a device) after its first MaxPrescriptionBytes + 1 bytes.
namespace skarvel::planner {

struct PrescriptionFile {
    // errno when the file cannot be opened or read; 0 otherwise.
    int fileError = 0;
    PrescriptionRead read;
};

PrescriptionFile ReadPrescriptionFile(const std::string& path);

} // namespace skarvel::planner
