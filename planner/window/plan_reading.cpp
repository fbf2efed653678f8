/*
 * Turns the form's texts into a plan's input, and into a document to store and back. ReadPlan
 * passes the texts to one Reader, which converts numbers to the model's units (centimetres,
 * fractions for percentages) and gathers a message for each text it cannot use. DocumentOf and
 * StateOf are the two directions of storing, and keep a length as it was typed beside its value in
 * centimetres. A length without a unit of its own counts in its field's entry of textUnits, which
 * may differ from the unit now shown; ShownText converts between the two for display and leaves
 * the state alone.
 */
#include "planner/window/plan_reading.h"

#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/window/lens_rows.h"
#include "planner/window/number_format.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace skarvel::planner {
namespace {

UnitChoice ChoiceOf(TypedUnit unit)
{
    switch (unit) {
    case TypedUnit::Millimetre:
        return UnitChoice::Millimetre;
    case TypedUnit::Centimetre:
        return UnitChoice::Centimetre;
    case TypedUnit::Metre:
        return UnitChoice::Metre;
    case TypedUnit::Inch:
        return UnitChoice::Inch;
    }
    // Reached just by a value outside the enumeration. With no default case, a compiler can warn
    // when a unit is added but not handled.
    return UnitChoice::Centimetre;
}

// A length's number and the unit it is in: the one typed after it, else the
// field's text unit.
struct LengthIn {
    double number = 0.0;
    UnitChoice unit = UnitChoice::Centimetre;
    bool withUnit = false;
};

// A unit typed after the number wins over the field's text unit, and withUnit records which of
// them applied. With centimetres as the text unit, 12 with inches typed after it gives 12, Inch,
// true; a bare 12 gives 12, Centimetre, false.
Read<LengthIn> ReadLengthIn(const FormState& state, Field input)
{
    const Read<TypedLength> read = ReadTypedLength(state[input]);
    if (!read.value)
        return {std::nullopt, read.error};
    if (read.value->unit)
        return {LengthIn{read.value->number, ChoiceOf(*read.value->unit), true}};
    return {LengthIn{read.value->number, state.textUnits[IndexOf(input)], false}};
}

// The field's kind alone decides this; the two units passed on affect which unit comes back, not
// whether one does.
bool IsLength(const FormState& state, Field input)
{
    return ShownLengthUnit(input, state.unit, state.panelDiagonalUnit).has_value();
}

// The number of a field's text; a length may have its unit after it.
Read<double> ReadNumberIn(const FormState& state, Field input)
{
    if (!IsLength(state, input))
        return ReadTyped(state[input]);
    const Read<LengthIn> read = ReadLengthIn(state, input);
    if (!read.value)
        return {std::nullopt, read.error};
    return {read.value->number};
}

// What turns the number of a field's readable text into the model's units.
double FactorIn(const FormState& state, Field input)
{
    if (!IsLength(state, input))
        return FactorOf(input, state.unit, state.panelDiagonalUnit);
    // Takes the value without a check, so the text must already have been read successfully;
    // Number makes sure of that before it calls.
    return RowOf(ReadLengthIn(state, input).value->unit).centimetres;
}

// Read from the form, in the model's units: a number, nothing, or a message.
struct ReadValue {
    // Missing both for an empty field and for a text that cannot be used. The flag tells them
    // apart: when it is false and there is no value, the message has already been recorded.
    std::optional<double> value;
    bool empty = true;
};

// Reads fields one at a time and goes on after a fault, so one pass finds the faults of many
// fields. Messages stand in the order of the calls. It holds the state by reference, so the state
// must outlive it.
class Reader {
  public:
    explicit Reader(const FormState& state) : state_(state) {}

    ReadValue Number(Field input)
    {
        const QString& text = state_[input];
        // Blanks alone count as empty and raise no message here; whether an empty field is a fault
        // is for the calling method to decide.
        if (text.trimmed().isEmpty())
            return {};
        const Read<double> read = ReadNumberIn(state_, input);
        // After a failed read the factor must not be asked for, since FactorIn relies on a
        // readable text; 0.0 times 1.0 fills in and the read's own error is reported. A product
        // can also round to zero: 1e-323 times 0.01 does, and is reported as too small rather than
        // taken as a zero.
        const double value = read.value.value_or(0.0) * (read.value ? FactorIn(state_, input) : 1.0);
        // In the model's units the value may leave the range of a double.
        const TextError error = !read.value                          ? read.error
                                : !std::isfinite(value)              ? TextError::OutOfRange
                                : value == 0.0 && *read.value != 0.0 ? TextError::TooSmall
                                                                     : TextError::None;
        if (error != TextError::None) {
            Fail(input, TextErrorText(error));
            return {std::nullopt, false};
        }
        return {value, false};
    }

