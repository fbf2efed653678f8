/*
 * Answers the page's requests about a plan, each from the page state's JSON text alone, so nothing
 * is kept between calls. StateOf reads that text into a PageState, InputOf turns its fields into
 * the model's input and gathers a problem for each unreadable text, and Solve runs only when there
 * are none. Whether a text takes part is decided in Counts, for solving and for plan files alike.
 * Givens must be settled before InputOf, since Counts asks for them. Two further functions turn a
 * page state into a plan file and back, and one hands out the constant tables from which the page
 * builds its form.
 */
#include "planner/web/page_plan.h"

#include "planner/model/field_table.h"
#include "planner/model/fold_mirror.h"
#include "planner/model/given_pair.h"
#include "planner/model/plan.h"
#include "planner/model/prescription_text.h"
#include "planner/model/screen_distances.h"
#include "planner/model/value_text.h"
#include "planner/output/plan_document.h"
#include "planner/output/room_sheet.h"
#include "planner/output/unit_choice.h"
#include "planner/parts/part_fields.h"
#include "planner/parts/part_of_plan.h"
#include "planner/parts/parts_file_with_part.h"
#include "planner/web/page_drawings.h"
#include "planner/web/page_figures.h"
#include "planner/web/web_words.h"
#include "planner/words/form_words.h"
#include "planner/words/help_words.h"
#include "planner/words/lamp_kind_words.h"
#include "planner/words/lens_rows.h"
#include "planner/words/measuring_words.h"
#include "planner/words/messages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// These words are what the page receives as "kind", so a changed word must change in its script
// too. The empty text after the switch is reached only by a value outside the enumerators.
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

// The parts library names its groups with these same texts (page_parts.cpp), so the two must
// agree.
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

constexpr std::string_view BlockName(HelpBlock block)
{
    switch (block) {
    case HelpBlock::Title:
        return "title";
    case HelpBlock::Heading:
        return "heading";
    case HelpBlock::Paragraph:
        return "paragraph";
    }
    return "";
}

// Empty where the line has nothing to be put in.
constexpr std::string_view ArgumentName(HelpArgument argument)
{
    switch (argument) {
    case HelpArgument::None:
        return "";
    case HelpArgument::Version:
        return "version";
    case HelpArgument::NewPlanValues:
        return "new_plan_values";
    }
    return "";
}

// The window's help or About, line by line, for the page to show alike.
template <std::size_t Count> Json HelpJson(const std::array<HelpLine, Count>& lines)
{
    // A line's page text, where it has one, takes the place of the window's.
    Json json = Json::array();
    for (const HelpLine& line : lines)
        json.push_back({{"block", BlockName(line.block)},
                        {"text", line.pageText ? line.pageText : line.text},
                        {"argument", ArgumentName(line.argument)}});
    return json;
}

// A missing, unknown or non-text name gives `otherwise`, so callers may pass whatever the state
// holds.
UnitChoice UnitNamed(const Json& name, UnitChoice otherwise)
{
    for (const UnitRow& row : UnitRows) {
        if (name.is_string() && name.get<std::string>() == row.fileKey)
            return row.choice;
    }
    return otherwise;
}

// Empty for a key that is missing, no text, or the name of no field.
std::optional<Field> FieldKeyed(const Json& key)
{
    return key.is_string() ? FieldOfKey(key.get<std::string>()) : std::nullopt;
}

// The same shape as Sentence gives in page_figures.cpp. "translated" is true where the argument is
// itself a source text that the page has to translate before putting it in.
Json MessageJson(const Message& message)
{
    Json arguments = Json::array();
    for (const Message::Argument& argument : message.arguments)
        arguments.push_back({{"text", argument.text}, {"translated", argument.put == Message::Put::Words}});
    return {{"context", message.context}, {"source", message.source}, {"arguments", arguments}};
}

// A page state read: the givens, the units, each field's text, and the
// lens's description and prescription.
struct PageState {
    // Indexed by IndexOf(field). A text the state does not give stays empty.
    std::array<std::string, QuantityCount> texts;
    // The default pair stands until the state names two usable fields.
    GivenPair givens;
    UnitChoice unit = UnitChoice::Centimetre;
    UnitChoice panelUnit = UnitChoice::Centimetre;
    // 0 or 1: which of the solutions the page shows.
    int solution = 0;
    LensDescription description = LensDescription::Thin;
    // The prescription's text as pasted or read from a file.
    std::string prescription;
};

