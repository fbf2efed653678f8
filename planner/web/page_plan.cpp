#include "planner/web/page_plan.h"

#include "planner/model/field_table.h"
#include "planner/model/fold_mirror.h"
#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/model/prescription.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_document.h"
#include "planner/output/room_sheet.h"
#include "planner/output/unit_choice.h"
#include "planner/web/page_drawings.h"
#include "planner/web/page_figures.h"
#include "planner/web/web_words.h"
#include "planner/words/form_words.h"
#include "planner/words/messages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

constexpr std::string_view KindName(Kind kind)
{
    switch (kind) {
    case Kind::Length:
        return "length";
    case Kind::Number:
        return "number";
    case Kind::Fraction:
        return "fraction";
    case Kind::Count:
        return "count";
    case Kind::Aspect:
        return "aspect";
    case Kind::Lumens:
        return "lumens";
    case Kind::Luminance:
        return "luminance";
    case Kind::Choice:
        return "choice";
    case Kind::MirrorList:
        return "mirrors";
    }
    return "";
}

constexpr std::string_view FormName(OptionForm form)
{
    switch (form) {
    case OptionForm::Single:
        return "single";
    case OptionForm::Aspect:
        return "aspect";
    case OptionForm::Resolution:
        return "resolution";
    case OptionForm::Range:
        return "range";
    case OptionForm::Measurement:
        return "measurement";
    case OptionForm::Shift:
        return "shift";
    case OptionForm::Choice:
        return "choice";
    case OptionForm::MirrorList:
        return "mirrors";
    }
    return "";
}

constexpr std::string_view GroupKey(FieldGroup group)
{
    switch (group) {
    case FieldGroup::Panel:
        return "panel";
    case FieldGroup::Lens:
        return "lens";
    case FieldGroup::SetUp:
        return "set-up";
    case FieldGroup::Room:
        return "room";
    case FieldGroup::Light:
        return "light";
    case FieldGroup::LightEngine:
        return "light-engine";
    }
    return "";
}

UnitChoice UnitNamed(const Json& name, UnitChoice otherwise)
{
    for (const UnitRow& row : UnitRows) {
        if (name.is_string() && name.get<std::string>() == row.fileKey)
            return row.choice;
    }
    return otherwise;
}

std::optional<Field> FieldKeyed(const Json& key)
{
    return key.is_string() ? FieldOfKey(key.get<std::string>()) : std::nullopt;
}

Json MessageJson(const Message& message)
{
    Json arguments = Json::array();
    for (const Message::Argument& argument : message.arguments)
        arguments.push_back({{"text", argument.text}, {"translated", argument.put == Message::Put::Words}});
    return {{"context", message.context}, {"source", message.source}, {"arguments", arguments}};
}

// A page state read: the givens, the units, and each field's text; the
// lens's description and surfaces of a plan opened, kept as they came for
// the page has no fields for them.
struct PageState {
    std::array<std::string, QuantityCount> texts;
    GivenPair givens;
    UnitChoice unit = UnitChoice::Centimetre;
    UnitChoice panelUnit = UnitChoice::Centimetre;
    int solution = 0;
    std::optional<LensDescription> lensDescription;
    std::optional<std::vector<Surface>> prescription;
};

// Surfaces as a plan file holds them: [[radius, thickness, index], ...] in
// millimetres; none unless every surface is three finite numbers.
std::optional<std::vector<Surface>> SurfacesOf(const Json& json)
{
    if (!json.is_array())
        return std::nullopt;
    std::vector<Surface> surfaces;
    for (const Json& surface : json) {
        if (!surface.is_array() || surface.size() != 3 ||
            !std::all_of(surface.begin(), surface.end(), [](const Json& number) {
                return number.is_number() && std::isfinite(number.get<double>());
            }))
            return std::nullopt;
        surfaces.push_back({surface[0].get<double>(), surface[1].get<double>(), surface[2].get<double>()});
    }
    return surfaces;
}

Json SurfacesJson(const std::optional<std::vector<Surface>>& surfaces)
{
    if (!surfaces)
        return nullptr;
    Json json = Json::array();
    for (const Surface& surface : *surfaces)
        json.push_back({surface.radius, surface.thickness, surface.index});
    return json;
}

