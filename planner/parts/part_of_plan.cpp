/*
 * Builds a library part out of a plan's current values, and tidies a typed name into one a parts
 * file can hold. PartOfPlan writes the values as option texts, taking option names from the field
 * table, so that they can be read back the way typed options are. Values the plan doesn't give are
 * left out.
 */
#include "planner/parts/part_of_plan.h"

#include "planner/model/field_table.h"
#include "planner/model/value_text.h"

namespace skarvel::planner {
namespace {

void Add(Part& part, Field field, const std::string& value)
{
    // The line is 0 because the value comes from no file; lines in a file count from 1.
    part.values.push_back({std::string(FieldRowOf(field).option), value, 0});
}

void Add(Part& part, Field field, const std::optional<double>& value, bool length)
{
    // An absent value adds nothing. A length carries its unit, so 12.5 is written as "12.5cm",
    // while a plain number such as an f-number stays bare.
    if (value)
        Add(part, field, PlainText(*value) + (length ? "cm" : ""));
}

// A byte the parts file takes as a blank or a line's end, or refuses.
bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

} // namespace

Part PartOfPlan(PartKind kind, const std::string& name, const PlanInput& input, const Solution* solution)
{
    Part part;
    part.kind = kind;
    part.name = name;
    part.source = PartSource::Assumed;
    const LightEngineInput& light = input.lightEngine;
    switch (kind) {
    case PartKind::Panel:
        Add(part, Field::PanelDiagonal, input.panelDiagonal, true);
        Add(part, Field::PanelAspect, PlainText(input.aspect.width) + ":" + PlainText(input.aspect.height));
        if (input.resolution)
            Add(part, Field::PanelColumns,
                PlainText(input.resolution->columns) + "x" + PlainText(input.resolution->rows));
        break;
    case PartKind::Lens:
        // Without a solution the part simply has no focal length; the other lens values come from
        // the input.
        if (solution)
            Add(part, Field::FocalLength, solution->focalLength, true);
        Add(part, Field::FNumber, input.fNumber, false);
        Add(part, Field::LensLength, input.lensData.length, true);
        Add(part, Field::LensPanelFocus, input.lensData.panelFocus, true);
        Add(part, Field::LensScreenFocus, input.lensData.screenFocus, true);
        break;
    case PartKind::Lamp:
        Add(part, Field::LampLumens, input.lampLumens, false);
        Add(part, Field::LampSize, light.lampSize, true);
        Add(part, Field::LampKind, std::string(LampKindWord(light.lampKind)));
        Add(part, Field::LampWatts, light.lampWatts, false);
        break;
    case PartKind::Fresnel:
        Add(part, Field::CollimatorFresnel, light.collimatorFresnel, true);
        Add(part, Field::CondenserFresnel, light.condenserFresnel, true);
        Add(part, Field::FresnelDiagonal, light.fresnelDiagonal, true);
        break;
    }
    return part;
}

std::string NameOfPart(std::string_view typed)
{
    std::string name;
    bool blank = false;
    for (const char c : typed) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
        // there and count as control characters.
        if (c == ' ' || IsControl(static_cast<unsigned char>(c))) {
            // A blank is only remembered here, and written once a further character follows. So "
            // My \t lens " becomes "My lens": leading blanks find the name still empty, and
            // trailing ones are never written.
            blank = !name.empty();
            continue;
        }
        if (blank)
            name += ' ';
        blank = false;
        name += c;
    }
    return name;
}

} // namespace skarvel::planner
