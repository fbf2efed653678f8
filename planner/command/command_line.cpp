/*
 * Turns the arguments of a command line into a Request, or into a single UsageError that says why
 * not. A compile-time table of options drives it: an argument's name finds a row, and Reader
 * parses the value the way that row asks and stores it in the request. Typed options are read
 * first, then a saved plan and the named parts fill in what was not typed, so the order of the
 * arguments does not decide who wins. The position of a row in the table identifies its option in
 * the bitset that keeps track of what was typed.
 */
#include "planner/command/command_line.h"

#include "planner/model/field_table.h"
#include "planner/model/value_text.h"
#include "planner/output/file_bytes.h"
#include "planner/output/prescription_file.h"
#include "planner/output/sweep.h"
#include "planner/words/lens_rows.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <variant>

namespace skarvel::planner {
namespace {

// What an option does beyond setting quantities of the field table.
enum class Target : unsigned char {
    // The form of the field's row in the field table decides how the value is read.
    Fields,
    Prescription,
    // Opened while the arguments are read, applied after the last of them.
    Plan,
    Part,
    ListParts,
    Help,
    Version,
    Sweep,
    Format
};

// A row's target says which of its other members count: field for Target::Fields, part for
// Target::Part. In other rows they keep their defaults and mean nothing.
struct OptionRow {
    std::string_view name;
    Target target;
    // The first quantity an option of the field table sets.
    Field field = Field::Givens;
    // The kind of part an option of Target::Part names.
    PartKind part = PartKind::Panel;
};

// A quantity set through another's option adds no row, so two quantities written as one value
// count once.
constexpr std::size_t FieldOptionCount()
{
    std::size_t count = 0;
    for (const FieldRow& row : FieldRows)
        count += SharesOption(row.field) ? 0 : 1;
    return count;
}

// The parts' and the command's own, and --lens-prescription among the lens's.
constexpr std::size_t CommandOptionCount = PartKindCount + 7;

// The quantities' options in the order the help lists them, then the parts'
// and the command's own.
constexpr std::array<OptionRow, FieldOptionCount() + CommandOptionCount> MakeOptions()
{
    std::array<OptionRow, FieldOptionCount() + CommandOptionCount> options{};
    // The rows written must match the array's size exactly. This runs at compile time, so one row
    // too many does not compile, but one too few leaves a last row with an empty name, which an
    // argument such as "--=5" would match. A new option of the command therefore needs
    // CommandOptionCount raised too; its 7 are lens-prescription, plan, list-parts, sweep, format,
    // help and version.
    std::size_t next = 0;
    // The test for LensLampPicture stands apart from the one for shared options, so the
    // prescription's row is added whether or not that quantity has an option of its own. ApplyPlan
    // looks that row up without a check for null.
    for (const Field field : ShownOrder()) {
        if (!SharesOption(field))
            options[next++] = {FieldRowOf(field).option, Target::Fields, field};
        // The lens's surfaces are read from a file after its other data.
        if (field == Field::LensLampPicture)
            options[next++] = {"lens-prescription", Target::Prescription};
    }
    options[next++] = {"plan", Target::Plan};
    for (std::size_t kind = 0; kind < PartKindCount; ++kind)
        options[next++] = {PartKindNames[kind], Target::Part, Field::Givens, static_cast<PartKind>(kind)};
    options[next++] = {"list-parts", Target::ListParts};
    options[next++] = {"sweep", Target::Sweep};
    options[next++] = {"format", Target::Format};
    options[next++] = {"help", Target::Help};
    options[next] = {"version", Target::Version};
    return options;
}

// Pointers into this array are turned into indexes by subtracting Options.data(), so rows must be
// handed around by pointer or reference, not as copies.
constexpr std::array Options = MakeOptions();

// For an option without a value the parser leaves the next argument alone and refuses an "=".
bool TakesValue(const OptionRow& row)
{
    return row.target != Target::Help && row.target != Target::Version && row.target != Target::ListParts;
}

// Names match whole and in the same case; there are no abbreviations. The result points into
// Options, or is null for an unknown name.
const OptionRow* FindOption(std::string_view name)
{
    const auto found =
        std::find_if(Options.begin(), Options.end(), [&](const OptionRow& row) { return row.name == name; });
    return found == Options.end() ? nullptr : &*found;
}

// Narrows the lookup to what a sweep may vary: the command's own options and the quantities that
// are not geometric give null, just like an unknown name.
const OptionRow* FindGeometric(std::string_view name)
{
    const OptionRow* row = FindOption(name);
    return row && row->target == Target::Fields && IsGeometric(row->field) ? row : nullptr;
}

// Where the ".." of FROM..TO stands, or npos unless the text holds exactly
// one ".." and no third dot beside it: "300...450" would otherwise read as
// 300 to 0.45.
std::size_t RangeDots(std::string_view text)
{
    // Single dots elsewhere are left to the number reader: in "1.5..2.5" the pair stands at 3, the
    // next dot at 6 and not at 5, so 3 is returned. "1..2..3" is refused for its second pair at 4.
    // An end left empty, as in "300..", passes here and goes to the reader of lengths.
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos || text.find('.', dots + 2) == dots + 2 ||
        text.find("..", dots + 2) != std::string_view::npos)
        return std::string_view::npos;
    return dots;
}

// Reads one option's value into the request, or says why it cannot.
class Reader {
  public:
    // Keeps a reference and two views, no copies, so the request and both texts must outlive the
    // reader. The callers use it as a temporary within one expression.
    Reader(Request& request, std::string_view option, std::string_view value)
        : request_(request), option_(option), value_(value)
    {
    }

