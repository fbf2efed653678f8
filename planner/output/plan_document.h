#pragma once

#include "planner/model/field.h"
#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/model/prescription.h"
#include "planner/output/unit_choice.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A plan as it is kept in a file: every field's value, which two are given,
// and the units chosen. The file is JSON in UTF-8 with a format version.
namespace skarvel::planner {

// 2: the throw ratio may be one of the givens. 3: the lens's length and
// focal distances, and the distances to its glass as givens; an older
// program would drop the lens when saving the plan again. 4: each length as
// typed, its number and the unit it was typed in (beside its centimetres,
// which older files hold alone), the focal length pinned, the screen's step
// in the workshop table, and the light engine: the lamp's size, kind and
// power, the Fresnels, the lens's pupil, the mirrors (one text), the
// temperature rise, the ambient light and the panel's contrast. An older
// program refuses a plan of a newer version instead of calling it damaged;
// files of versions 1 to 3 open as they are, with the lengths in the plan's
// unit and no pin. Also in 4: a measured lens's lamp distances, and a
// prescribed lens's surfaces ("prescription": [[radius, thickness, index],
// ...] in millimetres). 5: the lens's image circle, the panel's shift off
// the lens axis and the projector's tilt, which an older program would drop
// when saving the plan again, so it refuses the plan instead; and which of
// the four descriptions of the lens the plan uses ("lens_description");
// without it the lens is the one the values describe (planner/model/plan.h,
// PlanInput::Description). A measured or prescribed lens gives its own
// focal length: a focal length among the givens beside it stands for the
// lens's, and the file holds no value for it (earlier programs wrote the one
// the window showed; it is dropped when read, as the window always did).
// Beside such a lens, of two givens without the focal length the one that
// holds no value stands for the focal length.
inline constexpr int PlanFormatVersion = 5;
inline constexpr std::size_t MaxPlanFileSize = 1024 * 1024;

// A field is empty, a number (lengths in centimetres, shares as fractions),
// or a text that could not be read, kept as the user typed it (UTF-8).
using FieldValue = std::variant<std::monostate, double, std::string>;

// A length as the user typed it: the number, the unit it is in, and whether
// the unit was typed after the number ("3.5 m") rather than taken from the
// window.
struct TypedNumber {
    double number = 0.0;
    UnitChoice unit = UnitChoice::Centimetre;
    bool withUnit = false;
    bool operator==(const TypedNumber&) const = default;
};

// The screen's step across the room in the workshop table, in centimetres.
inline constexpr double DefaultWorkshopStep = 10.0;

struct PlanDocument {
    std::array<FieldValue, QuantityCount> values{};
    // The lengths as typed, where known; their values above are the same in
    // centimetres.
    std::array<std::optional<TypedNumber>, QuantityCount> typed{};
    GivenPair givens;
    UnitChoice unit = UnitChoice::Centimetre;
    // Centimetre or Inch.
    UnitChoice panelDiagonalUnit = UnitChoice::Centimetre;
    // With two solutions: 0 for the enlarging one, 1 for the other.
    int solution = 0;
    // A lens by its surfaces, kept as they are (a trace refuses those at
    // fault when the plan is solved); none for any other lens.
    std::optional<std::vector<Surface>> prescription;
    double workshopStep = DefaultWorkshopStep;
    // The description the plan was made with; the values of the others may
    // be kept beside it, unused.
    std::optional<LensDescription> lensDescription;

    FieldValue& operator[](Field input) { return values[IndexOf(input)]; }
    const FieldValue& operator[](Field input) const { return values[IndexOf(input)]; }
    bool operator==(const PlanDocument&) const = default;
};

enum class DocumentError : unsigned char {
    None,
    TooLarge,
    // Nothing but white space, or nothing at all.
    Empty,
    // Not UTF-8 text: another encoding, or no text at all.
    NotText,
    // The text ends before the plan does.
    Truncated,
    // Not JSON, or JSON that is not a plan of ours.
    Damaged,
    NewerVersion,
    // A whole version too large for any plan format there will be.
    UnreadableVersion,
};

struct DocumentRead {
    std::optional<PlanDocument> document;
    DocumentError error = DocumentError::None;
    // NewerVersion: the file's version.
    int version = 0;
};

// The description a plan uses: the one it names, else the one its values
// make (a prescription, then either of a lamp's sighting, then any of a data
// sheet's values).
LensDescription DescriptionOf(const PlanDocument& document);
// The description a lens's values make where none is named, by that order;
// held tells whether a field holds a value.
template <typename Held> LensDescription DescriptionMade(bool prescription, Held held)
{
    if (prescription)
        return LensDescription::Prescription;
    if (held(Field::LensLampDistance) || held(Field::LensLampPicture))
        return LensDescription::Measured;
    if (held(Field::LensLength) || held(Field::LensPanelFocus) || held(Field::LensScreenFocus))
        return LensDescription::DataSheet;
    return LensDescription::Thin;
}

// A description's name in a plan file ("measured"), and the description a
// name gives.
std::string_view DescriptionName(LensDescription description);
std::optional<LensDescription> DescriptionNamed(std::string_view name);

std::string WritePlanDocument(const PlanDocument& document);
DocumentRead ReadPlanDocument(std::string_view bytes);

} // namespace skarvel::planner