// An empty text is blank as well. Line breaks are not counted as blank, which matters for a
// prescription of several lines.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The description a state without one holds: the one its texts make, as a
// plan file without one is read.
LensDescription DescriptionOf(const PageState& state)
{
    return DescriptionMade(!IsBlank(state.prescription),
                           [&state](Field field) { return !IsBlank(state.texts[IndexOf(field)]); });
}

// Takes an object, as Parsed gives it: value() throws on anything else. Members that are missing
// or of the wrong type leave the defaults standing, so an incomplete state is still read. The
// texts and the prescription are read before the description, which may have to be worked out from
// them.
PageState StateOf(const Json& json)
{
    PageState state;
    const Json& texts = json.contains("texts") ? json["texts"] : Json::object();
    for (const FieldRow& row : FieldRows) {
        // find gives end() on a value that is no object, so malformed "texts" leave the fields
        // empty.
        const auto found = texts.find(row.key);
        if (found != texts.end() && found->is_string())
            state.texts[IndexOf(row.field)] = found->get<std::string>();
    }
    const Json& givens = json.contains("givens") ? json["givens"] : Json::array();
    // The order counts: the older given first. Both must be geometric and different, or the
    // default pair is kept whole rather than half replaced.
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
    // Anything but the integer 1 chooses the first solution.
    state.solution = solution.is_number_integer() && solution.get<int>() == 1 ? 1 : 0;
    if (const Json& text = json.value("prescription", Json()); text.is_string())
        state.prescription = text.get<std::string>();
    // Worked out first as the fallback; a description that the state names, and that is known,
    // then replaces it.
    state.description = DescriptionOf(state);
    if (const Json& description = json.value("lens_description", Json()); description.is_string())
        state.description = DescriptionNamed(description.get<std::string>()).value_or(state.description);
    return state;
}

// The panel's diagonal has a unit of its own, so a panel may be given in inches in a set-up
// measured in centimetres.
UnitChoice LengthUnitOf(const PageState& state, Field field)
{
    return field == Field::PanelDiagonal ? state.panelUnit : state.unit;
}

