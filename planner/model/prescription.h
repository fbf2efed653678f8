#pragma once

#include "planner/model/lens.h"

#include <cstddef>
#include <optional>
#include <span>

// A lens by its prescription: its refracting surfaces in the order in which
// light from the panel meets them, and its first-order data from a paraxial
// trace.
namespace skarvel::planner {

// Lengths in millimetres, as lens prescriptions are written.
struct Surface {
    // Positive when the centre of curvature lies toward the screen; 0 for a
    // plane.
    double radius = 0.0;
    // To the next surface along the axis; on the last surface ignored.
    double thickness = 0.0;
    // Refractive index of the medium after the surface; air (1) after the
    // last one, and before the first.
    double index = 1.0;

    bool operator==(const Surface&) const = default;
};

inline constexpr std::size_t MinSurfaceCount = 2;
inline constexpr std::size_t MaxSurfaceCount = 200;

// Why a prescription gives no lens. The reader adds the faults of its text.
enum class PrescriptionError : unsigned char {
    None,
    // The text is longer than a prescription can sensibly be.
    TooLarge,
    // A control character other than tab, carriage return and line feed: a
    // binary file, not a prescription.
    NotText,
    // A number that cannot be read (the radius may also be "flat").
    UnreadableNumber,
    // More than radius, thickness and index on one line.
    TooManyNumbers,
    // A surface before the last without its thickness and index.
    MissingNumbers,
    IndexNotPositive,
    ThicknessNegative,
    // The last surface has an index other than 1: the lens stands in air.
    LastIndexNotAir,
    // A radius, thickness or index that is not finite (only surfaces not
    // read from a text can hold one).
    NotFinite,
    TooFewSurfaces,
    TooManySurfaces,
    // No focusing power: parallel light leaves parallel.
    Afocal,
    // Negative power: the lens forms no real picture of the panel.
    Diverging,
    // A figure of the trace beyond the range of a double.
    OutOfRange,
};

struct TracedLens {
    // The lens in centimetres, or the error; never both.
    std::optional<Lens> lens;
    PrescriptionError error = PrescriptionError::None;
    // The surface at fault, counted from 1; 0 for the lens as a whole.
    std::size_t surface = 0;
};

// Checks the surfaces, the first fault found, and traces them.
TracedLens TraceSurfaces(std::span<const Surface> surfaces);

// The fault of one surface on its own, None when it may be used.
PrescriptionError CheckSurface(const Surface& surface, bool last);

} // namespace skarvel::planner
