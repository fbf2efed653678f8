// Random bytes through the plan-file reader: no crash; a read refuses the
// bytes with a reason or accepts them, never both; every plan it accepts is
// well formed, written again and read back it is the same plan, and its bytes
// padded with white space are accepted up to the size limit and refused as too
// large beyond it.
#include "fuzz/planner/require.h"
#include "planner/model/field.h"
#include "planner/output/plan_document.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

void CheckWellFormed(const PlanDocument& document)
{
    Require(document.solution == 0 || document.solution == 1, "a solution other than the two");
    const auto givens = document.givens.Order();
    Require(givens[0] != givens[1] && IsGeometric(givens[0]) && IsGeometric(givens[1]),
            "givens that are not two geometric fields");
    Require(document.panelDiagonalUnit == UnitChoice::Centimetre ||
                document.panelDiagonalUnit == UnitChoice::Inch,
            "a panel diagonal in a unit other than centimetres or inches");
    for (const FieldValue& value : document.values) {
        if (const double* number = std::get_if<double>(&value))
            Require(std::isfinite(*number), "a value that is not finite");
    }
    for (const std::optional<TypedNumber>& typed : document.typed)
        Require(!typed || std::isfinite(typed->number), "a typed number that is not finite");
    Require(!document.givens.Pinned() || document.givens.IsGiven(Field::FocalLength),
            "a pinned focal length that is not given");
    Require(std::isfinite(document.workshopStep) && document.workshopStep > 0.0,
            "a workshop step that is not finite and above zero");
}

// The reader looks at the size before anything else, so trailing white space
// (which JSON allows) moves a good plan across the limit without changing it.
void CheckSizeLimit(const std::string& bytes, const PlanDocument& document)
{
    std::string padded = bytes;
    padded.append(MaxPlanFileSize - bytes.size(), ' ');
    const DocumentRead atLimit = ReadPlanDocument(padded);
    Require(atLimit.document == document, "a plan padded up to the size limit that reads otherwise");
    padded += ' ';
    const DocumentRead beyond = ReadPlanDocument(padded);
    Require(!beyond.document && beyond.error == DocumentError::TooLarge,
            "a plan beyond the size limit that is not refused as too large");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const DocumentRead read = ReadPlanDocument(bytes);
    Require(read.document.has_value() == (read.error == DocumentError::None),
            "a read that both refuses and accepts, or neither");
    Require((read.error == DocumentError::NewerVersion) == (read.version > PlanFormatVersion),
            "a newer version that is not named, or one named without the error");
    if (!read.document)
        return 0;
    Require(bytes.size() <= MaxPlanFileSize, "a plan accepted beyond the size limit");
    CheckWellFormed(*read.document);

    const std::string written = WritePlanDocument(*read.document);
    const DocumentRead again = ReadPlanDocument(written);
    Require(again.error == DocumentError::None, "a plan written again that is refused");
    Require(again.document == read.document, "a plan written again that reads back otherwise");
    CheckSizeLimit(bytes, *read.document);
    return 0;
}