    // An empty result means success. The readers below store a value after all of it has been
    // read, so a refused value leaves the request as it was.
    std::optional<UsageError> Apply(const OptionRow& row)
    {
        switch (row.target) {
        case Target::Help:
            request_.help = true;
            return std::nullopt;
        case Target::Version:
            request_.version = true;
            return std::nullopt;
        case Target::ListParts:
            request_.listParts = true;
            return std::nullopt;
        case Target::Part:
        case Target::Plan:
            // Applied once every typed option is read, which takes its place.
            return std::nullopt;
        case Target::Fields:
            return ApplyFields(row.field);
        case Target::Prescription:
            return ApplyPrescription();
        case Target::Sweep:
            return ApplySweep();
        case Target::Format:
            return ApplyFormat();
        }
        return std::nullopt;
    }

  private:
    // Copies the option and value into strings, so the error does not depend on the arguments'
    // storage. The members left empty are filled in by those who know more: the file error and
    // prescription fault by ApplyPrescription, the part by ApplyPart, the plan's path by
    // ApplyPlan.
    UsageError Bad(UsageErrorKind kind, TextError error = TextError::None) const
    {
        return {kind, std::string(option_), std::string(value_), error, {}, 0, {}, {}, {}};
    }

    // The option of the field table whose first quantity is field.
    std::optional<UsageError> ApplyFields(Field field)
    {
        PlanInput& input = request_.input;
        // The form describes how the option is written and may cover two quantities; ApplyPlanText
        // goes by the kind instead, which belongs to a single quantity.
        switch (FieldRowOf(field).form) {
        case OptionForm::Single: {
            const Read<double> read = ReadOfKind(field, value_);
            if (!read.value)
                return Bad(UsageErrorKind::BadValue, read.error);
            SetValue(input, field, *read.value);
            return std::nullopt;
        }
        case OptionForm::Aspect: {
            // Kept as width and height, so that 16:9 computes as 16 and 9.
            const Read<Aspect> aspect = ReadAspect(value_);
            if (!aspect.value)
                return Bad(UsageErrorKind::BadValue, aspect.error);
            input.aspect = *aspect.value;
            return std::nullopt;
        }
        case OptionForm::Resolution: {
            const Read<Resolution> resolution = ReadResolution(value_);
            if (!resolution.value)
                return Bad(UsageErrorKind::BadValue, resolution.error);
            // One text sets two quantities: the option's own field takes the columns, and the rows
            // go to PanelRows by name.
            SetValue(input, field, resolution.value->columns);
            SetValue(input, Field::PanelRows, resolution.value->rows);
            return std::nullopt;
        }
        case OptionForm::Range:
            return ApplyRange(field);
        // A measurement and a shift are read alike and differ in the error reported when the text
        // is not a pair.
        case OptionForm::Measurement:
            return ApplyPair(field, UsageErrorKind::BadMeasurement);
        case OptionForm::Shift:
            return ApplyPair(field, UsageErrorKind::BadShift);
        case OptionForm::Choice:
            return ApplyLampKind();
        case OptionForm::MirrorList:
            return ApplyMirror();
        }
        return std::nullopt;
    }