// What the field's plain number is multiplied by inside: the length unit's
// centimetres, or 1/100 for a share typed in per cent.
double FactorOf(const PageState& state, Field field)
{
    // The kinds are listed without a default, so that a compiler checking enum switches can point
    // out a new kind that has no factor yet.
    switch (FieldRowOf(field).kind) {
    case Kind::Length:
        return RowOf(LengthUnitOf(state, field)).centimetres;
    case Kind::Fraction:
        // "50" typed in a per cent field becomes 0.5 inside.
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
    // An aspect is read as two numbers and kept as their quotient: "16:9" becomes 1.777… No unit
    // applies, so it returns before the factor is used.
    if (FieldRowOf(field).kind == Kind::Aspect) {
        const Read<Aspect> read = ReadAspect(text);
        if (!read.value)
            return {std::nullopt, read.error};
        return {read.value->width / read.value->height};
    }
    // The factor is applied to a plain number alone. In a per cent field "50" is multiplied by
    // 0.01; a text that carries its own unit is no plain number and goes to ReadOfKind.
    const Read<double> number = ReadNumber(text);
    // A fault other than "not a number" is final: it is reported as it is, without a second
    // reading that might word it differently.
    if (number.value || number.error != TextError::NotANumber)
        return number.value ? Read<double>{*number.value * FactorOf(state, field)} : number;
    // Its result is already the value inside; multiplying it by the field's factor would convert
    // it twice.
    return ReadOfKind(field, text);
}

// The field counts: a number the page offers, one the lens's description
// shows, not a geometric one that is not given nor the focal length a
// measured or prescribed lens gives, and not empty.
bool Counts(const PageState& state, Field field)
{
    // The lamp's kind and the mirrors fail the first test, so callers handle those texts apart.
    // The blank test also means that an empty field is no problem by itself.
    return IsNumeric(FieldRowOf(field).kind) && Describes(state.description, field) &&
           (!IsGeometric(field) || state.givens.IsGiven(field)) &&
           !(field == Field::FocalLength && RowOf(state.description).givesFocalLength) &&
           !IsBlank(state.texts[IndexOf(field)]);
}

// The prescription's surfaces, or its fault as the window words it: the line
// at fault first.
PrescriptionRead ReadPrescriptionOf(const PageState& state, Json& problems)
{
    // On a fault this adds one problem and gives back the read without a prescription, so the
    // caller needs no wording of its own.
    const PrescriptionRead read = ReadPrescription(state.prescription);
    if (read.prescription)
        return read;
    // Starts with the plain reason, then refines it: a blank text is reported as empty, and a
    // fault with a line number is wrapped in "line %1: %2", where the reason becomes an argument
    // to translate. A line of 0 stands for no particular line.
    Message message{"Planner", PrescriptionErrorSource(read.fault.error), {}};
    if (IsBlank(state.prescription))
        message = TextErrorMessage(TextError::Empty);
    else if (read.fault.line > 0)
        message = {"PlannerForm",
                   "line %1: %2",
                   {{std::to_string(read.fault.line)}, {message.source, Message::Put::Words}}};
    problems.push_back({{"field", "prescription"}, {"message", MessageJson(message)}});
    return read;
}

// The text for a value the model found: a length in the field's own unit and decimals, anything
// else with two decimals, so a magnification of 12.3456 reads 12.35.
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
    // A text that cannot be read leaves its field unset and adds a problem. The input is therefore
    // incomplete whenever `problems` is not empty, and callers check that before they solve.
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
    // A blank kind leaves the input's own default in place.
    if (const std::string& kind = state.texts[IndexOf(Field::LampKind)]; !IsBlank(kind)) {
        const Read<LampKind> read = ReadLampKind(kind);
        if (read.value)
            input.lightEngine.lampKind = *read.value;
        else
            fail(Field::LampKind, Message{"Planner", "use arc or led", {}});
    }
    // A prescription's text may stay in the state while another description is chosen; it then
    // neither counts nor causes a problem.
    if (state.description == LensDescription::Prescription) {
        if (const PrescriptionRead read = ReadPrescriptionOf(state, problems); read.prescription)
            input.prescription = read.prescription->surfaces;
    }
    // Read even when the text is empty, unlike the fields above: ReadMirrors decides what an empty
    // list means.
    const Read<std::vector<Mirror>> mirrors = ReadMirrors(state.texts[IndexOf(Field::Mirrors)]);
    if (mirrors.value)
        input.lightEngine.mirrors = *mirrors.value;
    else
        fail(Field::Mirrors, TextErrorMessage(mirrors.error));
    return input;
}

// A solution's geometric values with the texts the window shows, its
// figures, and what the drawings need.
Json SolutionJson(const PageState& state, const PlanInput& input, const Solution& solution)
{
    // Covers the geometric fields, given or computed, so the page can fill in those the user did
    // not type. A field without a value in this solution has no entry.
    Json values = Json::object();
    for (const FieldRow& row : FieldRows) {
        if (!IsGeometric(row.field))
            continue;
        if (const auto value = ValueOf(solution, row.field))
            values[row.key] = {{"value", *value}, {"text", ComputedText(state, row.field, *value)}};
    }
    // Starts from the object with "figures" and "notes" and adds two keys beside them.
    Json json = FiguresJson(input, solution, state.unit);
    json["values"] = values;
    json["drawing"] = DrawingJson(input, solution, state.unit);
    return json;
}

Json WordJson(const MeasuringWord& word)
{
    return {{"context", word.context}, {"source", word.source}};
}

// The measuring guide's words, as the window's guide says them.
Json GuideJson()
{
    Json titles = Json::array();
    for (const MeasuringWord& word : MeasuringStepTitles)
        titles.push_back(WordJson(word));
    Json rows = Json::array();
    // The row names share one context, so it is added here rather than kept in the rows.
    for (const MeasuringRow& row : MeasuringRows)
        rows.push_back(
            {{"key", FieldRowOf(row.field).key}, {"name", WordJson({MeasuringGuideContext, row.name})}});
    return {{"drawing_name", WordJson(MeasuringDrawingName)},
            {"drawing_description", WordJson(MeasuringDrawingDescription)},
            {"step_titles", titles},
            {"title", WordJson(MeasuringTitle)},
            {"steps", WordJson(MeasuringSteps)},
            {"rows", rows},
            {"field_tip", WordJson(MeasuringFieldTip)},
            {"fill", WordJson(MeasuringFill)},
            {"fill_tip", WordJson(MeasuringFillTip)},
            {"close_tip", WordJson(MeasuringCloseTip)}};
}

