#include "planner/output/plan_document.h"

#include "planner/model/field_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace skarvel::planner {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FormatName = "skarvel-plan";

std::optional<UnitChoice> UnitNamed(const Json& value)
{
    for (const UnitRow& row : UnitRows) {
        if (value.is_string() && value.get_ref<const std::string&>() == row.fileKey)
            return row.choice;
    }
    return std::nullopt;
}

std::optional<Field> FieldNamed(const Json& value)
{
    return value.is_string() ? FieldOfFileKey(value.get_ref<const std::string&>()) : std::nullopt;
}

// A member of an object, null when the object has none (or is no object).
const Json& Member(const Json& object, std::string_view key)
{
    static const Json Missing;
    if (!object.is_object())
        return Missing;
    const auto found = object.find(key);
    return found == object.end() ? Missing : *found;
}

DocumentRead Failed(DocumentError error, int version = 0)
{
    return {std::nullopt, error, version};
}

// The white space JSON allows and a little more, as any text editor shows it.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The length of the text without the white space at its end.
std::size_t ContentEnd(std::string_view bytes)
{
    std::size_t end = bytes.size();
    while (end > 0 && IsSpace(bytes[end - 1]))
        --end;
    return end;
}

// UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing beyond
// U+10FFFF. A NUL is valid UTF-8 but never in a plan's text; it is what
// UTF-16 without a byte order mark shows first.
bool IsUtf8Text(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[at]);
        if (lead == 0)
            return false;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The continuation bytes a lead byte asks for, and the range of its
        // first one that rules out overlong forms, surrogates and too large
        // code points.
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A character cut short by the end of the text is a text cut short,
        // which the parser tells as such.
        const std::size_t present = std::min(length, bytes.size() - at - 1);
        for (std::size_t next = 1; next <= present; ++next) {
            const auto byte = static_cast<std::uint8_t>(bytes[at + next]);
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
                return false;
        }
        at += present + 1;
    }
    return true;
}

// The values object: every known key a finite number or a text.
bool ReadValues(const Json& values, PlanDocument& document)
{
    if (!values.is_object())
        return false;
    for (const auto& [key, value] : values.items()) {
        const std::optional<Field> field = FieldOfFileKey(key);
        if (!field)
            continue;
        if (value.is_string())
            document[*field] = value.get<std::string>();
        else if (value.is_number() && std::isfinite(value.get<double>()))
            document[*field] = value.get<double>();
        else
            return false;
    }
    return true;
}

// The typed object: for a known key, a finite number, a unit and whether it
// was typed with the number. A length typed in inches stays 12 in, where its
// centimetres would read back as 30.479999…
bool ReadTyped(const Json& typed, PlanDocument& document)
{
    if (typed.is_null())
        return true;
    if (!typed.is_object())
        return false;
    for (const auto& [key, entry] : typed.items()) {
        const std::optional<Field> field = FieldOfFileKey(key);
        if (!field)
            continue;
        const Json& number = Member(entry, "number");
        const std::optional<UnitChoice> unit = UnitNamed(Member(entry, "unit"));
        const Json& withUnit = Member(entry, "with_unit");
        if (!number.is_number() || !std::isfinite(number.get<double>()) || !unit || !withUnit.is_boolean())
            return false;
        document.typed[IndexOf(*field)] = TypedNumber{number.get<double>(), *unit, withUnit.get<bool>()};
    }
    return true;
}

// Only the focal length can be pinned; a pinned one is one of the givens.
bool ReadPinned(const Json& value, PlanDocument& document)
{
    if (value.is_null())
        return true;
    if (!value.is_boolean() || (value.get<bool>() && !document.givens.IsGiven(Field::FocalLength)))
        return false;
    document.givens.Pin(value.get<bool>());
    return true;
}

// A step a table can be made with: finite and above zero.
bool ReadWorkshopStep(const Json& value, PlanDocument& document)
{
    if (value.is_null())
        return true;
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0)
        return false;
    document.workshopStep = value.get<double>();
    return true;
}

bool ReadGivens(const Json& value, PlanDocument& document)
{
    if (!value.is_array() || value.size() != 2)
        return false;
    const std::optional<Field> older = FieldNamed(value[0]);
    const std::optional<Field> newer = FieldNamed(value[1]);
    if (!older || !newer || *older == *newer || !IsGeometric(*older) || !IsGeometric(*newer))
        return false;
    document.givens = GivenPair(*older, *newer);
    return true;
}