    // Two lengths, the first quantity's and the one after it: X:Y (a
    // measured lens's lamp distance and its picture's, or a panel's shift).
    std::optional<UsageError> ApplyPair(Field field, UsageErrorKind notPair)
    {
        // Exactly one colon is allowed. "250:180" splits at 3 into 250 and 180, while "250" and
        // "1:2:3" are refused as no pair before any number is read.
        const std::size_t colon = value_.find(':');
        if (colon == std::string_view::npos || value_.find(':', colon + 1) != std::string_view::npos)
            return Bad(notPair);
        const Read<double> lamp = ReadLength(value_.substr(0, colon));
        const Read<double> picture = ReadLength(value_.substr(colon + 1));
        // When both halves are wrong, the reason given is that of the first.
        if (!lamp.value || !picture.value)
            return Bad(UsageErrorKind::BadValue, !lamp.value ? lamp.error : picture.error);
        SetValue(request_.input, field, *lamp.value);
        // The second quantity is found by adding one to the first's index, so the two must stay
        // neighbours, in this order, in Field. ApplyRange depends on the same.
        SetValue(request_.input, static_cast<Field>(IndexOf(field) + 1), *picture.value);
        return std::nullopt;
    }

    // The surfaces are read once here and kept; the plan traces them.
    std::optional<UsageError> ApplyPrescription()
    {
        PrescriptionFile file = ReadPrescriptionFile(std::string(value_));
        // A file that cannot be read and a file whose text is refused are different errors: the
        // first carries the system's side of it, the second the fault in the text. The file error
        // has to be looked at first, since the text means nothing without it.
        if (file.fileError != 0) {
            UsageError error = Bad(UsageErrorKind::PrescriptionFileUnreadable);
            error.fileError = file.fileError;
            return error;
        }
        if (!file.read.prescription) {
            UsageError error = Bad(UsageErrorKind::BadPrescription);
            error.prescriptionFault = file.read.fault;
            return error;
        }
        // Just the surfaces are taken over; the lens that came with the read is dropped.
        request_.input.prescription = std::move(file.read.prescription->surfaces);
        return std::nullopt;
    }

    std::optional<UsageError> ApplyLampKind()
    {
        const Read<LampKind> kind = ReadLampKind(value_);
        // The error kind says it all here, so the reader's own text error is not passed on.
        if (!kind.value)
            return Bad(UsageErrorKind::BadLampKind);
        request_.input.lightEngine.lampKind = *kind.value;
        return std::nullopt;
    }

    // One mirror more on the list; the model refuses more than it holds,
    // with the count.
    std::optional<UsageError> ApplyMirror()
    {
        const Read<Mirror> mirror = ReadMirror(value_);
        if (!mirror.value)
            return Bad(UsageErrorKind::BadMirror, mirror.error);
        // Adds to the list where other options set a value, which is why ParseCommandLine lets
        // this form be repeated. The mirrors keep the order in which they were given.
        request_.input.lightEngine.mirrors.push_back(*mirror.value);
        return std::nullopt;
    }

    // Two lengths, the first quantity's and the one after it: LEN..LEN.
    std::optional<UsageError> ApplyRange(Field field)
    {
        // "300..450" has its dots at 3, so the near end is the first three characters and the far
        // end starts at 5, past both dots.
        const std::size_t dots = RangeDots(value_);
        if (dots == std::string_view::npos)
            return Bad(UsageErrorKind::BadRoom);
        const Read<double> nearEnd = ReadLength(value_.substr(0, dots));
        const Read<double> farEnd = ReadLength(value_.substr(dots + 2));
        if (!nearEnd.value || !farEnd.value)
            return Bad(UsageErrorKind::BadValue, !nearEnd.value ? nearEnd.error : farEnd.error);
        SetValue(request_.input, field, *nearEnd.value);
        SetValue(request_.input, static_cast<Field>(IndexOf(field) + 1), *farEnd.value);
        return std::nullopt;
    }