// Text that cannot be parsed, or is no object, becomes an empty object, so a damaged request is
// answered as a state of defaults instead of throwing.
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
    // Dividing and multiplying again may miss the stored value by its last bits, and a plan opened
    // and saved would then drift. A factor of 1 is met at the first test.
    const double quotient = stored / factor;
    double below = quotient;
    double above = quotient;
    // Tests the quotient itself, then up to three neighbouring doubles on either side, the lower
    // one first.
    for (int step = 0; step < 4; ++step) {
        if (below * factor == stored)
            return below;
        if (above * factor == stored)
            return above;
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
    }
    // No neighbour gives the stored value back, so the plain quotient has to do.
    return quotient;
}

} // namespace

// Built from constant tables with no page state, so that the form's fields, words and units have
// one source shared with the desktop.
std::string FieldTableJson()
{
    Json fields = Json::array();
    for (const FieldRow& row : FieldRows) {
        // InputRows is indexed like FieldRows, by the field's position; a row out of order would
        // give a field another's label.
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
        // The lamp's kind is a choice, so the entry just added also gets its choices, and its
        // description is replaced by one that suits a choice. This relies on back() still being
        // that entry.
        if (row.field == Field::LampKind) {
            Json& choices = fields.back()["choices"];
            for (const LampKindName& kind : LampKindNames)
                choices.push_back({{"value", LampKindWord(kind.kind)}, {"name", kind.name}});
            fields.back()["description"] = LampKindChoiceDescription;
        }
    }
    Json groups = Json::array();
    // The group's number serves both as enumerator and as index, so GroupTitles must follow the
    // order of FieldGroup.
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
    Json descriptions = Json::array();
    for (const LensDescriptionRow& row : LensDescriptionRows) {
        // The keys of the fields this description shows, in the order of its rows.
        Json rows = Json::array();
        for (const Field field : row.rows)
            rows.push_back(FieldRowOf(field).key);
        descriptions.push_back({{"key", DescriptionName(row.description)},
                                {"name", row.name},
                                {"tip", row.toolTip},
                                {"rows", rows},
                                {"gives_focal_length", row.givesFocalLength}});
    }
    // A default pair holds the givens of a new plan, the same that StateOf falls back on.
    const GivenPair initial;
    return Json{{"fields", fields},
                {"descriptions", descriptions},
                {"groups", groups},
                {"units", units},
                {"words", words},
                {"guide", GuideJson()},
                {"sheet_columns", sheet},
                {"most_mirrors", MaxMirrorCount},
                {"about", HelpJson(AboutLines)},
                {"help", HelpJson(HelpLines)},
                {"version", SKARVEL_VERSION},
                {"givens", {FieldRowOf(initial.Order()[0]).key, FieldRowOf(initial.Order()[1]).key}}}
        .dump();
}

