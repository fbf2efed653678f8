#include "planner/window/part_texts.h"

#include "planner/model/field_table.h"
#include "planner/model/value_text.h"

#include <algorithm>
#include <optional>

namespace skarvel::planner {
namespace {

// The field whose option this is, the first of the two a paired option fills.
std::optional<Field> FieldOfOption(std::string_view option)
{
    const auto found = std::find_if(FieldRows.begin(), FieldRows.end(),
                                    [&](const FieldRow& row) { return row.option == option; });
    if (found == FieldRows.end())
        return std::nullopt;
    return found->field;
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Centimetres(double value)
{
    return FromUtf8(PlainText(value)) + QStringLiteral(" cm");
}

// A length keeps its unit; a bare number is in centimetres.
QString LengthText(std::string_view value)
{
    const Read<TypedLength> length = ReadTypedLength(value);
    const QString text = FromUtf8(value).trimmed();
    return length.value && !length.value->unit ? text + QStringLiteral(" cm") : text;
}

bool Readable(Field field, std::string_view value)
{
    switch (FieldRowOf(field).form) {
    case OptionForm::Aspect:
        return ReadAspect(value).value.has_value();
    case OptionForm::Resolution:
        return ReadResolution(value).value.has_value();
    case OptionForm::Choice:
        return ReadLampKind(value).value.has_value();
    case OptionForm::MirrorList:
        return ReadMirror(value).value.has_value();
    case OptionForm::Single:
        break;
    // Two values in one option, which a part has no use for.
    case OptionForm::Measurement:
    case OptionForm::Range:
    case OptionForm::Shift:
        return false;
    }
    return ReadOfKind(field, value).value.has_value();
}

void AddTexts(std::vector<std::pair<Field, QString>>& texts, Field field, std::string_view value)
{
    const QString text = FromUtf8(value).trimmed();
    switch (FieldRowOf(field).form) {
    case OptionForm::Resolution: {
        const Resolution resolution = *ReadResolution(value).value;
        texts.emplace_back(Field::PanelColumns, FromUtf8(PlainText(resolution.columns)));
        texts.emplace_back(Field::PanelRows, FromUtf8(PlainText(resolution.rows)));
        return;
    }
    case OptionForm::MirrorList: {
        // Each mirror option adds a mirror to those before it.
        const auto earlier = std::find_if(texts.begin(), texts.end(),
                                          [](const auto& entry) { return entry.first == Field::Mirrors; });
        if (earlier == texts.end())
            texts.emplace_back(Field::Mirrors, text);
        else
            earlier->second += QStringLiteral("; ") + text;
        return;
    }
    case OptionForm::Aspect:
    case OptionForm::Choice:
    case OptionForm::Measurement:
    case OptionForm::Range:
    case OptionForm::Shift:
    case OptionForm::Single:
        break;
    }
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        texts.emplace_back(field, LengthText(value));
        return;
    // The form shows a share in per cent.
    case Kind::Fraction:
        texts.emplace_back(field, FromUtf8(PlainText(*ReadFraction(value).value * 100.0)));
        return;
    case Kind::Number:
    case Kind::Count:
    case Kind::Aspect:
    case Kind::Lumens:
    case Kind::Luminance:
    case Kind::Choice:
    case Kind::MirrorList:
        texts.emplace_back(field, text);
        return;
    }
}

void Add(Part& part, Field field, const std::string& value)
{
    part.values.push_back({std::string(FieldRowOf(field).option), value, 0});
}

void Add(Part& part, Field field, const std::optional<double>& value, bool length)
{
    if (value)
        Add(part, field, PlainText(*value) + (length ? "cm" : ""));
}

} // namespace

OptionCheck CheckFormOption(std::string_view option, std::string_view value)
{
    const std::optional<Field> field = FieldOfOption(option);
    if (!field)
        return OptionCheck::Unknown;
    return Readable(*field, value) ? OptionCheck::Known : OptionCheck::BadValue;
}

std::vector<std::pair<Field, QString>> FormTextsOf(const Part& part)
{
    std::vector<std::pair<Field, QString>> texts;
    if (part.lens) {
        texts.emplace_back(Field::FocalLength, Centimetres(part.lens->focalLength));
        texts.emplace_back(Field::LensLength, Centimetres(part.lens->length));
        texts.emplace_back(Field::LensPanelFocus, Centimetres(part.lens->panelFocus));
        texts.emplace_back(Field::LensScreenFocus, Centimetres(part.lens->screenFocus));
    }
    for (const PartValue& value : part.values) {
        const std::optional<Field> field = FieldOfOption(value.option);
        if (!field || !Readable(*field, value.value))
            continue;
        // A later value of the same field takes the place of the earlier.
        if (FieldRowOf(*field).form != OptionForm::MirrorList)
            std::erase_if(texts, [&](const auto& entry) { return entry.first == *field; });
        AddTexts(texts, *field, value.value);
    }
    return texts;
}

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
        Add(part, Field::LampKind, light.lampKind == LampKind::FlatLed ? "led" : "arc");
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

} // namespace skarvel::planner