    std::optional<UsageError> ApplySweep()
    {
        // The shape is NAME=FROM..TO:STEP, cut at the first "=" and the last ":". In
        // "NAME=300..450:50" these stand at 4 and 13, which leaves "300..450" between them. A
        // colon before the "=" is refused, as the length of the range would otherwise wrap around.
        const std::size_t equals = value_.find('=');
        const std::size_t colon = value_.rfind(':');
        if (equals == std::string_view::npos || colon == std::string_view::npos || colon < equals)
            return Bad(UsageErrorKind::BadSweep);
        const std::size_t rangeDots = RangeDots(value_.substr(equals + 1, colon - equals - 1));
        if (rangeDots == std::string_view::npos)
            return Bad(UsageErrorKind::BadSweep);
        // RangeDots counted from the start of the range, so its result is moved back to a place in
        // the whole value: 3 in "300..450" becomes 4 + 1 + 3 = 8 in "NAME=300..450:50".
        const std::size_t dots = equals + 1 + rangeDots;
        const OptionRow* row = FindGeometric(value_.substr(0, equals));
        if (!row)
            return Bad(UsageErrorKind::BadSweepName);
        // FROM, TO and STEP are all read as the swept quantity's own option would read them, so
        // they follow the same rules for units and numbers.
        const auto read = [&](std::string_view text) { return ReadOfKind(row->field, text); };
        const Read<double> from = read(value_.substr(equals + 1, dots - equals - 1));
        const Read<double> to = read(value_.substr(dots + 2, colon - dots - 2));
        const Read<double> step = read(value_.substr(colon + 1));
        // The first of the three that cannot be read gives the reason.
        for (const Read<double>* part : {&from, &to, &step}) {
            if (!part->value)
                return Bad(UsageErrorKind::BadValue, part->error);
        }
        // Written as negated comparisons so that a NaN, which compares false with everything, is
        // refused too. FROM equal to TO is allowed; a step of zero or below is not.
        if (!(*step.value > 0.0) || !(*from.value <= *to.value))
            return Bad(UsageErrorKind::BadSweepRange);
        // SweepOver gets the row limit and answers with nothing when it cannot make the sweep,
        // which is reported as too many rows.
        request_.sweep = SweepOver(row->field, *from.value, *to.value, *step.value, MaxSweepRows);
        if (!request_.sweep)
            return Bad(UsageErrorKind::TooManySweepRows);
        return std::nullopt;
    }

    std::optional<UsageError> ApplyFormat()
    {
        // The three names are matched exactly, in lower case.
        if (value_ == "text")
            request_.format = Format::Text;
        else if (value_ == "json")
            request_.format = Format::Json;
        else if (value_ == "csv")
            request_.format = Format::Csv;
        else
            return Bad(UsageErrorKind::BadFormat);
        return std::nullopt;
    }