// Settles the givens, reads the fields, solves, and answers with the givens as they now stand
// along with problems and solutions. Problems are part of the answer, not a failure, so the page
// gets the same keys whether or not the plan can be solved.
std::string SolveJson(std::string_view stateText)
{
    const Json json = Parsed(stateText);
    PageState state = StateOf(json);
    // The field just typed into becomes a given before the fields are read; otherwise Counts would
    // pass over the new text. The focal length of a measured or prescribed lens is put in
    // afterwards, so that it is given even if this touch pushed it out.
    if (const auto touched = FieldKeyed(json.value("touched", Json())); touched && IsGeometric(*touched))
        state.givens.Touch(*touched);
    // A measured or prescribed lens's focal length is one of the givens, as in the window.
    if (RowOf(state.description).givesFocalLength && !state.givens.IsGiven(Field::FocalLength))
        state.givens.Touch(Field::FocalLength);

    Json problems = Json::array();
    // From here on the givens must not change, as the input was chosen by them.
    const PlanInput input = InputOf(state, problems);
    // The two values one option sets are given together or not at all, as
    // in the window: the empty one of a half-given pair says so.
    for (const FieldRow& row : FieldRows) {
        // True for the second field of a pair, which is then compared with the row before it.
        if (!SharesOption(row.field))
            continue;
        // Relies on FieldRows keeping the two fields of one option next to each other, the first
        // one directly before the second.
        const Field first = FieldRows[IndexOf(row.field) - 1].field;
        // Differs when exactly one of the two counts. The problem goes to the other, the field
        // still to be filled in; with both or neither there is nothing to report.
        if (Counts(state, first) != Counts(state, row.field))
            problems.push_back({{"field", FieldRowOf(Counts(state, first) ? row.field : first).key},
                                {"message", MessageJson(TextErrorMessage(TextError::Empty))}});
    }
    Json solutions = Json::array();
    // The model sees only input whose texts could be read, so its problems do not mix with reading
    // faults that would have caused them.
    if (problems.empty()) {
        const PlanResult result = Solve(input);
        for (const Problem& problem : result.problems) {
            std::optional<MessageUnit> unit;
            // Limits in a message about a length are written in the unit of the field concerned.
            // Givens is tested first because it stands for the pair and is reported under
            // "givens", not under a field's key.
            if (problem.field != Field::Givens && FieldRowOf(problem.field).kind == Kind::Length) {
                const UnitRow& row = RowOf(LengthUnitOf(state, problem.field));
                unit = MessageUnit{row.centimetres, row.decimals, std::string(row.fileKey)};
            }
            problems.push_back(
                {{"field", problem.field == Field::Givens ? "givens" : FieldRowOf(problem.field).key},
                 {"message", MessageJson(ProblemMessage(problem, unit))}});
        }
        // More than one solution may come back; each carries its own values, figures and drawing,
        // so the page can switch without asking again.
        for (const Solution& solution : result.Solutions())
            solutions.push_back(SolutionJson(state, input, solution));
    }
    // Sent back because the touches above may have changed the pair; the page has to take it over
    // for its next request.
    const auto& order = state.givens.Order();
    Json answer{{"givens", {FieldRowOf(order[0]).key, FieldRowOf(order[1]).key}},
                {"pinned", state.givens.Pinned()},
                {"lens_description", DescriptionName(state.description)},
                {"problems", problems},
                {"solutions", solutions}};
    // The surfaces in millimetres as the text gives them, and what the trace
    // makes of them in the page's unit.
    if (const PrescriptionRead read = ReadPrescription(state.prescription); read.prescription) {
        // Given whenever the text can be read, even while another description is chosen. A fault
        // is passed over silently here, since InputOf reports it when the prescription is in use.
        Json surfaces = Json::array();
        for (const Surface& surface : read.prescription->surfaces)
            surfaces.push_back(
                {PlainText(surface.radius), PlainText(surface.thickness), PlainText(surface.index)});
        const Lens& lens = read.prescription->lens;
        Json traced = Json::array();
        // The page knows these four by position: focal length, lens length, panel-side focus,
        // screen-side focus. They are written as the focal length is, in the page's main length
        // unit.
        for (const double length : {lens.focalLength, lens.length, lens.panelFocus, lens.screenFocus})
            traced.push_back(ComputedText(state, Field::FocalLength, length));
        // "text" is the prescription written anew from the surfaces read, so it may differ in form
        // from what was pasted.
        answer["prescription"] = {{"surfaces", surfaces},
                                  {"lens", traced},
                                  {"text", PrescriptionText(read.prescription->surfaces)}};
    }
    return answer.dump();
}

// An empty string stands for no table, whether a text could not be read, the plan has no solution
// or the sheet itself gives nothing.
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
        // Decided column by column: a translated name that is missing or no text falls back to the
        // source text of that column alone.
        const bool named = names.is_array() && index < names.size() && names[index].is_string();
        format.names[index] = named ? names[index].get<std::string>() : SheetColumnSources[index];
    }
    const UnitRow& unit = RowOf(state.unit);
    format.unit = {unit.centimetres, std::string(unit.fileKey), unit.decimals};
    format.decimalComma = json.value("decimal_comma", false);
    // The state may still ask for the second solution when the plan now has one: index 1 is then
    // cut to 0. The check for an empty list above keeps size() - 1 from wrapping round.
    const Solution& solution = solutions[std::min<std::size_t>(state.solution, solutions.size() - 1)];
    return RoomSheetCsv(input, solution, format).value_or(std::string());
}

