#include "planner/texts/problem_text.h"

#include "planner/texts/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace skarvel::planner {
namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

// A value and the bound it is measured against, in the length unit's
// decimals or, without one, to six significant digits, both with as many
// more digits as it takes to show that they differ.
NumberPair Numbers(const QLocale& locale, double value, double bound,
                   const std::optional<LengthUnit>& unit = std::nullopt)
{
    if (!unit) {
        const double larger = std::max(std::abs(value), std::abs(bound));
        return DistinctNumbers(locale, value, bound, DecimalsForDigits(larger, 6), 0);
    }
    return DistinctNumbers(locale, value / unit->centimetres, bound / unit->centimetres, unit->decimals,
                           unit->decimals);
}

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
// A name left out would leave the last field without one.
static_assert(std::find(FieldNames.begin(), FieldNames.end(), nullptr) == FieldNames.end(),
              "FieldNames holds one name per field, in the order of Field");

} // namespace

QString FieldText(Field field)
{
    return Translated(FieldNames[IndexOf(field)]);
}

QString ProblemText(const Problem& problem, const QLocale& locale,
                    const std::optional<LengthUnit>& lengthUnit)
{
    const auto [value, limit] = Numbers(locale, problem.value, problem.limit, lengthUnit);
    const QString symbol = lengthUnit.value_or(LengthUnit{}).symbol;
    switch (problem.reason) {
    case Reason::Unreadable:
        return QCoreApplication::translate("Planner", "cannot be read as a number");
    case Reason::NotFinite:
        return QCoreApplication::translate("Planner", "must be a finite number");
    case Reason::NotPositive:
        return QCoreApplication::translate("Planner", "must be greater than zero (given: %1)")
            .arg(Numbers(locale, problem.value, 0.0, lengthUnit).value);
    case Reason::AboveOne:
        return QCoreApplication::translate("Planner", "cannot be more than 100 % (given: %1 %)")
            .arg(Numbers(locale, problem.value * 100.0, 100.0).value);
    case Reason::NotWholeNumber:
        return QCoreApplication::translate("Planner", "must be a whole number of pixels (given: %1)")
            .arg(Numbers(locale, problem.value, std::round(problem.value)).value);
    case Reason::NotBeyondFocalLength:
        return problem.field == Field::PanelLens
                   ? QCoreApplication::translate("Planner", "gives no real picture: the panel must be "
                                                            "farther from the lens than its focal length "
                                                            "(%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol)
                   : QCoreApplication::translate("Planner", "gives no real picture: the screen must be "
                                                            "farther from the lens than its focal length "
                                                            "(%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol);
    case Reason::ShorterThanFourFocalLengths:
        return QCoreApplication::translate(
                   "Planner",
                   "is too short: with f = %1 %4 the panel and the screen must be at least 4f = %2 %4 apart "
                   "(given: %3 %4)")
            .arg(Numbers(locale, problem.limit / 4.0, problem.limit / 4.0, lengthUnit).value, limit, value,
                 symbol);
    case Reason::NotShorterThanPanelScreen:
        return QCoreApplication::translate(
                   "Planner", "must be shorter than the distance from panel to screen (%1 %3, given: %2 %3)")
            .arg(limit, value, symbol);
    case Reason::NearerThanRoomNear:
        return QCoreApplication::translate(
                   "Planner", "must be at least the nearest screen distance (%1 %3, given: %2 %3)")
            .arg(limit, value, symbol);
    case Reason::SecondPictureSize:
        return QCoreApplication::translate(
                   "Planner", "is the same quantity as the %1 (the picture size): give only one of them")
            .arg(FieldText(problem.other));
    case Reason::SizeWithoutPanel:
        return QCoreApplication::translate("Planner", "needs the panel diagonal");
    case Reason::ThrowRatioWithoutPanel:
        return QCoreApplication::translate(
            "Planner", "needs the panel diagonal: the throw ratio is panel to lens over the panel's width");
    case Reason::ThrowRatioWithPanelLens:
        return QCoreApplication::translate(
            "Planner", "says the same as panel to lens, which is the throw ratio times the "
                       "panel's width: give only one of them");
    case Reason::ThrowRatioNotBeyondFocalLength:
        return QCoreApplication::translate("Planner",
                                           "gives no real picture: with this panel and focal length "
                                           "the throw ratio must be greater than %1 (given: %2)")
            .arg(limit, value);
    case Reason::ThrowRatioNotShorterThanPanelScreen:
        return QCoreApplication::translate(
                   "Planner", "puts the lens at or beyond the screen: with this panel and panel to "
                              "screen distance the throw ratio must be less than %1 (given: %2)")
            .arg(limit, value);
    case Reason::LensDataWithoutFocalLength:
        return QCoreApplication::translate("Planner", "needs the focal length: a lens's length and focal "
                                                      "distances describe it only beside its focal length");
    case Reason::ShorterThanLensAllows:
        return QCoreApplication::translate(
                   "Planner", "is too short for this lens: the panel and the screen must be at least %1 %3 "
                              "apart (given: %2 %3)")
            .arg(limit, value, symbol);
    case Reason::NotBeyondFocalPoint:
        return problem.field == Field::PanelGlass
                   ? QCoreApplication::translate("Planner", "gives no real picture: the panel must be "
                                                            "farther from the panel-side glass than the "
                                                            "lens's focal point (%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol)
                   : QCoreApplication::translate("Planner", "gives no real picture: the screen must be "
                                                            "farther from the screen-side glass than the "
                                                            "lens's focal point (%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol);
    case Reason::SameDistanceTwice:
        return QCoreApplication::translate(
                   "Planner", "says the same as %1 for a lens without length and focal distances: give "
                              "only one of them")
            .arg(FieldText(problem.other));
    case Reason::InsideLens:
        return problem.other == Field::PanelLens
                   ? QCoreApplication::translate("Planner", "puts the panel inside the lens: it must stand "
                                                            "before the panel-side glass (at: %1 %2)")
                         .arg(value, symbol)
                   : QCoreApplication::translate("Planner", "puts the screen inside the lens: it must stand "
                                                            "beyond the screen-side glass (at: %1 %2)")
                         .arg(value, symbol);
    case Reason::FocalLengthFromLens:
        if (!(problem.limit > 0.0))
            return problem.other == Field::LensLampDistance
                       ? QCoreApplication::translate("Planner", "is given twice: the measured lens gives its "
                                                                "own focal length; leave this one out")
                       : QCoreApplication::translate("Planner",
                                                     "is given twice: the lens's prescription gives "
                                                     "its own focal length; leave this one out");
        return problem.other == Field::LensLampDistance
                   ? QCoreApplication::translate("Planner", "is given twice: the measured lens gives its own "
                                                            "focal length (%1 %3, given: %2 %3); leave this "
                                                            "one out")
                         .arg(limit, value, symbol)
                   : QCoreApplication::translate("Planner",
                                                 "is given twice: the lens's prescription gives its "
                                                 "own focal length (%1 %3, given: %2 %3); leave "
                                                 "this one out")
                         .arg(limit, value, symbol);
    case Reason::NotOneBesideLens:
        if (problem.field == Field::Givens)
            return QCoreApplication::translate("Planner",
                                               "the lens gives the focal length: give one of panel "
                                               "to lens, lens to screen, panel to screen, picture "
                                               "size, throw ratio, panel to glass and glass to "
                                               "screen beside it");
        return QCoreApplication::translate("Planner",
                                           "is one value too many: the lens gives the focal length, "
                                           "and the %1 given completes the plan; give only one of "
                                           "them")
            .arg(FieldText(problem.other));
    case Reason::MeasurementNeedsFocus:
        return QCoreApplication::translate("Planner",
                                           "is needed to measure the lens: measure both focal "
                                           "distances with the sun beside the lamp's sharp picture");
    case Reason::NotBeyondMeasuredFocus:
        return problem.field == Field::LensLampDistance
                   ? QCoreApplication::translate("Planner",
                                                 "cannot be right: the lamp must stand farther from "
                                                 "the screen-side glass than its focal distance "
                                                 "(%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol)
                   : QCoreApplication::translate("Planner",
                                                 "cannot be right: the lamp's sharp picture lies "
                                                 "farther from the panel-side glass than its focal "
                                                 "distance (%1 %3, given: %2 %3)")
                         .arg(limit, value, symbol);
    case Reason::GivenByPrescription:
        return QCoreApplication::translate("Planner", "is given by the lens's prescription: leave it out");
    case Reason::PrescriptionUnusable:
        return problem.value > 0.0
                   ? QCoreApplication::translate("Planner", "the lens's prescription cannot be used: surface "
                                                            "%1: %2")
                         .arg(static_cast<int>(problem.value))
                         .arg(PrescriptionErrorText(problem.prescriptionError))
                   : QCoreApplication::translate("Planner", "the lens's prescription cannot be used: %1")
                         .arg(PrescriptionErrorText(problem.prescriptionError));
    case Reason::NotTwoGiven:
        return QCoreApplication::translate("Planner", "give exactly two of focal length, panel to lens, lens "
                                                      "to screen, panel to screen, picture size, "
                                                      "throw ratio, panel to glass and glass to "
                                                      "screen (given: %1)")
            .arg(static_cast<int>(problem.value));
    case Reason::OutOfRange:
        return QCoreApplication::translate("Planner", "the results are too large or too small to compute");
    case Reason::Negative:
        return QCoreApplication::translate("Planner", "cannot be less than zero (given: %1)")
            .arg(Numbers(locale, problem.value, 0.0, lengthUnit).value);
    case Reason::ReflectanceOutOfRange:
        return QCoreApplication::translate(
                   "Planner", "mirror %1: the reflectance must be above 0 and at most 1 (given: %2)")
            .arg(problem.item)
            .arg(value);
    case Reason::TooManyMirrors:
        return QCoreApplication::translate("Planner", "at most %1 mirrors (given: %2)")
            .arg(static_cast<int>(problem.limit))
            .arg(static_cast<int>(problem.value));
    case Reason::PupilNotBeyondPanel:
        return QCoreApplication::translate("Planner",
                                           "puts the pupil at or behind the panel (%1 %2 from the panel)")
            .arg(value, symbol);
    case Reason::MirrorOutsideThrow:
        return QCoreApplication::translate("Planner", "mirror %1 must stand between the lens and the screen, "
                                                      "less than %2 %4 from the glass (given: %3 %4)")
            .arg(problem.item)
            .arg(limit, value, symbol);
    case Reason::MirrorAngleOutOfRange:
        return QCoreApplication::translate("Planner", "mirror %1: the angle of incidence must be between 0° "
                                                      "and 90° (given: %2°)")
            .arg(problem.item)
            .arg(value);
    case Reason::EdgeMissesMirror:
        return QCoreApplication::translate("Planner", "mirror %1 is turned so far that the edge of the beam "
                                                      "misses it (angle of incidence %2°)")
            .arg(problem.item)
            .arg(value);
    case Reason::TiltTooSteep:
        return QCoreApplication::translate("Planner", "is too steep: the tilt must stay below %1° either way "
                                                      "(given: %2°)")
            .arg(limit, value);
    case Reason::TiltEdgeMissesScreen:
        return QCoreApplication::translate("Planner", "is so steep that an edge of the picture misses the "
                                                      "screen: at this picture the tilt must stay below %1° "
                                                      "(given: %2°)")
            .arg(limit, value);
    case Reason::WithoutOther:
        return QCoreApplication::translate("Planner", "needs the %1").arg(FieldText(problem.other));
    case Reason::BesideOther:
        return QCoreApplication::translate("Planner", "cannot be given beside the %1: give one or the other")
            .arg(FieldText(problem.other));
    case Reason::BelowPrecision:
        return QCoreApplication::translate("Planner", "the %1 distance would lie closer to the focal length "
                                                      "(%2 %3) than the numbers can tell apart")
            .arg(FieldText(problem.other), limit, symbol);
    }
    return {};
}

QString PrescriptionErrorText(PrescriptionError error)
{
    switch (error) {
    case PrescriptionError::None:
        return {};
    case PrescriptionError::TooLarge:
        return QCoreApplication::translate("Planner", "too large for a prescription (at most 1 MiB)");
    case PrescriptionError::NotText:
        return QCoreApplication::translate("Planner", "not a text: a prescription is one surface per line");
    case PrescriptionError::UnreadableNumber:
        return QCoreApplication::translate("Planner", "a number cannot be read");
    case PrescriptionError::TooManyNumbers:
        return QCoreApplication::translate("Planner", "more than radius, thickness and index");
    case PrescriptionError::MissingNumbers:
        return QCoreApplication::translate("Planner", "the thickness or the index is missing");
    case PrescriptionError::IndexNotPositive:
        return QCoreApplication::translate("Planner", "the refractive index must be greater than zero");
    case PrescriptionError::ThicknessNegative:
        return QCoreApplication::translate("Planner", "the thickness must not be below zero");
    case PrescriptionError::LastIndexNotAir:
        return QCoreApplication::translate("Planner",
                                           "after the last surface comes air: its index must be 1");
    case PrescriptionError::NotFinite:
        return QCoreApplication::translate("Planner", "a number is not finite");
    case PrescriptionError::TooFewSurfaces:
        return QCoreApplication::translate("Planner", "a lens has at least two surfaces");
    case PrescriptionError::TooManySurfaces:
        return QCoreApplication::translate("Planner", "more than 200 surfaces");
    case PrescriptionError::Afocal:
        return QCoreApplication::translate("Planner", "the lens has no focusing power (afocal)");
    case PrescriptionError::Diverging:
        return QCoreApplication::translate("Planner", "this lens forms no real picture of the panel");
    case PrescriptionError::OutOfRange:
        return QCoreApplication::translate("Planner",
                                           "the lens's figures are too large or too small to compute");
    }
    return {};
}

QString TextErrorText(TextError error)
{
    switch (error) {
    case TextError::None:
        return {};
    case TextError::Empty:
        return QCoreApplication::translate("Planner", "the value is empty");
    case TextError::NotANumber:
        return QCoreApplication::translate("Planner", "not a number");
    case TextError::UnknownUnit:
        return QCoreApplication::translate("Planner", "unknown unit (use mm, cm, m, in, \" or Zoll)");
    case TextError::OutOfRange:
        return QCoreApplication::translate("Planner", "the number is too large");
    case TextError::TooSmall:
        return QCoreApplication::translate("Planner", "the number is too small to be told from zero");
    }
    return {};
}

} // namespace skarvel::planner
