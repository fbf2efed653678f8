/*
 * Turns a part's option texts into the texts of a form's fields. Each option name is looked up in
 * the field table, and the field's form and kind then decide how its value is read and rewritten.
 * CheckFieldOption reports whether that lookup and reading succeed, and FieldTextsOf applies the
 * same two steps again to leave out what fails them. FieldTextsOf starts from the traced lens, so
 * the part's own values, handled after it, win over the traced ones.
 */
#include "planner/parts/part_fields.h"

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

std::string Centimetres(double value)
{
    return PlainText(value) + " cm";
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A length keeps its unit; a bare number is in centimetres.
std::string LengthText(std::string_view value)
{
    // The reading serves only to tell whether a unit was typed: "32" becomes "32 cm", while "12.5
    // in" stays as typed apart from the blanks around it. Text that doesn't read as a length is
    // also returned without a unit added.
    const Read<TypedLength> length = ReadTypedLength(value);
    const std::string text = Trimmed(value);
    return length.value && !length.value->unit ? text + " cm" : text;
}

bool Readable(Field field, std::string_view value)
{
    // The form is decided before the kind, since an aspect, a resolution, a lamp kind and a mirror
    // each have their own reader; a single value goes on to the reader of its field's kind.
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

void AddTexts(std::vector<std::pair<Field, std::string>>& texts, Field field, std::string_view value)
{
    // The value must have passed Readable for this field: the resolution and fraction cases below
    // dereference their readings without a check.
    const std::string text = Trimmed(value);
    switch (FieldRowOf(field).form) {
    case OptionForm::Resolution: {
        // One option fills two fields: 1920x1080 gives the columns field 1920 and the rows field
        // 1080.
        const Resolution resolution = *ReadResolution(value).value;
        texts.emplace_back(Field::PanelColumns, PlainText(resolution.columns));
        texts.emplace_back(Field::PanelRows, PlainText(resolution.rows));
        return;
    }
    case OptionForm::MirrorList: {
        // Each mirror option adds a mirror to those before it.
        const auto earlier = std::find_if(texts.begin(), texts.end(),
                                          [](const auto& entry) { return entry.first == Field::Mirrors; });
        if (earlier == texts.end())
            texts.emplace_back(Field::Mirrors, text);
        else
            earlier->second += "; " + text;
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
        // A value read as 0.5 is written as 50.
        texts.emplace_back(field, PlainText(*ReadFraction(value).value * 100.0));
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

} // namespace

OptionCheck CheckFieldOption(std::string_view option, std::string_view value)
{
    const std::optional<Field> field = FieldOfOption(option);
    if (!field)
        return OptionCheck::Unknown;
    return Readable(*field, value) ? OptionCheck::Known : OptionCheck::BadValue;
}

std::vector<std::pair<Field, std::string>> FieldTextsOf(const Part& part)
{
    std::vector<std::pair<Field, std::string>> texts;
    if (part.lens) {
        texts.emplace_back(Field::FocalLength, Centimetres(part.lens->focalLength));
        texts.emplace_back(Field::LensLength, Centimetres(part.lens->length));
        texts.emplace_back(Field::LensPanelFocus, Centimetres(part.lens->panelFocus));
        texts.emplace_back(Field::LensScreenFocus, Centimetres(part.lens->screenFocus));
    }
    // A value with an unknown option or an unreadable text is passed over, and the rest of the
    // part still fills its fields.
    for (const PartValue& value : part.values) {
        const std::optional<Field> field = FieldOfOption(value.option);
        if (!field || !Readable(*field, value.value))
            continue;
        // A later value of the same field takes the place of the earlier.
        if (FieldRowOf(*field).form != OptionForm::MirrorList)
            std::erase_if(texts, [&](const auto& entry) { return entry.first == *field; });
        // Mirrors were kept from the erasure above because AddTexts joins them into one entry: A,
        // then B, gives "A; B". Any other replaced field moves to the end of the list.
        AddTexts(texts, *field, value.value);
    }
    return texts;
}

} // namespace skarvel::planner
