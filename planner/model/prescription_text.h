#pragma once

#include "planner/model/prescription.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A prescription as text: one surface per line, in the order in which light
// from the panel meets them, as "radius thickness index" in millimetres,
// separated by blanks. The radius is 0 or "flat" for a plane; the last
// surface may leave out its thickness ("radius index"), its index ("radius
// 0") or both ("radius"), since the medium after it is air. "#" starts a comment; blank lines are
// skipped. Numbers are read as ReadNumber reads them (either decimal mark).
namespace skarvel::planner {

// A longer text is refused before it is read: 200 surfaces with a comment
// each fit many times over, and a wrong file of any size is refused at once.
inline constexpr std::size_t MaxPrescriptionBytes = std::size_t{1} << 20;

struct PrescriptionFault {
    PrescriptionError error = PrescriptionError::None;
    // The line at fault, counted from 1; 0 for the text as a whole.
    std::size_t line = 0;
};

struct Prescription {
    std::vector<Surface> surfaces;
    // In centimetres.
    Lens lens;
};

struct PrescriptionRead {
    // The prescription, or the fault; never both.
    std::optional<Prescription> prescription;
    PrescriptionFault fault;
};

PrescriptionRead ReadPrescription(std::string_view text);

// The surfaces as a text that reads back to the same surfaces, bit for bit:
// plain decimals (the reader takes no exponent), "flat" for a plane.
std::string PrescriptionText(std::span<const Surface> surfaces);

} // namespace skarvel::planner