PageState StateOf(const Json& json)
{
    PageState state;
    const Json& texts = json.contains("texts") ? json["texts"] : Json::object();
    for (const FieldRow& row : FieldRows) {
        const auto found = texts.find(row.key);
        if (found != texts.end() && found->is_string())
            state.texts[IndexOf(row.field)] = found->get<std::string>();
    }
    const Json& givens = json.contains("givens") ? json["givens"] : Json::array();
    if (givens.is_array() && givens.size() == 2) {
        const auto older = FieldKeyed(givens[0]);
        const auto newer = FieldKeyed(givens[1]);
        if (older && newer && IsGeometric(*older) && IsGeometric(*newer) && *older != *newer)
            state.givens = GivenPair(*older, *newer);
    }
    // A pinned focal length stays given: a value typed elsewhere takes the other's place.
    if (const Json& pinned = json.value("pinned", Json()); pinned.is_boolean())
        state.givens.Pin(pinned.get<bool>());
    state.unit = UnitNamed(json.value("unit", Json()), UnitChoice::Centimetre);
    state.panelUnit = UnitNamed(json.value("panel_unit", Json()), UnitChoice::Centimetre);
    const Json& solution = json.value("solution", Json());
    state.solution = solution.is_number_integer() && solution.get<int>() == 1 ? 1 : 0;
    const Json& description = json.value("lens_description", Json());
    if (description.is_string())
        state.lensDescription = DescriptionNamed(description.get<std::string>());
    state.prescription = SurfacesOf(json.value("prescription", Json()));
    return state;
}

UnitChoice LengthUnitOf(const PageState& state, Field field)
{
    return field == Field::PanelDiagonal ? state.panelUnit : state.unit;
}

// What the field's plain number is multiplied by inside: the length unit's
// centimetres, or 1/100 for a share typed in per cent.
double FactorOf(const PageState& state, Field field)
{
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        return RowOf(LengthUnitOf(state, field)).centimetres;
    case Kind::Fraction:
        return 0.01;
    case Kind::Number:
    case Kind::Count:
    case Kind::Aspect:
    case Kind::Lumens:
    case Kind::Luminance:
    case Kind::Choice:
    case Kind::MirrorList:
        return 1.0;
    }
    return 1.0;
}

// A field's text as its value inside: a plain number in the field's unit, or
// the text as the command takes it (a length with its unit, "50 %").
Read<double> ReadField(const PageState& state, Field field, const std::string& text)
{
    if (FieldRowOf(field).kind == Kind::Aspect) {
        const Read<Aspect> read = ReadAspect(text);
        if (!read.value)
            return {std::nullopt, read.error};
        return {read.value->width / read.value->height};
    }
    const Read<double> number = ReadNumber(text);
    if (number.value || number.error != TextError::NotANumber)
        return number.value ? Read<double>{*number.value * FactorOf(state, field)} : number;
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        return ReadLength(text);
    case Kind::Fraction:
        return ReadFraction(text);
    case Kind::Number:
    case Kind::Count:
    case Kind::Aspect:
    case Kind::Lumens:
    case Kind::Luminance:
    case Kind::Choice:
    case Kind::MirrorList:
        return number;
    }
    return number;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The field counts: a number the page offers, not a geometric one that is
// not given, and not empty.
bool Counts(const PageState& state, Field field)
{
    return IsNumeric(FieldRowOf(field).kind) && (!IsGeometric(field) || state.givens.IsGiven(field)) &&
           !IsBlank(state.texts[IndexOf(field)]);
}

std::string ComputedText(const PageState& state, Field field, double value)
{
    if (FieldRowOf(field).kind == Kind::Length) {
        const UnitRow& unit = RowOf(LengthUnitOf(state, field));
        return PlainText(value / unit.centimetres, unit.decimals);
    }
    return PlainText(value, 2);
}

// The plan the fields give, with a problem for each text that cannot be
// read: numbers, and the lamp's kind and the mirrors as the command takes them.
PlanInput InputOf(const PageState& state, Json& problems)
{
    PlanInput input;
    const auto fail = [&](Field field, const Message& message) {
        problems.push_back({{"field", FieldRowOf(field).key}, {"message", MessageJson(message)}});
    };
    for (const FieldRow& row : FieldRows) {
        if (!Counts(state, row.field))
            continue;
        const Read<double> read = ReadField(state, row.field, state.texts[IndexOf(row.field)]);
        if (read.value)
            SetValue(input, row.field, *read.value);
        else
            fail(row.field, TextErrorMessage(read.error));
    }
    if (const std::string& kind = state.texts[IndexOf(Field::LampKind)]; !IsBlank(kind)) {
        const Read<LampKind> read = ReadLampKind(kind);
        if (read.value)
            input.lightEngine.lampKind = *read.value;
        else
            fail(Field::LampKind, Message{"Planner", "use arc or led", {}});
    }
    const Read<std::vector<Mirror>> mirrors = ReadMirrors(state.texts[IndexOf(Field::Mirrors)]);
    if (mirrors.value)
        input.lightEngine.mirrors = *mirrors.value;
    else
        fail(Field::Mirrors, TextErrorMessage(mirrors.error));
    if (!state.lensDescription || state.lensDescription == LensDescription::Prescription)
        input.prescription = state.prescription;
    return input;
}

