/*
 * Turns the planner's error codes into English source texts and, where a text has placeholders,
 * the arguments that fill them. A caller hands in a code or a filled-in Problem, a switch picks
 * the text, and small helpers format the numbers and mark how an argument is to be put in. Nothing
 * is translated here: a Message carries the translation context beside its source, while the
 * functions that return a bare pointer leave the context to their caller. The only data kept is
 * the constant table of field names, so the functions can be called in any order.
 */
#include "planner/words/messages.h"

#include "planner/words/translate_noop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// lupdate reads this file (planner/CMakeLists.txt) and finds every source
// text by the macro, so that the translation file keeps its German.
namespace skarvel::planner {
namespace {

// A name's position is its only link to its field: FieldName indexes this table with
// IndexOf(field). A field added in the middle of Field therefore needs its name at the same
// position here, or the names after it move to the wrong fields. The names are lower case because
// they also stand inside sentences, as in "needs the %1".
constexpr std::array<const char*, FieldCount> FieldNames = {
    QT_TRANSLATE_NOOP("Planner", "focal length"),
    QT_TRANSLATE_NOOP("Planner", "panel to lens"),
    QT_TRANSLATE_NOOP("Planner", "lens to screen"),
    QT_TRANSLATE_NOOP("Planner", "panel to screen"),
    QT_TRANSLATE_NOOP("Planner", "magnification"),
    QT_TRANSLATE_NOOP("Planner", "picture diagonal"),
    QT_TRANSLATE_NOOP("Planner", "picture width"),
    QT_TRANSLATE_NOOP("Planner", "picture height"),
    QT_TRANSLATE_NOOP("Planner", "throw ratio"),
    QT_TRANSLATE_NOOP("Planner", "panel to glass"),
    QT_TRANSLATE_NOOP("Planner", "glass to screen"),
    QT_TRANSLATE_NOOP("Planner", "panel diagonal"),
    QT_TRANSLATE_NOOP("Planner", "panel aspect ratio"),
    // Columns and rows: a problem with either is one with the resolution.
    QT_TRANSLATE_NOOP("Planner", "panel resolution"),
    QT_TRANSLATE_NOOP("Planner", "panel resolution"),
    QT_TRANSLATE_NOOP("Planner", "f-number"),
    QT_TRANSLATE_NOOP("Planner", "lens length"),
    QT_TRANSLATE_NOOP("Planner", "panel-side focal distance"),
    QT_TRANSLATE_NOOP("Planner", "screen-side focal distance"),
    QT_TRANSLATE_NOOP("Planner", "measuring lamp's distance"),
    QT_TRANSLATE_NOOP("Planner", "measuring lamp's picture distance"),
    QT_TRANSLATE_NOOP("Planner", "image circle"),
    // Across and up: a problem with either is one with the shift.
    QT_TRANSLATE_NOOP("Planner", "panel shift"),
    QT_TRANSLATE_NOOP("Planner", "panel shift"),
    QT_TRANSLATE_NOOP("Planner", "tilt"),
    QT_TRANSLATE_NOOP("Planner", "nearest screen distance"),
    QT_TRANSLATE_NOOP("Planner", "farthest screen distance"),
    QT_TRANSLATE_NOOP("Planner", "lamp lumens"),
    QT_TRANSLATE_NOOP("Planner", "transmission of the illumination optics"),
    QT_TRANSLATE_NOOP("Planner", "transmission of the panel"),
    QT_TRANSLATE_NOOP("Planner", "transmission of the lens"),
    QT_TRANSLATE_NOOP("Planner", "screen gain"),
    QT_TRANSLATE_NOOP("Planner", "target luminance"),
    QT_TRANSLATE_NOOP("Planner", "lamp size"),
    QT_TRANSLATE_NOOP("Planner", "lamp kind"),
    QT_TRANSLATE_NOOP("Planner", "lamp power"),
    QT_TRANSLATE_NOOP("Planner", "collimator Fresnel"),
    QT_TRANSLATE_NOOP("Planner", "field Fresnel"),
    QT_TRANSLATE_NOOP("Planner", "condenser Fresnel"),
    QT_TRANSLATE_NOOP("Planner", "gap between the Fresnels"),
    QT_TRANSLATE_NOOP("Planner", "Fresnel diagonal"),
    QT_TRANSLATE_NOOP("Planner", "lamp to Fresnel"),
    QT_TRANSLATE_NOOP("Planner", "lens pupil"),
    QT_TRANSLATE_NOOP("Planner", "mirrors"),
    QT_TRANSLATE_NOOP("Planner", "temperature rise"),
    QT_TRANSLATE_NOOP("Planner", "ambient light"),
    QT_TRANSLATE_NOOP("Planner", "panel contrast"),
    QT_TRANSLATE_NOOP("Planner", "choice of given values"),
};
// The array's size is fixed by FieldCount, so surplus names already fail to compile. With too few,
// the language fills the remaining elements with null pointers, and this search finds them at
// compile time. FieldName can thus hand out an entry without testing it for null.
static_assert(std::find(FieldNames.begin(), FieldNames.end(), nullptr) == FieldNames.end(),
              "FieldNames holds one name per field, in the order of Field");

// Formats a value together with the bound it is judged against, because a message such as "(%1,
// given: %2)" tells the reader nothing if both round to the same text. Callers that print only one
// of the two still pass a fitting bound. With a unit, both numbers are taken as centimetres.
PlainPair Numbers(double value, double bound, const std::optional<MessageUnit>& unit = std::nullopt)
{
    // Without a unit the number of decimals follows from the larger magnitude, at six digits: for
    // 0.5 against 120 it is 120 that decides. The absolute values matter for signed quantities
    // such as a tilt, where -50 against 45 must count as 50.
    if (!unit) {
        const double larger = std::max(std::abs(value), std::abs(bound));
        return DistinctPlainTexts(value, bound, DecimalsForDigits(larger, 6), 0);
    }
    // Dividing by the unit's size in centimetres converts to that unit: 35 cm in a unit of 0.1 cm
    // becomes 350. Value and bound are converted alike, so their comparison still holds in the
    // text, and the unit sets the decimals instead of the magnitude.
    return DistinctPlainTexts(value / unit->centimetres, bound / unit->centimetres, unit->decimals,
                              unit->decimals);
}

// Takes text that is already formatted, from Numbers or std::to_string, and only marks it as a
// number. The string is taken by value and moved on, so a temporary is not copied.
Message::Argument Number(std::string text)
{
    return {std::move(text), Message::Put::Number};
}

// Passes the field's English name marked as words, unlike a number or a verbatim symbol. The name
// is itself a source text of the "Planner" context, so it can be translated on its own before it
// goes into the sentence.
Message::Argument Name(Field field)
{
    return {FieldName(field), Message::Put::Words};
}

// The context given here must equal the one in the QT_TRANSLATE_NOOP around the source, since Qt
// finds a translation by context and source together. The macro has to stay around the literal at
// each call: it marks text for lupdate and cannot work on the pointer received here. The arguments
// stand in placeholder order, the first for %1.
Message Said(const char* source, std::vector<Message::Argument> arguments = {})
{
    return {"Planner", source, std::move(arguments)};
}

} // namespace

namespace {

// A lens's surfaces in a parts file, worded for one line of that file.
const char* PartsPrescriptionSource(PrescriptionError error)
{
    // The wording is coarser than in PrescriptionErrorSource: several errors share one text that
    // tells how a surface line is written, instead of naming what was wrong with it.
    // PartsFaultSource comes here only for PartsFault::BadPrescription.
    switch (error) {
    case PrescriptionError::None:
    case PrescriptionError::TooLarge:
    case PrescriptionError::NotText:
    case PrescriptionError::UnreadableNumber:
    case PrescriptionError::TooManyNumbers:
    case PrescriptionError::MissingNumbers:
    case PrescriptionError::NotFinite:
        return QT_TRANSLATE_NOOP("Planner", "write a surface as RADIUS THICKNESS INDEX in mm");
    case PrescriptionError::IndexNotPositive:
        return QT_TRANSLATE_NOOP("Planner", "a refractive index must be greater than zero");
    case PrescriptionError::ThicknessNegative:
        return QT_TRANSLATE_NOOP("Planner", "a thickness must not be negative");
    case PrescriptionError::LastIndexNotAir:
        return QT_TRANSLATE_NOOP("Planner", "the last surface must leave the light in air (index 1)");
    // Both ends of the count share a text that states the whole range, so a change to the
    // permitted number of surfaces must reach this text as well as the separate ones in
    // PrescriptionErrorSource.
    case PrescriptionError::TooFewSurfaces:
    case PrescriptionError::TooManySurfaces:
        return QT_TRANSLATE_NOOP("Planner", "a lens has 2 to 200 surfaces");
    // These errors concern the lens as a whole, not the writing of one surface, so the text speaks
    // of the surfaces together.
    case PrescriptionError::Afocal:
    case PrescriptionError::Diverging:
    case PrescriptionError::OutOfRange:
        return QT_TRANSLATE_NOOP("Planner", "the surfaces do not make a converging lens");
    }
    // Reached only by a value that has no case above. Leaving out a default label lets a compiler
    // with switch warnings point to a new enumerator without words.
    return "";
}

} // namespace

// Returns a string literal, never null, so the caller has nothing to free. The second argument is
// read only for BadPrescription and has no effect on the other faults. The result is a source text
// in the "Planner" context, still to be translated, and is empty when there is no fault.
const char* PartsFaultSource(PartsFault fault, PrescriptionError prescriptionError)
{
    switch (fault) {
    case PartsFault::None:
        return "";
    case PartsFault::TooLarge:
        return QT_TRANSLATE_NOOP("Planner", "the file is too large for a parts file");
    case PartsFault::NotText:
        return QT_TRANSLATE_NOOP("Planner", "a control character: this is not a parts file");
    case PartsFault::NotUnderstood:
        return QT_TRANSLATE_NOOP("Planner", "write [KIND] or KEY = VALUE");
    case PartsFault::UnknownKind:
        return QT_TRANSLATE_NOOP("Planner", "the kind of part must be panel, lens, lamp or fresnel");
    case PartsFault::OutsidePart:
        return QT_TRANSLATE_NOOP("Planner", "a value before the first [KIND]");
    case PartsFault::EmptyValue:
        return QT_TRANSLATE_NOOP("Planner", "a key without its value");
    case PartsFault::MissingName:
        return QT_TRANSLATE_NOOP("Planner", "the part has no name");
    case PartsFault::MissingSource:
        return QT_TRANSLATE_NOOP("Planner", "the part does not say where its numbers come from");
    case PartsFault::UnknownSource:
        return QT_TRANSLATE_NOOP(
            "Planner", "the source must be \"typical of this class\", \"assumed\" or \"maker's data sheet\"");
    case PartsFault::RepeatedKey:
        return QT_TRANSLATE_NOOP("Planner", "the key is given twice in the part");
    case PartsFault::RepeatedName:
        return QT_TRANSLATE_NOOP("Planner", "a second part of this kind and name");
    case PartsFault::BadValue:
        return QT_TRANSLATE_NOOP("Planner", "the value cannot be read as the option takes it");
    case PartsFault::SurfaceNotOfLens:
        return QT_TRANSLATE_NOOP("Planner", "only a lens has surfaces");
    // The fault alone does not say what is wrong with the surfaces, so the text comes from the
    // prescription's own error. That error must be set along with this fault: with None, the
    // reader would get the general hint on how to write a surface.
    case PartsFault::BadPrescription:
        return PartsPrescriptionSource(prescriptionError);
    }
    return "";
}

// Gives each error its own text, where PartsPrescriptionSource groups them. ProblemMessage puts
// these texts after a colon, as in "surface %1: %2", so they begin in lower case, have no full
// stop and must make sense there without naming the line.
const char* PrescriptionErrorSource(PrescriptionError error)
{
    switch (error) {
    // No error gives the empty text, not a null pointer, so the result can always be made into a
    // string.
    case PrescriptionError::None:
        return "";
    case PrescriptionError::TooLarge:
        return QT_TRANSLATE_NOOP("Planner", "too large for a prescription (at most 1 MiB)");
    case PrescriptionError::NotText:
        return QT_TRANSLATE_NOOP("Planner", "not a text: a prescription is one surface per line");
    case PrescriptionError::UnreadableNumber:
        return QT_TRANSLATE_NOOP("Planner", "a number cannot be read");
    case PrescriptionError::TooManyNumbers:
        return QT_TRANSLATE_NOOP("Planner", "more than radius, thickness and index");
    case PrescriptionError::MissingNumbers:
        return QT_TRANSLATE_NOOP("Planner", "the thickness or the index is missing");
    case PrescriptionError::IndexNotPositive:
        return QT_TRANSLATE_NOOP("Planner", "the refractive index must be greater than zero");
    case PrescriptionError::ThicknessNegative:
        return QT_TRANSLATE_NOOP("Planner", "the thickness must not be below zero");
    case PrescriptionError::LastIndexNotAir:
        return QT_TRANSLATE_NOOP("Planner", "after the last surface comes air: its index must be 1");
    case PrescriptionError::NotFinite:
        return QT_TRANSLATE_NOOP("Planner", "a number is not finite");
    case PrescriptionError::TooFewSurfaces:
        return QT_TRANSLATE_NOOP("Planner", "a lens has at least two surfaces");
    case PrescriptionError::TooManySurfaces:
        return QT_TRANSLATE_NOOP("Planner", "more than 200 surfaces");
    case PrescriptionError::Afocal:
        return QT_TRANSLATE_NOOP("Planner", "the lens has no focusing power (afocal)");
    case PrescriptionError::Diverging:
        return QT_TRANSLATE_NOOP("Planner", "this lens forms no real picture of the panel");
    case PrescriptionError::OutOfRange:
        return QT_TRANSLATE_NOOP("Planner", "the lens's figures are too large or too small to compute");
    }
    return "";
}

// The pointer is to a literal in FieldNames and stays valid for the whole run. It is the English
// source, which serves both as an argument by way of Name and as the key for a translation.
const char* FieldName(Field field)
{
    // There is no range check at this point: the field must be a real enumerator whose index lies
    // below FieldCount.
    return FieldNames[IndexOf(field)];
}

// Words one problem, using its reason for the text, its field or other to choose between variants,
// and its value, limit and item for the numbers. The unit is applied without a look at the field,
// so it belongs only to problems whose value and limit are lengths in centimetres. A throw ratio
// or an angle passed with a unit would be divided by the unit's size.
Message ProblemMessage(const Problem& problem, const std::optional<MessageUnit>& unit)
{
    // The two are formatted before the switch since many cases print them side by side. Cases
    // whose bound is not problem.limit, or whose value is a count or a fraction, make their own
    // text from the raw numbers instead.
    const auto [value, limit] = Numbers(problem.value, problem.limit, unit);
    // Without a unit this is the symbol of a default MessageUnit, so reading it needs no test. It
    // is marked verbatim, so that it is neither translated nor formatted as a number.
    const Message::Argument symbol = {unit.value_or(MessageUnit{}).symbol, Message::Put::Verbatim};
    switch (problem.reason) {
    case Reason::Unreadable:
        return Said(QT_TRANSLATE_NOOP("Planner", "cannot be read as a number"));
    case Reason::NotFinite:
        return Said(QT_TRANSLATE_NOOP("Planner", "must be a finite number"));
    // The bound is zero, whatever problem.limit holds, so the value is paired with 0.0. The unit
    // is passed on for lengths, though the text prints no symbol.
    case Reason::NotPositive:
        return Said(QT_TRANSLATE_NOOP("Planner", "must be greater than zero (given: %1)"),
                    {Number(Numbers(problem.value, 0.0, unit).value)});
    // The value is a fraction and the text speaks of percent, so 1.2 is given as 120 against a
    // bound of 100. No unit is passed, because a percentage must not be converted as a length.
    case Reason::AboveOne:
        return Said(QT_TRANSLATE_NOOP("Planner", "cannot be more than 100 % (given: %1 %)"),
                    {Number(Numbers(problem.value * 100.0, 100.0).value)});
    // The bound is the nearest whole number, so that the value is formatted against the number it
    // must not be mistaken for: 1920.5 is paired with 1921.
    case Reason::NotWholeNumber:
        return Said(QT_TRANSLATE_NOOP("Planner", "must be a whole number of pixels (given: %1)"),
                    {Number(Numbers(problem.value, std::round(problem.value)).value)});
    // Only PanelLens gets the panel's wording; any other field with this reason is told about the
    // screen. Both variants use the same placeholders, with the limit first and the given value
    // second, so one argument list serves both.
    case Reason::NotBeyondFocalLength:
        return Said(
            problem.field == Field::PanelLens
                ? QT_TRANSLATE_NOOP(
                      "Planner",
                      "gives no real picture: the panel must be farther from the lens than its focal "
                      "length (%1 %3, given: %2 %3)")
                : QT_TRANSLATE_NOOP(
                      "Planner",
                      "gives no real picture: the screen must be farther from the lens than its focal "
                      "length (%1 %3, given: %2 %3)"),
            {Number(limit), Number(value), symbol});
    // The limit is 4f, and the focal length is won back by dividing it by four: a limit of 40 cm
    // gives f = 10 cm. As f has no counterpart to be told apart from, it is passed as its own
    // bound.
    case Reason::ShorterThanFourFocalLengths:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "is too short: with f = %1 %4 the panel and the screen must be at least 4f = %2 %4 apart "
                "(given: %3 %4)"),
            {Number(Numbers(problem.limit / 4.0, problem.limit / 4.0, unit).value), Number(limit),
             Number(value), symbol});
    case Reason::NotShorterThanPanelScreen:
        return Said(
            QT_TRANSLATE_NOOP("Planner",
                              "must be shorter than the distance from panel to screen (%1 %3, given: %2 %3)"),
            {Number(limit), Number(value), symbol});
    case Reason::NearerThanRoomNear:
        return Said(QT_TRANSLATE_NOOP("Planner",
                                      "must be at least the nearest screen distance (%1 %3, given: %2 %3)"),
                    {Number(limit), Number(value), symbol});
    case Reason::SecondPictureSize:
        return Said(
            QT_TRANSLATE_NOOP("Planner",
                              "is the same quantity as the %1 (the picture size): give only one of them"),
            {Name(problem.other)});
    case Reason::SizeWithoutPanel:
        return Said(QT_TRANSLATE_NOOP("Planner", "needs the panel diagonal"));
    case Reason::ThrowRatioWithoutPanel:
        return Said(QT_TRANSLATE_NOOP(
            "Planner", "needs the panel diagonal: the throw ratio is panel to lens over the panel's width"));
    case Reason::ThrowRatioWithPanelLens:
        return Said(QT_TRANSLATE_NOOP(
            "Planner",
            "says the same as panel to lens, which is the throw ratio times the panel's width: give "
            "only one of them"));
    case Reason::ThrowRatioNotBeyondFocalLength:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "gives no real picture: with this panel and focal length the throw ratio must be greater "
                "than %1 (given: %2)"),
            {Number(limit), Number(value)});
    case Reason::ThrowRatioNotShorterThanPanelScreen:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "puts the lens at or beyond the screen: with this panel and panel to screen distance the "
                "throw ratio must be less than %1 (given: %2)"),
            {Number(limit), Number(value)});
    case Reason::LensDataWithoutFocalLength:
        return Said(QT_TRANSLATE_NOOP(
            "Planner",
            "needs the focal length: a lens's length and focal distances describe it only beside its "
            "focal length"));
    case Reason::ShorterThanLensAllows:
        return Said(QT_TRANSLATE_NOOP(
                        "Planner",
                        "is too short for this lens: the panel and the screen must be at least %1 %3 apart "
                        "(given: %2 %3)"),
                    {Number(limit), Number(value), symbol});
    // PanelGlass selects the panel-side wording and any other field the screen-side one; limit and
    // value keep the same places in both.
    case Reason::NotBeyondFocalPoint:
        return Said(
            problem.field == Field::PanelGlass
                ? QT_TRANSLATE_NOOP(
                      "Planner",
                      "gives no real picture: the panel must be farther from the panel-side glass than "
                      "the lens's focal point (%1 %3, given: %2 %3)")
                : QT_TRANSLATE_NOOP(
                      "Planner",
                      "gives no real picture: the screen must be farther from the screen-side glass than "
                      "the lens's focal point (%1 %3, given: %2 %3)"),
            {Number(limit), Number(value), symbol});
    case Reason::SameDistanceTwice:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "says the same as %1 for a lens without length and focal distances: give only one of them"),
            {Name(problem.other)});
    // The side is chosen by problem.other, not by problem.field as in the cases above: PanelLens
    // there means the panel ended up inside the lens, anything else the screen. The limit is not
    // printed.
    case Reason::InsideLens:
        return Said(
            problem.other == Field::PanelLens
                ? QT_TRANSLATE_NOOP(
                      "Planner",
                      "puts the panel inside the lens: it must stand before the panel-side glass (at: %1 %2)")
                : QT_TRANSLATE_NOOP(
                      "Planner",
                      "puts the screen inside the lens: it must stand beyond the screen-side glass (at: %1 "
                      "%2)"),
            {Number(value), symbol});
    // problem.other tells where the second focal length comes from: LensLampDistance means a
    // measured lens, anything else a prescription. A limit above zero is the focal length the lens
    // gives. Otherwise there is no figure to show and the shorter texts are used; the negated
    // comparison sends a NaN there too.
    case Reason::FocalLengthFromLens:
        if (!(problem.limit > 0.0))
            return Said(
                problem.other == Field::LensLampDistance
                    ? QT_TRANSLATE_NOOP(
                          "Planner",
                          "is given twice: the measured lens gives its own focal length; leave this one out")
                    : QT_TRANSLATE_NOOP(
                          "Planner",
                          "is given twice: the lens's prescription gives its own focal length; leave this "
                          "one out"));
        return Said(
            problem.other == Field::LensLampDistance
                ? QT_TRANSLATE_NOOP(
                      "Planner",
                      "is given twice: the measured lens gives its own focal length (%1 %3, given: %2 %3); "
                      "leave this one out")
                : QT_TRANSLATE_NOOP(
                      "Planner",
                      "is given twice: the lens's prescription gives its own focal length (%1 %3, given: "
                      "%2 %3); leave this one out"),
            {Number(limit), Number(value), symbol});
    // One reason covers both ways of missing the single value needed beside the lens. The field
    // Givens means that none was given, and the text lists the choices. Any other field is the
    // surplus value, and problem.other names the one already taken.
    case Reason::NotOneBesideLens:
        if (problem.field == Field::Givens)
            return Said(QT_TRANSLATE_NOOP(
                "Planner",
                "the lens gives the focal length: give one of panel to lens, lens to screen, panel to "
                "screen, picture size, throw ratio, panel to glass and glass to screen beside it"));
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "is one value too many: the lens gives the focal length, and the %1 given completes the "
                "plan; give only one of them"),
            {Name(problem.other)});
    case Reason::MeasurementNeedsFocus:
        return Said(QT_TRANSLATE_NOOP(
            "Planner", "is needed to measure the lens: measure both focal distances with the sun beside the "
                       "lamp's sharp picture"));
    // LensLampDistance selects the sentence about the lamp on the screen side, any other field the
    // one about its picture on the panel side. The limit is the focal distance on that same side.
    case Reason::NotBeyondMeasuredFocus:
        return Said(
            problem.field == Field::LensLampDistance
                ? QT_TRANSLATE_NOOP(
                      "Planner",
                      "cannot be right: the lamp must stand farther from the screen-side glass than its "
                      "focal distance (%1 %3, given: %2 %3)")
                : QT_TRANSLATE_NOOP(
                      "Planner",
                      "cannot be right: the lamp's sharp picture lies farther from the panel-side glass "
                      "than its focal distance (%1 %3, given: %2 %3)"),
            {Number(limit), Number(value), symbol});
    case Reason::GivenByPrescription:
        return Said(QT_TRANSLATE_NOOP("Planner", "is given by the lens's prescription: leave it out"));
    // Here the value is a surface's number, and zero or less means that the error belongs to no
    // single surface. A value of 3 with ThicknessNegative gives "surface 3: the thickness must not
    // be below zero". The inner text is marked as words because it is a source text with a
    // translation of its own.
    case Reason::PrescriptionUnusable:
        return problem.value > 0.0
                   ? Said(QT_TRANSLATE_NOOP("Planner",
                                            "the lens's prescription cannot be used: surface %1: %2"),
                          {Number(std::to_string(static_cast<int>(problem.value))),
                           {PrescriptionErrorSource(problem.prescriptionError), Message::Put::Words}})
                   : Said(QT_TRANSLATE_NOOP("Planner", "the lens's prescription cannot be used: %1"),
                          {{PrescriptionErrorSource(problem.prescriptionError), Message::Put::Words}});
    // The value is a count of the givens. The cast to int comes first because std::to_string would
    // write a floating-point number with decimals.
    case Reason::NotTwoGiven:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "give exactly two of focal length, panel to lens, lens to screen, panel to screen, picture "
                "size, throw ratio, panel to glass and glass to screen (given: %1)"),
            {Number(std::to_string(static_cast<int>(problem.value)))});
    case Reason::OutOfRange:
        return Said(QT_TRANSLATE_NOOP("Planner", "the results are too large or too small to compute"));
    case Reason::Negative:
        return Said(QT_TRANSLATE_NOOP("Planner", "cannot be less than zero (given: %1)"),
                    {Number(Numbers(problem.value, 0.0, unit).value)});
    // problem.item is printed as it stands, with nothing added, so whoever fills in the Problem
    // must already use the mirror number the reader is to see. This holds for the other mirror
    // messages too.
    case Reason::ReflectanceOutOfRange:
        return Said(QT_TRANSLATE_NOOP("Planner",
                                      "mirror %1: the reflectance must be above 0 and at most 1 (given: %2)"),
                    {Number(std::to_string(problem.item)), Number(value)});
    // Limit and value are counts here, so both are cast to whole numbers and the formatted pair
    // from the top is left unused.
    case Reason::TooManyMirrors:
        return Said(QT_TRANSLATE_NOOP("Planner", "at most %1 mirrors (given: %2)"),
                    {Number(std::to_string(static_cast<int>(problem.limit))),
                     Number(std::to_string(static_cast<int>(problem.value)))});
    case Reason::PupilNotBeyondPanel:
        return Said(
            QT_TRANSLATE_NOOP("Planner", "puts the pupil at or behind the panel (%1 %2 from the panel)"),
            {Number(value), symbol});
    // The limit takes %2 and the given distance %3, with the symbol last as %4 because the text
    // uses it twice.
    case Reason::MirrorOutsideThrow:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "mirror %1 must stand between the lens and the screen, less than %2 %4 from the glass "
                "(given: %3 %4)"),
            {Number(std::to_string(problem.item)), Number(limit), Number(value), symbol});
    case Reason::MirrorAngleOutOfRange:
        return Said(
            QT_TRANSLATE_NOOP("Planner",
                              "mirror %1: the angle of incidence must be between 0° and 90° (given: %2°)"),
            {Number(std::to_string(problem.item)), Number(value)});
    case Reason::EdgeMissesMirror:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "mirror %1 is turned so far that the edge of the beam misses it (angle of incidence %2°)"),
            {Number(std::to_string(problem.item)), Number(value)});
    // The tilt is printed with its sign, while the limit stands for both directions, hence "either
    // way". Degrees are written in the text itself, so no symbol is passed.
    case Reason::TiltTooSteep:
        return Said(QT_TRANSLATE_NOOP("Planner",
                                      "is too steep: the tilt must stay below %1° either way (given: %2°)"),
                    {Number(limit), Number(value)});
    case Reason::TiltEdgeMissesScreen:
        return Said(QT_TRANSLATE_NOOP("Planner",
                                      "is so steep that an edge of the picture misses the screen: at "
                                      "this picture the tilt must stay below %1° (given: %2°)"),
                    {Number(limit), Number(value)});
    case Reason::WithoutOther:
        return Said(QT_TRANSLATE_NOOP("Planner", "needs the %1"), {Name(problem.other)});
    case Reason::BesideOther:
        return Said(QT_TRANSLATE_NOOP("Planner", "cannot be given beside the %1: give one or the other"),
                    {Name(problem.other)});
    // Only the limit is printed, since by the nature of this problem the distance could not be
    // shown as different from it. problem.other names the distance concerned.
    case Reason::BelowPrecision:
        return Said(
            QT_TRANSLATE_NOOP(
                "Planner",
                "the %1 distance would lie closer to the focal length (%2 %3) than the numbers can tell "
                "apart"),
            {Name(problem.other), Number(limit), symbol});
    }
    // Each case above returns, so this empty message is left for a reason that has no case. A new
    // Reason needs its text in the switch, or its reader sees nothing.
    return {};
}