    Request& request_;
    std::string_view option_;
    std::string_view value_;
};

// For errors about the option itself, where there is no value worth repeating; Reader::Bad is the
// one that carries a value.
ParsedCommandLine Failed(UsageErrorKind kind, std::string_view option)
{
    return {std::nullopt, {kind, std::string(option), {}, TextError::None, {}, 0, {}, {}, {}}};
}

// A part's values in the order they apply: what its surfaces trace to, then
// its own values, which may take the place of those.
std::vector<PartValue> ValuesOf(const Part& part)
{
    // The traced figures are written out as text so that they pass through the same Reader as the
    // part's own values. Later entries win: if the surfaces trace to a focal length of 320 and the
    // part states 318, both are applied in turn and 318 stays. The traced ones carry the line of
    // the part, having none of their own.
    std::vector<PartValue> values;
    if (part.lens) {
        const Lens& lens = *part.lens;
        values.push_back(
            {std::string(OptionName(Field::FocalLength)), PlainText(lens.focalLength), part.line});
        values.push_back({std::string(OptionName(Field::LensLength)), PlainText(lens.length), part.line});
        values.push_back(
            {std::string(OptionName(Field::LensPanelFocus)), PlainText(lens.panelFocus), part.line});
        values.push_back(
            {std::string(OptionName(Field::LensScreenFocus)), PlainText(lens.screenFocus), part.line});
    }
    values.insert(values.end(), part.values.begin(), part.values.end());
    return values;
}

// The values of a part named on the command line, each unless an option typed
// or the sweep gives it: typed options were read before.
template <std::size_t Count>
std::optional<UsageError> ApplyPart(Request& request, const Part& part, const std::bitset<Count>& typed)
{
    // The part as the user would type it, put into errors so that a bad value can be followed back
    // to its part.
    const std::string named = "--" + std::string(NameOf(part.kind)) + " " + part.name;
    for (const PartValue& value : ValuesOf(part)) {
        const OptionRow* row = FindOption(value.option);
        const std::string option = "--" + value.option;
        // A part may set quantities of the field table and nothing else, so an option such as
        // "plan" or "sweep" inside a part is refused like an unknown one. CheckPartOption applies
        // the same rule.
        if (!row || row->target != Target::Fields)
            return UsageError{
                UsageErrorKind::UnknownOption, option, {}, TextError::None, named, 0, {}, {}, {}};
        // The swept quantity is compared by option name, not by field, so a part's value for that
        // option is passed over as a whole. Without this the part's value would count as given
        // beside the sweep, and ParseCommandLine would refuse the command.
        if (typed[static_cast<std::size_t>(row - Options.data())] ||
            (request.sweep && FieldRowOf(request.sweep->field).option == value.option))
            continue;
        if (auto error = Reader(request, option, value.value).Apply(*row)) {
            error->part = named;
            return error;
        }
    }
    return std::nullopt;
}

// Holds an opened plan until the arguments are all read. The path is kept for errors found in its
// texts later on.
struct SavedPlan {
    std::string path;
    PlanDocument document;
};

// The plan file named by --plan, or why it cannot be used.
std::variant<PlanDocument, UsageError> OpenPlan(std::string_view path)
{
    // Starts as the error for an unreadable file; the kind is changed below if the file could be
    // read but was refused.
    UsageError error{
        UsageErrorKind::PlanFileUnreadable, "--plan", std::string(path), TextError::None, {}, 0, {}, {}, {}};
    const FileBytes file = ReadFileBytes(std::string(path), MaxPlanFileSize);
    if (file.error != 0) {
        error.fileError = file.error;
        return error;
    }
    // A file over the limit is not parsed. It gets the result the reader itself gives for too many
    // bytes, so both ways lead to the same error.
    DocumentRead read =
        file.tooLarge ? DocumentRead{std::nullopt, DocumentError::TooLarge, 0} : ReadPlanDocument(file.bytes);
    if (!read.document) {
        error.kind = UsageErrorKind::BadPlan;
        // The whole read is moved into the error, so its reason and the version it found stay
        // available for the message.
        error.planRead = std::move(read);
        return error;
    }
    return std::move(*read.document);
}

// A text the plan holds for a field, read as its option reads it: what the
// user typed in the window or the page and kept as typed.
std::optional<UsageError> ApplyPlanText(Request& request, Field field, const std::string& text)
{
    PlanInput& input = request.input;
    const auto bad = [&](TextError error) {
        return UsageError{
            UsageErrorKind::BadValue, "--" + std::string(OptionName(field)), text, error, {}, 0, {}, {}, {}};
    };
    // Goes by kind, not by the option's form, because a plan holds a text for each quantity by
    // itself: where an option takes two values in one text, the plan's text is just one of them.
    switch (FieldRowOf(field).kind) {
    case Kind::Aspect: {
        const Read<Aspect> aspect = ReadAspect(text);
        if (!aspect.value)
            return bad(aspect.error);
        input.aspect = *aspect.value;
        return std::nullopt;
    }
    case Kind::Choice: {
        const Read<LampKind> kind = ReadLampKind(text);
        if (!kind.value) {
            UsageError error = bad(TextError::None);
            // Turned into the same error kind that the typed option gives for a lamp it does not
            // know.
            error.kind = UsageErrorKind::BadLampKind;
            return error;
        }
        input.lightEngine.lampKind = *kind.value;
        return std::nullopt;
    }
    case Kind::MirrorList: {
        // The plan keeps the whole list in one text, so the list is replaced here, while the
        // option adds one mirror at a time.
        const Read<std::vector<Mirror>> mirrors = ReadMirrors(text);
        if (!mirrors.value)
            return bad(mirrors.error);
        input.lightEngine.mirrors = *mirrors.value;
        return std::nullopt;
    }
    // The plain numbers are listed instead of caught by a default, so a compiler that warns about
    // unhandled enumerators points here when a kind is added.
    case Kind::Length:
    case Kind::Number:
    case Kind::Fraction:
    case Kind::Count:
    case Kind::Lumens:
    case Kind::Luminance:
        break;
    }
    const Read<double> read = ReadOfKind(field, text);
    if (!read.value)
        return bad(read.error);
    SetValue(input, field, *read.value);
    return std::nullopt;
}

// The saved plan's values, each unless an option typed gives it; of the
// geometric ones only its givens, and only when none is typed or swept; of
// the lens's own only those of the description the plan uses, as the window
// reads it (a plan keeps the other descriptions' values beside it, unused).
template <std::size_t Count>
std::optional<UsageError> ApplyPlan(Request& request, const SavedPlan& plan, const std::bitset<Count>& typed)
{
    const LensDescription description = DescriptionOf(plan.document);
    // Quantities that share an option look at the same bit, so typing the option keeps the plan
    // from setting either. The pointer is not checked for null: the option named in a field's row
    // must be in Options.
    const auto typedOption = [&](Field field) {
        return typed[static_cast<std::size_t>(FindOption(FieldRowOf(field).option) - Options.data())];
    };
    // Has to be settled for the whole table before the first value is applied. A plan's givens
    // belong together: if it gives two geometric quantities and the user types a third, both saved
    // ones are dropped instead of leaving three.
    bool geometricTyped = request.sweep.has_value();
    for (const FieldRow& row : FieldRows)
        geometricTyped = geometricTyped || (IsGeometric(row.field) && typedOption(row.field));
    for (const FieldRow& row : FieldRows) {
        if (typedOption(row.field) || !Describes(description, row.field) ||
            (IsGeometric(row.field) && (geometricTyped || !plan.document.givens.IsGiven(row.field))))
            continue;
        // A value that is neither a number nor a text sets nothing.
        const FieldValue& value = plan.document[row.field];
        if (const double* number = std::get_if<double>(&value)) {
            SetValue(request.input, row.field, *number);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            if (auto error = ApplyPlanText(request, row.field, *text)) {
                error->plan = plan.path;
                return error;
            }
        }
    }
    // Surfaces have no row in the field table, so the loop above does not reach them; they follow
    // the same two rules here, not typed and used by the plan's description.
    if (plan.document.prescription && description == LensDescription::Prescription &&
        !typed[static_cast<std::size_t>(FindOption("lens-prescription") - Options.data())])
        request.input.prescription = *plan.document.prescription;
    return std::nullopt;
}

} // namespace