// A solution's geometric values with the texts the window shows, its
// figures, and what the drawings need.
Json SolutionJson(const PageState& state, const PlanInput& input, const Solution& solution)
{
    Json values = Json::object();
    for (const FieldRow& row : FieldRows) {
        if (!IsGeometric(row.field))
            continue;
        if (const auto value = ValueOf(solution, row.field))
            values[row.key] = {{"value", *value}, {"text", ComputedText(state, row.field, *value)}};
    }
    Json json = FiguresJson(input, solution, state.unit);
    json["values"] = values;
    json["drawing"] = DrawingJson(input, solution, RowOf(state.unit).centimetres);
    return json;
}

Json Parsed(std::string_view text)
{
    Json json = Json::parse(text, nullptr, false);
    return json.is_object() ? json : Json::object();
}

// The number a field shows for a stored value: one that the field's factor
// turns back into exactly the stored value when there is one near the
// quotient, as the window does.
double ShownValue(double stored, double factor)
{
    const double quotient = stored / factor;
    double below = quotient;
    double above = quotient;
    for (int step = 0; step < 4; ++step) {
        if (below * factor == stored)
            return below;
        if (above * factor == stored)
            return above;
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
    }
    return quotient;
}

} // namespace

std::string FieldTableJson()
{
    Json fields = Json::array();
    for (const FieldRow& row : FieldRows) {
        const InputRow& words = InputRows[IndexOf(row.field)];
        fields.push_back({{"key", row.key},
                          {"option", row.option},
                          {"file_key", row.fileKey},
                          {"kind", KindName(row.kind)},
                          {"group", GroupKey(row.group)},
                          {"form", FormName(row.form)},
                          {"geometric", IsGeometric(row.field)},
                          {"picture_size", IsPictureSize(row.field)},
                          {"label", words.label},
                          {"description", words.description},
                          {"initial", words.initialText},
                          {"value_name", row.valueName},
                          {"symbol", SymbolOf(row)},
                          {"name", FieldName(row.field)}});
    }
    Json groups = Json::array();
    for (std::size_t group = 0; group < FieldGroupCount; ++group)
        groups.push_back({{"key", GroupKey(static_cast<FieldGroup>(group))}, {"title", GroupTitles[group]}});
    Json units = Json::array();
    for (const UnitRow& unit : UnitRows)
        units.push_back(
            {{"key", unit.fileKey}, {"centimetres", unit.centimetres}, {"decimals", unit.decimals}});
    Json sheet = Json::array();
    for (const char* source : SheetColumnSources)
        sheet.push_back(source);
    Json words = Json::object();
    for (const PageWord& word : PageWords)
        words[word.name] = word.source;
    const GivenPair initial;
    return Json{{"fields", fields},
                {"groups", groups},
                {"units", units},
                {"words", words},
                {"sheet_columns", sheet},
                {"most_mirrors", MaxMirrorCount},
                {"givens", {FieldRowOf(initial.Order()[0]).key, FieldRowOf(initial.Order()[1]).key}}}
        .dump();
}