// Needs no solution: a plan that is unfinished or cannot be solved is saved too, and a text that
// cannot be read is kept as typed.
std::string PlanFileOf(std::string_view stateText)
{
    const PageState state = StateOf(Parsed(stateText));
    PlanDocument document;
    document.givens = state.givens;
    document.unit = state.unit;
    document.panelDiagonalUnit = state.panelUnit;
    document.solution = state.solution;
    document.lensDescription = state.description;
    // Surfaces are stored, not the text as typed, so a prescription that cannot be read is left
    // out of the document.
    if (state.description == LensDescription::Prescription) {
        if (const PrescriptionRead read = ReadPrescription(state.prescription); read.prescription)
            document.prescription = read.prescription->surfaces;
    }
    for (const FieldRow& row : FieldRows) {
        const std::string& text = state.texts[IndexOf(row.field)];
        // Only the chosen description's values go into the plan, as the window keeps it.
        if (!Describes(state.description, row.field))
            continue;
        // The lamp's kind and the mirrors are kept as typed, as the window keeps them.
        if (!IsNumeric(row.kind) && !IsBlank(text))
            document[row.field] = text;
        // Reached by the lamp's kind and the mirrors as well, which were stored just above and do
        // not count. Geometric values that are not given stop here, so the file holds what was
        // typed and not what was computed.
        if (!Counts(state, row.field))
            continue;
        // Stored as the value inside: "50" in a per cent field is written as 0.5, and a length in
        // centimetres whatever its unit.
        const Read<double> read = ReadField(state, row.field, text);
        // The window keeps the aspect as typed ("16:9").
        if (row.kind != Kind::Aspect && read.value)
            document[row.field] = *read.value;
        else
            document[row.field] = text;
    }
    return WritePlanDocument(document);
}

// The reverse of PlanFileOf: a plan file's bytes become the state the page shows. A file that
// cannot be read gives an object with "error" alone, so the page tests for that key first.
std::string StateOfPlanFile(std::string_view bytes)
{
    const DocumentRead read = ReadPlanDocument(bytes);
    if (!read.document)
        return Json{{"error", MessageJson(DocumentErrorMessage(read))}}.dump();
    const PlanDocument& document = *read.document;
    PageState state;
    // The units are set before the loop, because FactorOf takes them from the state when it turns
    // stored values back into field texts.
    state.unit = document.unit;
    state.panelUnit = document.panelDiagonalUnit;
    // The page holds a prescription as text, so the stored surfaces are written out again.
    if (document.prescription)
        state.prescription = PrescriptionText(*document.prescription);
    Json texts = Json::object();
    for (const FieldRow& row : FieldRows) {
        // A number, a text as typed, or neither. With neither the text stays empty but is still
        // sent, so that opening a plan clears what the field held before.
        const FieldValue& value = document[row.field];
        std::string& text = state.texts[IndexOf(row.field)];
        // A stored 0.5 shows as 50 in a per cent field. ShownValue picks a number that reads back
        // to the same stored value where it finds one.
        if (const double* number = std::get_if<double>(&value))
            text = PlainText(ShownValue(*number, FactorOf(state, row.field)));
        else if (const std::string* typed = std::get_if<std::string>(&value))
            text = *typed;
        texts[row.key] = text;
    }
    const auto& order = document.givens.Order();
    // A document without a description gets the one its values make. That function is named with
    // its namespace because the DescriptionOf above, which takes a page state, would hide it.
    return Json{{"texts", texts},
                {"lens_description", DescriptionName(document.lensDescription.value_or(
                                         skarvel::planner::DescriptionOf(document)))},
                {"prescription", state.prescription},
                {"givens", {FieldRowOf(order[0]).key, FieldRowOf(order[1]).key}},
                {"pinned", document.givens.Pinned()},
                {"unit", RowOf(document.unit).fileKey},
                {"panel_unit", RowOf(document.panelDiagonalUnit).fileKey},
                {"solution", document.solution}}
        .dump();
}

// The chart's read-out and "Save as part…": each solves the page state as
// SolveJson does and works on its chosen solution.
namespace {

struct SolvedState {
    PageState state;
    PlanInput input;
    // Empty when a text could not be read or the plan has no solution; callers test it before use.
    std::optional<Solution> solution;
};

// The problems are counted but not handed on, since SolveJson reports them; a caller here sees
// only that there is no solution.
SolvedState SolveState(const Json& json)
{
    SolvedState solved{StateOf(json), {}, std::nullopt};
    if (RowOf(solved.state.description).givesFocalLength && !solved.state.givens.IsGiven(Field::FocalLength))
        solved.state.givens.Touch(Field::FocalLength);
    Json problems = Json::array();
    // Filled before the early return, so that a part can be saved from the fields read even when
    // the plan has no solution.
    solved.input = InputOf(solved.state, problems);
    if (!problems.empty())
        return solved;
    const PlanResult result = Solve(solved.input);
    const auto solutions = result.Solutions();
    // The choice is cut to the last solution there is, as in RoomTableCsv.
    if (!solutions.empty())
        solved.solution = solutions[std::min<std::size_t>(solved.state.solution, solutions.size() - 1)];
    return solved;
}

} // namespace

