// Random texts through the prescription reader: no crash; a refused text
// names its fault and a line within the text; an accepted one holds 2 to 200
// surfaces that each may be used, gives a lens of finite figures with a
// positive focal length and a length of at least zero, and, written out,
// reads back to the same surfaces and the same lens, bit for bit.
#include "fuzz/planner/require.h"
#include "planner/model/prescription_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

bool SameBits(const void* first, const void* second, std::size_t size)
{
    return std::memcmp(first, second, size) == 0;
}

void CheckRefused(const PrescriptionRead& read, std::string_view text)
{
    Require(read.fault.error != PrescriptionError::None, "a refused text without its reason");
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    Require(read.fault.line <= lines, "a fault on a line beyond the text");
}

void CheckAccepted(const Prescription& prescription)
{
    const auto& surfaces = prescription.surfaces;
    Require(surfaces.size() >= MinSurfaceCount && surfaces.size() <= MaxSurfaceCount,
            "an accepted prescription with too few or too many surfaces");
    for (std::size_t i = 0; i < surfaces.size(); ++i)
        Require(CheckSurface(surfaces[i], i + 1 == surfaces.size()) == PrescriptionError::None,
                "an accepted surface that may not be used");
    const Lens& lens = prescription.lens;
    Require(std::isfinite(lens.focalLength) && std::isfinite(lens.length) && std::isfinite(lens.panelFocus) &&
                std::isfinite(lens.screenFocus),
            "a lens figure that is not finite");
    Require(lens.focalLength > 0.0, "a lens that does not converge");
    Require(lens.length >= 0.0, "a lens of negative length");

    const std::string written = PrescriptionText(surfaces);
    const PrescriptionRead again = ReadPrescription(written);
    Require(again.prescription.has_value(), "a written prescription that is refused");
    Require(
        again.prescription->surfaces.size() == surfaces.size() &&
            SameBits(again.prescription->surfaces.data(), surfaces.data(), surfaces.size() * sizeof(Surface)),
        "a written prescription that reads back other surfaces");
    Require(SameBits(&again.prescription->lens, &lens, sizeof lens),
            "a written prescription that traces otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrescriptionRead read = ReadPrescription(text);
    if (read.prescription) {
        Require(read.fault.error == PrescriptionError::None, "an accepted text with a fault");
        CheckAccepted(*read.prescription);
    } else {
        CheckRefused(read, text);
    }
    return 0;
}