std::string SolveJson(std::string_view stateText)
{
    const Json json = Parsed(stateText);
    PageState state = StateOf(json);
    if (const auto touched = FieldKeyed(json.value("touched", Json())); touched && IsGeometric(*touched))
        state.givens.Touch(*touched);

    Json problems = Json::array();
    const PlanInput input = InputOf(state, problems);
    // The two values one option sets are given together or not at all, as
    // in the window: the empty one of a half-given pair says so.
    for (const FieldRow& row : FieldRows) {
        if (!SharesOption(row.field))
            continue;
        const Field first = FieldRows[IndexOf(row.field) - 1].field;
        if (Counts(state, first) != Counts(state, row.field))
            problems.push_back({{"field", FieldRowOf(Counts(state, first) ? row.field : first).key},
                                {"message", MessageJson(TextErrorMessage(TextError::Empty))}});
    }
    Json solutions = Json::array();
    if (problems.empty()) {
        const PlanResult result = Solve(input);
        for (const Problem& problem : result.problems) {
            std::optional<MessageUnit> unit;
            if (problem.field != Field::Givens && FieldRowOf(problem.field).kind == Kind::Length) {
                const UnitRow& row = RowOf(LengthUnitOf(state, problem.field));
                unit = MessageUnit{row.centimetres, row.decimals, std::string(row.fileKey)};
            }
            problems.push_back(
                {{"field", problem.field == Field::Givens ? "givens" : FieldRowOf(problem.field).key},
                 {"message", MessageJson(ProblemMessage(problem, unit))}});
        }
        for (const Solution& solution : result.Solutions())
            solutions.push_back(SolutionJson(state, input, solution));
    }
    const auto& order = state.givens.Order();
    return Json{{"givens", {FieldRowOf(order[0]).key, FieldRowOf(order[1]).key}},
                {"pinned", state.givens.Pinned()},
                {"problems", problems},
                {"solutions", solutions}}
        .dump();
}

std::string RoomTableCsv(std::string_view stateText)
{
    const Json json = Parsed(stateText);
    const PageState state = StateOf(json);
    Json problems = Json::array();
    const PlanInput input = InputOf(state, problems);
    if (!problems.empty())
        return {};
    const PlanResult result = Solve(input);
    const auto solutions = result.Solutions();
    if (solutions.empty())
        return {};
    RoomSheetFormat format;
    const Json& names = json.value("names", Json());
    for (std::size_t index = 0; index < SheetColumnCount; ++index) {
        const bool named = names.is_array() && index < names.size() && names[index].is_string();
        format.names[index] = named ? names[index].get<std::string>() : SheetColumnSources[index];
    }
    const UnitRow& unit = RowOf(state.unit);
    format.unit = {unit.centimetres, std::string(unit.fileKey), unit.decimals};
    format.decimalComma = json.value("decimal_comma", false);
    const Solution& solution = solutions[std::min<std::size_t>(state.solution, solutions.size() - 1)];
    return RoomSheetCsv(input, solution, format).value_or(std::string());
}

std::string PlanFileOf(std::string_view stateText)
{
    const PageState state = StateOf(Parsed(stateText));
    PlanDocument document;
    document.givens = state.givens;
    document.unit = state.unit;
    document.panelDiagonalUnit = state.panelUnit;
    document.solution = state.solution;
    document.lensDescription = state.lensDescription;
    document.prescription = state.prescription;
    for (const FieldRow& row : FieldRows) {
        const std::string& text = state.texts[IndexOf(row.field)];
        // The lamp's kind and the mirrors are kept as typed, as the window keeps them.
        if (!IsNumeric(row.kind) && !IsBlank(text))
            document[row.field] = text;
        if (!Counts(state, row.field))
            continue;
        const Read<double> read = ReadField(state, row.field, text);
        // The window keeps the aspect as typed ("16:9").
        if (row.kind != Kind::Aspect && read.value)
            document[row.field] = *read.value;
        else
            document[row.field] = text;
    }
    return WritePlanDocument(document);
}

std::string StateOfPlanFile(std::string_view bytes)
{
    const DocumentRead read = ReadPlanDocument(bytes);
    if (!read.document)
        return Json{{"error", MessageJson(DocumentErrorMessage(read))}}.dump();
    const PlanDocument& document = *read.document;
    PageState state;
    state.unit = document.unit;
    state.panelUnit = document.panelDiagonalUnit;
    Json texts = Json::object();
    for (const FieldRow& row : FieldRows) {
        const FieldValue& value = document[row.field];
        if (const double* number = std::get_if<double>(&value))
            texts[row.key] = PlainText(ShownValue(*number, FactorOf(state, row.field)));
        else if (const std::string* text = std::get_if<std::string>(&value))
            texts[row.key] = *text;
        else
            texts[row.key] = "";
    }
    const auto& order = document.givens.Order();
    return Json{{"texts", texts},
                {"givens", {FieldRowOf(order[0]).key, FieldRowOf(order[1]).key}},
                {"pinned", document.givens.Pinned()},
                {"unit", RowOf(document.unit).fileKey},
                {"panel_unit", RowOf(document.panelDiagonalUnit).fileKey},
                {"solution", document.solution},
                {"lens_description", document.lensDescription
                                         ? Json(std::string(DescriptionName(*document.lensDescription)))
                                         : Json()},
                {"prescription", SurfacesJson(document.prescription)}}
        .dump();
}

} // namespace skarvel::planner::web