std::string_view OptionName(Field field)
{
    return FieldRowOf(field).option;
}

// Gives the names in table order, which is the order the help lists them in.
std::vector<std::string_view> OptionNames()
{
    std::vector<std::string_view> names;
    for (const OptionRow& row : Options)
        names.push_back(row.name);
    return names;
}

// A quick look ahead that does not tell names from values: a value that happens to look like a
// part's option also counts, and the cost is that the parts files are read without need.
bool UsesParts(std::span<const std::string_view> arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](std::string_view argument) {
        if (argument.substr(0, 2) != "--")
            return false;
        const std::size_t equals = argument.find('=');
        // The leading "--" puts any "=" at 2 or later, so the subtraction cannot wrap:
        // "--format=json" has it at 8 and yields the 6 characters of "format". Without "=", npos
        // takes the rest of the argument.
        const std::string_view name =
            argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
        const OptionRow* row = FindOption(name);
        return row && (row->target == Target::Part || row->target == Target::ListParts);
    });
}

// Handed to LoadParts to judge the values in the parts files. The value is applied to a request
// that is thrown away, so it is held to the rules of a typed option without changing anything.
OptionCheck CheckPartOption(std::string_view option, std::string_view value)
{
    const OptionRow* row = FindOption(option);
    if (!row || row->target != Target::Fields)
        return OptionCheck::Unknown;
    Request scratch;
    return Reader(scratch, option, value).Apply(*row) ? OptionCheck::BadValue : OptionCheck::Known;
}