// Words the errors of reading one typed value. None of the texts has a placeholder, so the
// messages carry no arguments; the caller has to say which input is meant.
Message TextErrorMessage(TextError error)
{
    switch (error) {
    // No error gives a default-made Message with no source text, so a caller can tell success from
    // a failure to be shown.
    case TextError::None:
        return {};
    case TextError::Empty:
        return Said(QT_TRANSLATE_NOOP("Planner", "the value is empty"));
    case TextError::NotANumber:
        return Said(QT_TRANSLATE_NOOP("Planner", "not a number"));
    case TextError::UnknownUnit:
        return Said(QT_TRANSLATE_NOOP("Planner", "unknown unit (use mm, cm, m, in, \" or Zoll)"));
    case TextError::OutOfRange:
        return Said(QT_TRANSLATE_NOOP("Planner", "the number is too large"));
    case TextError::TooSmall:
        return Said(QT_TRANSLATE_NOOP("Planner", "the number is too small to be told from zero"));
    }
    return {};
}

// Words a failed opening of a plan file. The file's name is not known here, so the finished text
// still holds a %1 where the caller puts it. The context is "PlannerWindow", not the "Planner"
// that Said uses, which is why the function has a helper of its own.
Message DocumentErrorMessage(const DocumentRead& read)
{
    const auto said = [](const char* source, std::vector<Message::Argument> arguments = {}) {
        // The first argument replaces %1 by the literal text "%1", so the placeholder for the
        // file's name outlives the filling of the others. Arguments given by a case therefore
        // start at %2. Without this line the plan format's number would land where the name
        // belongs.
        arguments.insert(arguments.begin(), {"%1", Message::Put::Verbatim});
        return Message{"PlannerWindow", source, std::move(arguments)};
    };
    switch (read.error) {
    case DocumentError::TooLarge:
        return said(QT_TRANSLATE_NOOP("PlannerWindow",
                                      "“%1” is larger than 1 MB and cannot be a plan; it was not opened."));
    case DocumentError::Empty:
        return said(QT_TRANSLATE_NOOP("PlannerWindow", "“%1” is empty; it was not opened."));
    case DocumentError::NotText:
        return said(QT_TRANSLATE_NOOP("PlannerWindow",
                                      "“%1” is not a plan: it is not UTF-8 text. It was not opened."));
    case DocumentError::Truncated:
        return said(QT_TRANSLATE_NOOP(
            "PlannerWindow",
            "“%1” is incomplete: the file ends in the middle of the plan. It was not opened."));
    // After the insertion the list is "%1", the file's format, the format read here. A file of
    // format 3 thus reads "(plan format 3)" at %2, and PlanFormatVersion follows at %3.
    case DocumentError::NewerVersion:
        return said(
            QT_TRANSLATE_NOOP(
                "PlannerWindow",
                "“%1” was saved by a newer version of Skarvel Planer (plan format %2). This version reads "
                "plan format %3 only; the file was not opened."),
            {Number(std::to_string(read.version)), Number(std::to_string(PlanFormatVersion))});
    // The file's own format number could not be read, so read.version is not shown and
    // PlanFormatVersion moves up to %2.
    case DocumentError::UnreadableVersion:
        return said(
            QT_TRANSLATE_NOOP(
                "PlannerWindow",
                "“%1” gives a plan format too large to be read (this version reads plan format %2 only); it "
                "was not opened."),
            {Number(std::to_string(PlanFormatVersion))});
    // None shares the text for a damaged file, so this function must be called only after a read
    // that failed: a successful one would be reported as damaged. A value without a case ends at
    // the same text, which means the message is never empty.
    case DocumentError::Damaged:
    case DocumentError::None:
        break;
    }
    return said(QT_TRANSLATE_NOOP("PlannerWindow", "“%1” is damaged or not a plan; it was not opened."));
}

} // namespace skarvel::planner