// What the chart shows at the distance pointed at. The answer is the JSON text null, not an empty
// string, where there is nothing to show, so the page can parse it either way.
std::string ChartValuesJson(std::string_view stateText)
{
    const Json json = Parsed(stateText);
    const SolvedState solved = SolveState(json);
    const Json& distance = json.value("lens_screen_cm", Json());
    if (!solved.solution || !distance.is_number())
        return "null";
    // Solves again with the focal length held at the chosen solution's and the lens-to-screen
    // distance set to the one pointed at; panel distance and picture follow from these.
    const std::vector<DistanceSolution> at =
        SolveAtDistances(solved.input, solved.solution->focalLength, {distance.get<double>()});
    if (at.empty())
        return "null";
    const Solution& there = at.front().solution;
    const PageState& state = solved.state;
    Json values;
    values["lens_screen"] = ComputedText(state, Field::LensScreen, at.front().lensScreen);
    values["panel_lens"] = ComputedText(state, Field::PanelLens, there.panelLens);
    // As the chart draws it: the picture's diagonal, or the magnification
    // where the panel is unknown.
    values["magnification"] = !there.picture;
    // One variable feeds both the text and the mark, so the two cannot disagree about which
    // quantity is plotted. The diagonal is a length in the page's unit, the magnification a bare
    // number.
    const double size = there.picture ? there.picture->diagonal : there.magnification;
    values["size"] = ComputedText(state, there.picture ? Field::PictureDiagonal : Field::Magnification, size);
    // The same in centimetres (the size as it is), where the marks go.
    for (const double value : {at.front().lensScreen, size, there.panelLens})
        values["at"].push_back(value);
    // "at" is read by position: lens to screen, size, panel to lens. It becomes an array with the
    // first push_back.
    return values.dump();
}

// Writes no file: it answers with the whole new text of the parts file, or with "error" and a
// message. The checks run from the request through the part to the file, so the first reason found
// is the one told.
std::string SavedPartJson(std::string_view stateText)
{
    const Json json = Parsed(stateText);
    const SolvedState solved = SolveState(json);
    const std::string kindName = json.value("part_kind", std::string());
    // The position in PartKindNames is the enumerator's number, which the cast below relies on.
    const auto kind = std::find(PartKindNames.begin(), PartKindNames.end(), kindName);
    // Checked and stored in the form NameOfPart gives it, so a name that comes out empty is
    // refused. An unknown kind is refused with the same message.
    const std::string name = NameOfPart(json.value("part_name", std::string()));
    const auto refused = [](const Message& message) { return Json{{"error", MessageJson(message)}}.dump(); };
    if (kind == PartKindNames.end() || name.empty())
        return refused({"PlannerWeb", "The part needs a name.", {}});
    // Without a solution a null pointer goes in, and the part is made from the input alone.
    const Part part = PartOfPlan(static_cast<PartKind>(kind - PartKindNames.begin()), name, solved.input,
                                 solved.solution ? &*solved.solution : nullptr);
    if (part.values.empty())
        return refused({"PlannerParts", "The plan has none of this part's values to save yet.", {}});
    // A missing "parts_text" counts as an empty file, so a first part can be saved before there is
    // a library.
    const PartsFileWithPart saved = WithPart(json.value("parts_text", std::string()), part, CheckFieldOption);
    // Tested before the missing text, so that a fault in the part is not blamed on a line of the
    // user's file.
    if (saved.partAtFault)
        return refused({"PlannerParts",
                        "The part's name or values would damage your parts file: the part is not saved.",
                        {}});
    if (!saved.text)
        // The file's name first, which the page puts in.
        return refused(
            {"PlannerParts",
             "Your parts file %1 is damaged at line %2. The part is not saved, so that nothing of the "
             "file is lost: mend the line first.",
             {{""}, {std::to_string(saved.line)}}});
    // The name goes back because NameOfPart may have changed what was typed, and the page has to
    // find the part under the stored one.
    return Json{{"text", *saved.text}, {"name", name}}.dump();
}

} // namespace skarvel::planner::web
