/*
 * Reads a prescription's file and parses its bytes, handing back a read error or a file too large
 * before any parsing is tried.
 */
#include "planner/output/prescription_file.h"

#include "planner/output/file_bytes.h"

namespace skarvel::planner {

PrescriptionFile ReadPrescriptionFile(const std::string& path)
{
    const FileBytes file = ReadFileBytes(path, MaxPrescriptionBytes);
    if (file.error != 0)
        return {file.error, {}};
    if (file.tooLarge)
        return {0, {std::nullopt, {PrescriptionError::TooLarge, 0}}};
    return {0, ReadPrescription(file.bytes)};
}

} // namespace skarvel::planner