// Returns an empty library, without asking for the files' paths, when no argument concerns parts.
// The arguments should be the ones later given to ParseCommandLine, which looks its parts up in
// this library.
PartsLibrary PartsFor(std::span<const std::string_view> arguments)
{
    if (!UsesParts(arguments))
        return {};
    return LoadParts(PartsFilePaths(), CheckPartOption);
}

// Stops at the first error, and then the result holds no request. The parts found are kept as
// pointers into the library, which must stay unchanged until this returns.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments, const PartsLibrary& parts)
{
    Request request;
    std::bitset<Options.size()> seen;
    std::vector<const Part*> named;
    std::optional<SavedPlan> plan;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Two dashes and at least one more character are needed, so "--", "-x" and bare words are
        // refused.
        if (argument.size() < 3 || argument.substr(0, 2) != "--")
            return Failed(UsageErrorKind::UnexpectedArgument, std::string(argument));
        // The first "=" ends the name, and later ones belong to the value:
        // "--sweep=NAME=300..450:50" gives the name "sweep" and the value "NAME=300..450:50".
        const std::size_t equals = argument.find('=');
        const std::string_view name =
            argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
        const std::string option = "--" + std::string(name);
        const OptionRow* row = FindOption(name);
        if (!row)
            return Failed(UsageErrorKind::UnknownOption, option);
        const std::size_t rowIndex = static_cast<std::size_t>(row - Options.data());
        // A list's option is given once for each of its items.
        const bool repeatable =
            row->target == Target::Fields && FieldRowOf(row->field).form == OptionForm::MirrorList;
        if (seen[rowIndex] && !repeatable)
            return Failed(UsageErrorKind::RepeatedOption, option);
        // Serves twice: it catches a repeated option here, and later tells ApplyPlan and ApplyPart
        // which values were typed and must be left alone.
        seen[rowIndex] = true;

        std::string_view value;
        if (!TakesValue(*row)) {
            // Even an empty value is refused, as in "--help=".
            if (equals != std::string_view::npos)
                return Failed(UsageErrorKind::ValueNotExpected, option);
        } else if (equals != std::string_view::npos) {
            // May be empty, as in "--format="; the option's reader then decides.
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size()) {
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with "--", and the index moves on so that it is not read as an option.
            value = arguments[++index];
        } else {
            return Failed(UsageErrorKind::MissingValue, option);
        }
        if (auto error = Reader(request, option, value).Apply(*row))
            return {std::nullopt, std::move(*error)};
        // The file is opened at once, so its errors come up in the order of the arguments, but its
        // values wait: an option typed after --plan must still win over the plan.
        if (row->target == Target::Plan) {
            auto opened = OpenPlan(value);
            if (UsageError* error = std::get_if<UsageError>(&opened))
                return {std::nullopt, std::move(*error)};
            plan = SavedPlan{std::string(value), std::move(std::get<PlanDocument>(opened))};
        }
        if (row->target == Target::Part) {
            const Part* part = parts.Find(row->part, value);
            if (!part)
                return {std::nullopt,
                        {UsageErrorKind::UnknownPart,
                         option,
                         std::string(value),
                         TextError::None,
                         {},
                         0,
                         {},
                         {},
                         {}}};
            named.push_back(part);
        }
    }
    // The plan comes before the parts, so a part named on the command line can replace a single
    // value that the plan set. Neither touches what was typed.
    if (plan) {
        if (auto error = ApplyPlan(request, *plan, seen))
            return {std::nullopt, std::move(*error)};
    }
    // Parts apply in the order they were named, so of two that set the same single value the later
    // one wins.
    for (const Part* part : named) {
        if (auto error = ApplyPart(request, *part, seen))
            return {std::nullopt, std::move(*error)};
    }
    // The swept value is given by the sweep alone: a value of its own beside
    // it would be replaced at every step.
    if (request.sweep) {
        const Field swept = request.sweep->field;
        // Checked last, once the plan and the parts have been applied. Both pass over the swept
        // quantity, so what is caught here is its own option typed beside the sweep.
        if (request.input.given[IndexOf(swept)])
            return Failed(UsageErrorKind::GivenAndSwept, "--" + std::string(OptionName(swept)));
        // The sweep's first value stands in for the swept quantity, so that it counts as given in
        // the finished request.
        request.input.Give(swept, request.sweep->from);
    }
    return {std::move(request), {}};
}

} // namespace skarvel::planner