    // Adds a message for an empty field alone, because Number has already reported an unusable
    // text. Either way nothing is returned.
    std::optional<double> Required(Field input)
    {
        const ReadValue read = Number(input);
        if (read.empty)
            FailEmpty(input);
        return read.value;
    }

    // An empty field and an unusable one both give nothing here; the difference shows in the
    // gathered problems.
    std::optional<double> Optional(Field input) { return Number(input).value; }

    // Two fields that are given together or not at all.
    std::optional<std::pair<double, double>> Both(Field first, Field second)
    {
        // Both fields are read before any return, so that two unusable texts get a message each.
        const ReadValue one = Number(first);
        const ReadValue two = Number(second);
        if (one.empty && two.empty)
            return std::nullopt;
        // The message goes to the empty field of the two, as that is the one still to be filled
        // in.
        if (one.empty || two.empty) {
            FailEmpty(one.empty ? first : second);
            return std::nullopt;
        }
        if (!one.value || !two.value)
            return std::nullopt;
        return std::pair{*one.value, *two.value};
    }

    std::optional<Aspect> AspectOf(Field input)
    {
        const Read<Aspect> read = ReadAspect(state_[input].trimmed().toStdString());
        if (!read.value)
            Fail(input, TextErrorText(read.error));
        return read.value;
    }

    void Fail(Field input, const QString& text) { problems_.push_back({input, text}); }
    // The trailing true sets the message of an empty field apart from those that Fail adds.
    void FailEmpty(Field input) { problems_.push_back({input, TextErrorText(TextError::Empty), true}); }
    // Moves the list out, so it belongs after the last read.
    std::vector<FieldMessage> TakeProblems() { return std::move(problems_); }