// The surfaces: an array of at most MaxSurfaceCount arrays of three finite
// numbers each, or no member at all.
bool ReadPrescription(const Json& value, PlanDocument& document)
{
    if (value.is_null())
        return true;
    if (!value.is_array() || value.size() > MaxSurfaceCount)
        return false;
    std::vector<Surface> surfaces;
    for (const Json& surface : value) {
        if (!surface.is_array() || surface.size() != 3)
            return false;
        for (const Json& number : surface) {
            if (!number.is_number() || !std::isfinite(number.get<double>()))
                return false;
        }
        surfaces.push_back({surface[0].get<double>(), surface[1].get<double>(), surface[2].get<double>()});
    }
    document.prescription = std::move(surfaces);
    return true;
}

// The descriptions' names in a plan file, in the order of LensDescription.
constexpr std::array<std::string_view, 4> DescriptionNames = {"thin", "data_sheet", "measured",
                                                              "prescription"};
static_assert(DescriptionNames.size() == static_cast<std::size_t>(LensDescription::Prescription) + 1,
              "DescriptionNames holds one name per lens description");

bool ReadDescription(const Json& value, PlanDocument& document)
{
    if (value.is_null())
        return true;
    if (!value.is_string())
        return false;
    document.lensDescription = DescriptionNamed(value.get_ref<const std::string&>());
    return document.lensDescription.has_value();
}

// A focal length given beside a lens that gives its own holds no value, so
// that every reader gives the model the lens's alone. Without the focal
// length among the givens (the page keeps whichever two were given last),
// a given that holds no value stands for it, as the page read it.
void WithoutGivenFocalLength(PlanDocument& document)
{
    const LensDescription description = DescriptionOf(document);
    if (description != LensDescription::Measured && description != LensDescription::Prescription)
        return;
    const auto empty = [&document](Field field) {
        return std::holds_alternative<std::monostate>(document[field]);
    };
    const auto [older, newer] = document.givens.Order();
    if (!document.givens.IsGiven(Field::FocalLength) && empty(older) != empty(newer))
        document.givens =
            empty(older) ? GivenPair(Field::FocalLength, newer) : GivenPair(older, Field::FocalLength);
    if (document.givens.IsGiven(Field::FocalLength)) {
        document[Field::FocalLength] = std::monostate{};
        document.typed[IndexOf(Field::FocalLength)].reset();
    }
}

// A whole number is written without a decimal point ("1000", not "1000.0"),
// as plans always were; below 2^53 it is exact as an integer too. Minus zero
// keeps its sign as a decimal.
Json NumberValue(double number)
{
    constexpr double Exact = 0x1p53;
    if (number == std::trunc(number) && std::abs(number) < Exact && !(number == 0.0 && std::signbit(number)))
        return static_cast<std::int64_t>(number);
    return number;
}

// The parsed text; a refusal when it is no JSON. Where the parser stopped
// tells a text cut short from one that is wrong.
std::variant<Json, DocumentError> Parse(std::string_view bytes)
{
    try {
        return Json::parse(bytes);
    } catch (const Json::parse_error& error) {
        // The parser counts from 1 and stops one beyond the last byte when
        // the text ends before the JSON does.
        return error.byte > ContentEnd(bytes) ? DocumentError::Truncated : DocumentError::Damaged;
    } catch (const Json::exception&) {
        // A number too large for a double.
        return DocumentError::Damaged;
    }
}

} // namespace