  private:
    const FormState& state_;
    std::vector<FieldMessage> problems_;
};

// The unit a field's lengths are written in; none for a field that is no length.
std::optional<LengthUnit> LengthUnitOfField(Field field, UnitChoice unit, UnitChoice panelDiagonalUnit)
{
    // Givens is answered first, so ShownLengthUnit is not asked about it.
    const std::optional<UnitChoice> shown =
        field == Field::Givens ? std::nullopt : ShownLengthUnit(field, unit, panelDiagonalUnit);
    return shown ? std::optional(LengthUnitOf(*shown)) : std::nullopt;
}

// The number a field shows for a stored value: one that the field's factor
// turns back into exactly the stored value when there is one near the
// quotient (the quotient itself may be off by a unit in the last place).
double ShownValue(double stored, double factor)
{
    // The first step tests the quotient itself, the next three its neighbours up to three doubles
    // away on either side. When none multiplies back exactly, the plain quotient is used and may
    // differ from the stored value in the last digits.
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

// Panel lengths follow a unit of their own, so changing the unit of the other lengths leaves them
// as they are.
std::optional<UnitChoice> ShownLengthUnit(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit)
{
    switch (UnitOf(input)) {
    case UnitKind::PanelLength:
        return panelDiagonalUnit;
    case UnitKind::Length:
        return unit;
    case UnitKind::Aspect:
    case UnitKind::Pixels:
    case UnitKind::Plain:
    case UnitKind::Percent:
    case UnitKind::Lumens:
    case UnitKind::CandelaPerSquareMetre:
        return std::nullopt;
    }
    return std::nullopt;
}

// Returns the text untouched when it is no length, is already in the shown unit, cannot be read or
// carries its own unit. Since the state keeps the typed text, switching the unit away and back
// shows it again without rounding.
QString ShownText(const FormState& state, Field input, const QLocale& locale)
{
    const QString& text = state[input];
    const std::optional<UnitChoice> shown = ShownLengthUnit(input, state.unit, state.panelDiagonalUnit);
    if (!shown || state.textUnits[IndexOf(input)] == *shown)
        return text;
    const Read<LengthIn> read = ReadLengthIn(state, input);
    if (!read.value || read.value->withUnit)
        return text;
    // Goes through centimetres: 100 centimetres shown in inches is 100 * 1 / 2.54, about 39.3701.
    const double value = read.value->number * RowOf(read.value->unit).centimetres / RowOf(*shown).centimetres;
    const int decimals = RowOf(*shown).decimals;
    // A computed figure keeps the look of one; a given one reads as typed,
    // without zeros at the end.
    if (IsGeometric(input) && !state.givens.IsGiven(input))
        return WriteFixed(locale, value, decimals);
    // Rounds to the unit's decimals: with two, 39.3701 becomes 3937 / 100 = 39.37. For a huge
    // value the multiplication can overflow to infinity, and then the unrounded value is written.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return WriteGiven(locale, std::isfinite(rounded) ? rounded : value);
}

// Also false for a length whose text cannot be read.
bool HasOwnUnit(const FormState& state, Field input)
{
    if (!IsLength(state, input))
        return false;
    const Read<LengthIn> read = ReadLengthIn(state, input);
    return read.value && read.value->withUnit;
}

// Multiplying a field's number by this gives the model's value, and dividing goes back: 45 in a
// percent field is stored as 0.45.
double FactorOf(Field input, UnitChoice unit, UnitChoice panelDiagonalUnit)
{
    if (const auto shown = ShownLengthUnit(input, unit, panelDiagonalUnit))
        return RowOf(*shown).centimetres;
    return UnitOf(input) == UnitKind::Percent ? 0.01 : 1.0;
}

namespace {

// The light engine's fields; the lamp's kind and the mirrors are words and
// lists rather than numbers.
void ReadLightEngine(Reader& reader, const FormState& state, LightEngineInput& light)
{
    light.lampSize = reader.Optional(Field::LampSize);
    // An empty kind leaves the one that the input starts with, and so does an unknown word, which
    // gets a message as well.
    if (!state[Field::LampKind].trimmed().isEmpty()) {
        const Read<LampKind> kind = ReadLampKind(state[Field::LampKind].toStdString());
        if (kind.value)
            light.lampKind = *kind.value;
        else
            reader.Fail(Field::LampKind, QCoreApplication::translate("Planner", "use arc or led"));
    }
    light.lampWatts = reader.Optional(Field::LampWatts);
    light.collimatorFresnel = reader.Optional(Field::CollimatorFresnel);
    light.fieldFresnel = reader.Optional(Field::FieldFresnel);
    light.condenserFresnel = reader.Optional(Field::CondenserFresnel);
    light.fresnelGap = reader.Optional(Field::FresnelGap);
    light.fresnelDiagonal = reader.Optional(Field::FresnelDiagonal);
    light.lampFresnel = reader.Optional(Field::LampFresnel);
    light.lensPupil = reader.Optional(Field::LensPupil);
    // The mirrors' text is read even when blank, unlike the lamp's kind. A readable list replaces
    // the input's mirrors as a whole; otherwise they stay as they were.
    const Read<std::vector<Mirror>> mirrors = ReadMirrors(state[Field::Mirrors].toStdString());
    if (mirrors.value)
        light.mirrors = *mirrors.value;
    else
        reader.Fail(Field::Mirrors, TextErrorText(mirrors.error));
    light.temperatureRise = reader.Optional(Field::TemperatureRise);
    light.ambientLux = reader.Optional(Field::AmbientLux);
    light.panelContrast = reader.Optional(Field::PanelContrast);
}

} // namespace

// Does not stop at a fault: with problems present the input is still returned, filled as far as
// the texts allowed, so the problems must be looked at before the input is relied on.
PlanReading ReadPlan(const FormState& state)
{
    Reader reader(state);
    PlanReading reading;
    PlanInput& input = reading.input;
    input.panelDiagonal = reader.Optional(Field::PanelDiagonal);
    if (const std::optional<Aspect> aspect = reader.AspectOf(Field::PanelAspect))
        input.aspect = *aspect;
    if (const auto resolution = reader.Both(Field::PanelColumns, Field::PanelRows))
        input.resolution = Resolution{resolution->first, resolution->second};
    const LensDescription description = state.lensDescription;
    if (description == LensDescription::Prescription) {
        // A plan that holds none yet asks for one at the choice.
        if (state.prescription)
            input.prescription = state.prescription;
        else
            reader.FailEmpty(Field::FocalLength);
    }
    input.fNumber = reader.Optional(Field::FNumber);
    // Fields that the chosen description leaves out are not read, so texts remaining in them
    // neither reach the plan nor raise messages.
    const auto described = [&](Field field) {
        return Describes(description, field) ? reader.Optional(field) : std::nullopt;
    };
    input.lensData = {described(Field::LensLength), described(Field::LensPanelFocus),
                      described(Field::LensScreenFocus)};
    if (description == LensDescription::Measured) {
        // Both says nothing when the two fields are empty, though a measured lens needs them, so
        // that case gets its messages below. In the other failing cases Both has already reported,
        // and the test for two empty texts avoids a second message.
        if (const auto sighting = reader.Both(Field::LensLampDistance, Field::LensLampPicture))
            input.lampSighting = LampSighting{sighting->first, sighting->second};
        else if (state[Field::LensLampDistance].trimmed().isEmpty() &&
                 state[Field::LensLampPicture].trimmed().isEmpty()) {
            reader.FailEmpty(Field::LensLampDistance);
            reader.FailEmpty(Field::LensLampPicture);
        }
    }
    // A measured or prescribed lens gives the focal length: given, its field
    // stands for the lens's own, which the plan computes and shows.
    const bool lensGivesFocalLength = RowOf(description).givesFocalLength;
    // Just the given geometric fields are required and passed on; the text of a computed one is a
    // result, not an input.
    for (const InputRow& row : InputRows) {
        if (IsGeometric(row.field) && state.givens.IsGiven(row.field) &&
            !(lensGivesFocalLength && row.field == Field::FocalLength)) {
            if (const std::optional<double> value = reader.Required(row.field))
                input.Give(row.field, *value);
        }
    }
    input.imageCircle = reader.Optional(Field::LensImageCircle);
    // A shift typed one way only is no shift the other way.
    const std::optional<double> shiftX = reader.Optional(Field::PanelShiftX);
    const std::optional<double> shiftY = reader.Optional(Field::PanelShiftY);
    // With both empty the shift stays unset rather than becoming zero. A 3 across and nothing the
    // other way gives a shift of 3 and 0.
    if (shiftX || shiftY)
        input.panelShift = PanelShift{shiftX.value_or(0.0), shiftY.value_or(0.0)};
    input.tiltDegrees = reader.Optional(Field::Tilt);
    if (const auto room = reader.Both(Field::RoomNear, Field::RoomFar))
        input.room = Room{room->first, room->second};
    input.lampLumens = reader.Optional(Field::LampLumens);
    // The defaults complete the input but do not excuse an empty field: Required has added its
    // message by then.
    input.lightPath.optics = reader.Required(Field::OpticsTransmission).value_or(DefaultOpticsTransmission);
    input.lightPath.panel = reader.Required(Field::PanelTransmission).value_or(DefaultPanelTransmission);
    input.lightPath.lens = reader.Required(Field::LensTransmission).value_or(DefaultLensTransmission);
    input.lightPath.screenGain = reader.Required(Field::ScreenGain).value_or(DefaultScreenGain);
    input.targetLuminance = reader.Optional(Field::TargetLuminance);
    ReadLightEngine(reader, state, input.lightEngine);
    // Must follow the last read, or the messages of later reads would be lost.
    reading.problems = reader.TakeProblems();
    return reading;
}

std::vector<FieldMessage> DescribeProblems(std::span<const Problem> problems, UnitChoice unit,
                                           UnitChoice panelDiagonalUnit, const QLocale& locale)
{
    std::vector<FieldMessage> messages;
    messages.reserve(problems.size());
    for (const Problem& problem : problems) {
        // A problem with the givens as a whole belongs to no single field, so its message carries
        // none.
        messages.push_back(
            {problem.field == Field::Givens ? std::nullopt : std::optional(problem.field),
             ProblemText(problem, locale, LengthUnitOfField(problem.field, unit, panelDiagonalUnit))});
    }
    return messages;
}

QString ComputedText(Field input, double value, UnitChoice unit, const QLocale& locale)
{
    // Lengths of the general kind are converted to the unit; any other value is written as it
    // stands, with two decimals.
    if (UnitOf(input) == UnitKind::Length)
        return LengthNumber(locale, value, LengthUnitOf(unit));
    return WriteFixed(locale, value, 2);
}

QString InputName(Field input)
{
    // The ampersand marks a label's shortcut key in Qt. It is removed after translating, because a
    // translation may place it elsewhere.
    return QCoreApplication::translate("PlannerForm", RowOf(input).label).remove(QLatin1Char('&'));
}

FormState InitialState()
{
    FormState state;
    for (const InputRow& row : InputRows)
        state[row.field] = QString::fromLatin1(row.initialText);
    return state;
}

PlanDocument DocumentOf(const FormState& state, int solution, double workshopStep)
{
    PlanDocument document;
    document.givens = state.givens;
    document.unit = state.unit;
    document.panelDiagonalUnit = state.panelDiagonalUnit;
    document.solution = solution;
    document.prescription = state.prescription;
    document.workshopStep = workshopStep;
    document.lensDescription = state.lensDescription;
    for (const InputRow& row : InputRows) {
        const QString& text = state[row.field];
        // Computed figures are left out because they follow from the givens, and blank fields
        // because they hold nothing to keep.
        if ((IsGeometric(row.field) && !state.givens.IsGiven(row.field)) || text.trimmed().isEmpty())
            continue;
        if (IsLength(state, row.field)) {
            const Read<LengthIn> length = ReadLengthIn(state, row.field);
            // A length beyond a double's range in centimetres is kept as its text.
            const double centimetres =
                length.value ? length.value->number * RowOf(length.value->unit).centimetres : 0.0;
            // Both forms are kept: 10 typed with inches is stored as 25.4 centimetres and as 10,
            // Inch, true, from which StateOf rebuilds the text without converting back.
            if (length.value && std::isfinite(centimetres)) {
                document[row.field] = centimetres;
                document.typed[IndexOf(row.field)] =
                    TypedNumber{length.value->number, length.value->unit, length.value->withUnit};
            } else {
                document[row.field] = text.toStdString();
            }
            continue;
        }
        const Read<double> read = ReadTyped(text);
        // An aspect ratio stays text even when it reads as a plain number. Unreadable texts are
        // stored as typed too, so an unfinished entry survives.
        if (UnitOf(row.field) != UnitKind::Aspect && read.value)
            document[row.field] = *read.value * FactorOf(row.field, state.unit, state.panelDiagonalUnit);
        else
            document[row.field] = text.toStdString();
    }
    return document;
}

// Works on its own copy, so the document passed in by the caller keeps its lens data.
PlanDocument WithoutUnusedLens(PlanDocument document)
{
    const LensDescription description = DescriptionOf(document);
    for (const InputRow& row : InputRows) {
        if (!Describes(description, row.field)) {
            // The value and the typed form must be cleared together: StateOf prefers the typed
            // form and would bring the length back from it.
            document[row.field] = std::monostate{};
            document.typed[IndexOf(row.field)].reset();
        }
    }
    if (description != LensDescription::Prescription)
        document.prescription.reset();
    return document;
}

FormState StateOf(const PlanDocument& document, const QLocale& locale)
{
    FormState state;
    state.givens = document.givens;
    state.unit = document.unit;
    state.panelDiagonalUnit = document.panelDiagonalUnit;
    state.prescription = document.prescription;
    state.lensDescription = DescriptionOf(document);
    for (const InputRow& row : InputRows) {
        const std::optional<UnitChoice> shown =
            ShownLengthUnit(row.field, document.unit, document.panelDiagonalUnit);
        // Set first as the unit for a bare number; a length typed in another unit without naming
        // it replaces this below.
        if (shown)
            state.textUnits[IndexOf(row.field)] = *shown;
        const std::optional<TypedNumber>& typed = document.typed[IndexOf(row.field)];
        // The typed form goes before the stored value. With a unit, 10 is written followed by the
        // unit's symbol; without one, the text is just 10 and textUnits records its unit, so
        // ShownText can still convert it.
        if (shown && typed) {
            state[row.field] = WriteGiven(locale, typed->number);
            if (typed->withUnit)
                state[row.field] += QLatin1Char(' ') + UnitSymbol(typed->unit);
            else
                state.textUnits[IndexOf(row.field)] = typed->unit;
            continue;
        }
        const FieldValue& value = document[row.field];
        // A stored number is divided back into the field's unit, so 0.45 in a percent field reads
        // 45. A value that is neither number nor text leaves the field's text as the new state has
        // it.
        if (const double* number = std::get_if<double>(&value))
            state[row.field] = WriteGiven(
                locale, ShownValue(*number, FactorOf(row.field, document.unit, document.panelDiagonalUnit)));
        else if (const std::string* text = std::get_if<std::string>(&value))
            state[row.field] = QString::fromStdString(*text);
    }
    return state;
}

} // namespace skarvel::planner