std::string WritePlanDocument(const PlanDocument& plan)
{
    PlanDocument document = plan;
    WithoutGivenFocalLength(document);
    Json values = Json::object();
    for (const FieldRow& row : FieldRows) {
        const FieldValue& value = document[row.field];
        if (const double* number = std::get_if<double>(&value))
            values[row.fileKey] = NumberValue(*number);
        else if (const std::string* text = std::get_if<std::string>(&value))
            values[row.fileKey] = *text;
    }
    Json typed = Json::object();
    for (const FieldRow& row : FieldRows) {
        if (const std::optional<TypedNumber>& entry = document.typed[IndexOf(row.field)]) {
            typed[row.fileKey] = {{"number", NumberValue(entry->number)},
                                  {"unit", RowOf(entry->unit).fileKey},
                                  {"with_unit", entry->withUnit}};
        }
    }
    Json root = {
        {"format", FormatName},
        {"version", PlanFormatVersion},
        {"unit", RowOf(document.unit).fileKey},
        {"panel_diagonal_unit", RowOf(document.panelDiagonalUnit).fileKey},
        {"givens",
         {FieldRowOf(document.givens.Order()[0]).fileKey, FieldRowOf(document.givens.Order()[1]).fileKey}},
        {"solution", document.solution},
        {"values", values},
        {"typed", typed},
        {"focal_length_pinned", document.givens.Pinned()},
        {"workshop_step_cm", NumberValue(document.workshopStep)},
    };
    if (document.prescription) {
        Json surfaces = Json::array();
        for (const Surface& surface : *document.prescription)
            surfaces.push_back(
                {NumberValue(surface.radius), NumberValue(surface.thickness), NumberValue(surface.index)});
        root["prescription"] = surfaces;
    }
    if (document.lensDescription)
        root["lens_description"] = DescriptionName(*document.lensDescription);
    // A text that is not UTF-8 is written with replacement characters rather
    // than refused: a plan is always saved.
    return root.dump(4, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string_view DescriptionName(LensDescription description)
{
    return DescriptionNames[static_cast<std::size_t>(description)];
}

std::optional<LensDescription> DescriptionNamed(std::string_view name)
{
    const auto named = std::find(DescriptionNames.begin(), DescriptionNames.end(), name);
    if (named == DescriptionNames.end())
        return std::nullopt;
    return static_cast<LensDescription>(named - DescriptionNames.begin());
}

LensDescription DescriptionOf(const PlanDocument& document)
{
    if (document.lensDescription)
        return *document.lensDescription;
    return DescriptionMade(document.prescription.has_value(), [&document](Field field) {
        return !std::holds_alternative<std::monostate>(document[field]);
    });
}

DocumentRead ReadPlanDocument(std::string_view bytes)
{
    if (bytes.size() > MaxPlanFileSize)
        return Failed(DocumentError::TooLarge);
    if (ContentEnd(bytes) == 0)
        return Failed(DocumentError::Empty);
    if (!IsUtf8Text(bytes))
        return Failed(DocumentError::NotText);
    const std::variant<Json, DocumentError> parsed = Parse(bytes);
    if (const DocumentError* error = std::get_if<DocumentError>(&parsed))
        return Failed(*error);
    const Json& root = std::get<Json>(parsed);
    const Json& format = Member(root, "format");
    const Json& version = Member(root, "version");
    if (!root.is_object() || !format.is_string() || format.get_ref<const std::string&>() != FormatName ||
        !version.is_number() || version.get<double>() != std::floor(version.get<double>()) ||
        version.get<double>() < 1.0)
        return Failed(DocumentError::Damaged);
    if (version.get<double>() > std::numeric_limits<int>::max())
        return Failed(DocumentError::UnreadableVersion);
    if (version.get<double>() > PlanFormatVersion)
        return Failed(DocumentError::NewerVersion, static_cast<int>(version.get<double>()));

    PlanDocument document;
    const std::optional<UnitChoice> unit = UnitNamed(Member(root, "unit"));
    const std::optional<UnitChoice> panelUnit = UnitNamed(Member(root, "panel_diagonal_unit"));
    const Json& solution = Member(root, "solution");
    if (!unit || !panelUnit || (*panelUnit != UnitChoice::Centimetre && *panelUnit != UnitChoice::Inch) ||
        !ReadGivens(Member(root, "givens"), document) || !ReadValues(Member(root, "values"), document) ||
        !ReadPrescription(Member(root, "prescription"), document) || !solution.is_number() ||
        (solution.get<double>() != 0.0 && solution.get<double>() != 1.0) ||
        !ReadTyped(Member(root, "typed"), document) ||
        !ReadPinned(Member(root, "focal_length_pinned"), document) ||
        !ReadWorkshopStep(Member(root, "workshop_step_cm"), document) ||
        !ReadDescription(Member(root, "lens_description"), document))
        return Failed(DocumentError::Damaged);
    document.unit = *unit;
    document.panelDiagonalUnit = *panelUnit;
    document.solution = solution.get<double>() == 1.0 ? 1 : 0;
    WithoutGivenFocalLength(document);
    return {document};
}

} // namespace skarvel::planner
