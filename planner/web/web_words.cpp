#include "planner/web/web_words.h"

#include "planner/model/value_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace skarvel::planner::web {

const std::array<FieldWords, QuantityCount> FieldWordRows = {{
    {"Focal &length", // FocalLength
     "Focal length of the projection lens", ""},
    {"&Panel to lens", // PanelLens
     "Distance from the panel to the lens", ""},
    {"Lens to &screen", // LensScreen
     "Distance from the lens to the screen", ""},
    {"Panel to scree&n", // PanelScreen
     "Distance from the panel to the screen", ""},
    {"Magnifi&cation", // Magnification
     "How many times larger the picture is than the panel", ""},
    {"Picture dia&gonal", // PictureDiagonal
     "Diagonal of the picture on the screen", ""},
    {"Picture &width", // PictureWidth
     "Width of the picture on the screen", ""},
    {"P&icture height", // PictureHeight
     "Height of the picture on the screen", ""},
    {"Throw ratio", // ThrowRatio
     "Distance from the lens to the screen over the picture's width", ""},
    {"Panel to glass", // PanelGlass
     "Distance from the panel to the lens's panel-side glass", ""},
    {"Glass to screen", // GlassScreen
     "Distance from the lens's screen-side glass to the screen", ""},
    {"&Diagonal", // PanelDiagonal
     "Diagonal of the panel's picture area", ""},
    {"&Aspect ratio", // PanelAspect
     "Width to height of the panel, one of the common ratios or any w:h", "4:3"},
    {"&Resolution", // PanelColumns
     "Pixels across the panel, optional; the rows follow", ""},
    {"Rows of pixels", // PanelRows
     "Pixels down the panel, optional", ""},
    {"f-num&ber", // FNumber
     "Focal length over the lens's aperture, optional", ""},
    {"Lens length", // LensLength
     "From the panel-side glass to the screen-side glass, optional", ""},
    {"Panel-side focus", // LensPanelFocus
     "From the panel-side glass to the panel-side focal point (back focal distance), optional", ""},
    {"Screen-side focus", // LensScreenFocus
     "From the screen-side glass to the screen-side focal point (front focal distance), optional", ""},
    {"Measuring lamp", // LensLampDistance
     "From a small lamp to the screen-side glass, measuring the lens without data; optional", ""},
    {"Lamp's picture", // LensLampPicture
     "From the panel-side glass to the lamp's sharp picture; with the lamp and both focus distances it gives "
     "the focal length",
     ""},
    {"Screen fr&om", // RoomNear
     "Nearest distance from the lens at which the screen may stand, optional", ""},
    {"&to", // RoomFar
     "Farthest distance from the lens at which the screen may stand, optional", ""},
    {"La&mp", // LampLumens
     "Luminous flux of the lamp, optional", ""},
    {"Optics transmission", // OpticsTransmission
     "Share of the lamp's light the illumination optics (condenser and Fresnel lenses) pass on", "50"},
    {"Panel transmission", // PanelTransmission
     "Share of the light the panel with its polarisers lets through", "6"},
    {"Lens transmission", // LensTransmission
     "Share of the light the projection lens lets through", "90"},
    {"Screen gain", // ScreenGain
     "Gain of the screen, 1 for matte white", "1"},
    {"Target luminance", // TargetLuminance
     "Luminance the picture should reach, optional", ""},
    {"Lamp size", // LampSize
     "Emitting size of the lamp: an LED's diameter or an arc's length, optional", ""},
    {"Lamp kind", // LampKind
     "arc for an arc lamp, led for a flat LED", ""},
    {"Lamp power", // LampWatts
     "Electrical power of the lamp in watts, for the airflow, optional", ""},
    {"Collimator Fresnel", // CollimatorFresnel
     "Focal length of the Fresnel beside the lamp, optional", ""},
    {"Field Fresnel", // FieldFresnel
     "Focal length of the Fresnel at the panel, optional", ""},
    {"Condenser Fresnel", // CondenserFresnel
     "Focal length of a single Fresnel at the panel, instead of the two", ""},
    {"Fresnel gap", // FresnelGap
     "Distance between the two Fresnels, 0 unless given", ""},
    {"Fresnel diagonal", // FresnelDiagonal
     "Diagonal of the Fresnels, to check they cover the panel, optional", ""},
    {"Lamp to Fresnel", // LampFresnel
     "Distance from the lamp to the first Fresnel; placed for the pupil unless given", ""},
    {"Lens pupil", // LensPupil
     "Entrance pupil into the lens from its panel-side glass; the principal plane unless given", ""},
    {"Mirrors", // Mirrors
     "Fold mirrors, up to four, each as distance from the screen-side glass, angle of incidence and "
     "reflectance (100 cm:45:0.97), with ; between them, optional",
     ""},
    {"Temperature rise", // TemperatureRise
     "Air temperature rise in the box in kelvin, 15 unless given", ""},
    {"Ambient light", // AmbientLux
     "Room light on the screen in lux, optional", ""},
    {"Panel contrast", // PanelContrast
     "Native contrast of the panel, optional", ""},
}};

const std::array<const char*, FieldGroupCount> GroupTitles = {"Panel", "Lens",  "Set-up",
                                                              "Room",  "Light", "Light engine"};

// lupdate reads this file (planner/CMakeLists.txt) and finds these texts by
// the macro's name, so that the translation file keeps their German.
#define QT_TRANSLATE_NOOP(context, text) text
const std::array<PageWord, 13> PageWords = {{
    {"copy_link", QT_TRANSLATE_NOOP("PlannerWeb", "Copy link")},
    {"link_copied", QT_TRANSLATE_NOOP("PlannerWeb", "The link to this plan was copied.")},
    {"language", QT_TRANSLATE_NOOP("PlannerWeb", "Language")},
    {"solution", QT_TRANSLATE_NOOP("PlannerWeb", "Solution")},
    {"open", QT_TRANSLATE_NOOP("PlannerWeb", "Open plan…")},
    {"save", QT_TRANSLATE_NOOP("PlannerWeb", "Save plan")},
    {"print", QT_TRANSLATE_NOOP("PlannerWeb", "Print…")},
    {"add_mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Add mirror")},
    {"remove_mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Remove mirror %1")},
    {"mirror", QT_TRANSLATE_NOOP("PlannerWeb", "Mirror %1")},
    {"mirror_distance", QT_TRANSLATE_NOOP("PlannerWeb", "Distance from the glass")},
    {"mirror_angle", QT_TRANSLATE_NOOP("PlannerWeb", "Angle of incidence")},
    {"mirror_reflectance", QT_TRANSLATE_NOOP("PlannerWeb", "Reflectance")},
}};
#undef QT_TRANSLATE_NOOP

namespace {

constexpr std::array<const char*, FieldCount> FieldNames = {
    "focal length",
    "panel to lens",
    "lens to screen",
    "panel to screen",
    "magnification",
    "picture diagonal",
    "picture width",
    "picture height",
    "throw ratio",
    "panel to glass",
    "glass to screen",
    "panel diagonal",
    "panel aspect ratio",
    // Columns and rows: a problem with either is one with the resolution.
    "panel resolution",
    "panel resolution",
    "f-number",
    "lens length",
    "panel-side focal distance",
    "screen-side focal distance",
    "measuring lamp's distance",
    "measuring lamp's picture distance",
    "nearest screen distance",
    "farthest screen distance",
    "lamp lumens",
    "transmission of the illumination optics",
    "transmission of the panel",
    "transmission of the lens",
    "screen gain",
    "target luminance",
    "lamp size",
    "lamp kind",
    "lamp power",
    "collimator Fresnel",
    "field Fresnel",
    "condenser Fresnel",
    "gap between the Fresnels",
    "Fresnel diagonal",
    "lamp to Fresnel",
    "lens pupil",
    "mirrors",
    "temperature rise",
    "ambient light",
    "panel contrast",
    "choice of given values",
};
static_assert(std::find(FieldNames.begin(), FieldNames.end(), nullptr) == FieldNames.end(),
              "FieldNames holds one name per field, in the order of Field");

double NumberOf(const std::string& ascii)
{
    return ReadNumber(ascii).value.value_or(0.0);
}

// The text without zeros at the end of its decimals beyond `kept` of them.
std::string Trimmed(std::string text, int kept)
{
    const std::size_t mark = text.find('.');
    if (mark == std::string::npos)
        return text;
    const std::size_t shortest = mark + 1 + static_cast<std::size_t>(std::max(kept, 0));
    while (text.size() > shortest && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

int DecimalsOf(const std::string& text)
{
    const std::size_t mark = text.find('.');
    return mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
}

int DecimalsForDigits(double value, int significant)
{
    const double magnitude = std::abs(value);
    const int leading =
        magnitude > 0.0 && std::isfinite(magnitude) ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    return std::max(significant - 1 - leading, 0);
}

struct NumberPair {
    std::string value;
    std::string bound;
};

// A value and its bound with as many more decimals as it takes to tell them
// apart, as the desktop's messages write them (in ASCII: the page puts in the
// decimal mark).
NumberPair DistinctNumbers(double value, double bound, int decimals, int keptDecimals)
{
    const int enough = std::max({decimals, DecimalsOf(PlainText(value)), DecimalsOf(PlainText(bound))});
    int shown = decimals;
    while (shown < enough && value != bound &&
           NumberOf(PlainText(value, shown)) == NumberOf(PlainText(bound, shown)))
        ++shown;
    return {Trimmed(PlainText(value, shown), keptDecimals), Trimmed(PlainText(bound, shown), keptDecimals)};
}

NumberPair Numbers(double value, double bound, const std::optional<MessageUnit>& unit = std::nullopt)
{
    if (!unit) {
        const double larger = std::max(std::abs(value), std::abs(bound));
        return DistinctNumbers(value, bound, DecimalsForDigits(larger, 6), 0);
    }
    return DistinctNumbers(value / unit->centimetres, bound / unit->centimetres, unit->decimals,
                           unit->decimals);
}

Message::Argument Number(std::string text)
{
    return {std::move(text), false};
}

Message::Argument Name(Field field)
{
    return {FieldName(field), true};
}

Message Said(const char* source, std::vector<Message::Argument> arguments = {})
{
    return {"Planner", source, std::move(arguments)};
}

// The words of a prescription's fault, translated as an argument.
const char* PrescriptionErrorSource(PrescriptionError error)
{
    switch (error) {
    case PrescriptionError::None:
        return "";
    case PrescriptionError::TooLarge:
        return "too large for a prescription (at most 1 MiB)";
    case PrescriptionError::NotText:
        return "not a text: a prescription is one surface per line";
    case PrescriptionError::UnreadableNumber:
        return "a number cannot be read";
    case PrescriptionError::TooManyNumbers:
        return "more than radius, thickness and index";
    case PrescriptionError::MissingNumbers:
        return "the thickness or the index is missing";
    case PrescriptionError::IndexNotPositive:
        return "the refractive index must be greater than zero";
    case PrescriptionError::ThicknessNegative:
        return "the thickness must not be below zero";
    case PrescriptionError::LastIndexNotAir:
        return "after the last surface comes air: its index must be 1";
    case PrescriptionError::NotFinite:
        return "a number is not finite";
    case PrescriptionError::TooFewSurfaces:
        return "a lens has at least two surfaces";
    case PrescriptionError::TooManySurfaces:
        return "more than 200 surfaces";
    case PrescriptionError::Afocal:
        return "the lens has no focusing power (afocal)";
    case PrescriptionError::Diverging:
        return "this lens forms no real picture of the panel";
    case PrescriptionError::OutOfRange:
        return "the lens's figures are too large or too small to compute";
    }
    return "";
}

} // namespace

const char* FieldName(Field field)
{
    return FieldNames[IndexOf(field)];
}

Message ProblemMessage(const Problem& problem, const std::optional<MessageUnit>& unit)
{
    const auto [value, limit] = Numbers(problem.value, problem.limit, unit);
    const Message::Argument symbol = Number(unit.value_or(MessageUnit{}).symbol);
    switch (problem.reason) {
    case Reason::Unreadable:
        return Said("cannot be read as a number");
    case Reason::NotFinite:
        return Said("must be a finite number");
    case Reason::NotPositive:
        return Said("must be greater than zero (given: %1)",
                    {Number(Numbers(problem.value, 0.0, unit).value)});
    case Reason::AboveOne:
        return Said("cannot be more than 100 % (given: %1 %)",
                    {Number(Numbers(problem.value * 100.0, 100.0).value)});
    case Reason::NotWholeNumber:
        return Said("must be a whole number of pixels (given: %1)",
                    {Number(Numbers(problem.value, std::round(problem.value)).value)});
    case Reason::NotBeyondFocalLength:
        return Said(problem.field == Field::PanelLens
                        ? "gives no real picture: the panel must be farther from the lens than its focal "
                          "length (%1 %3, given: %2 %3)"
                        : "gives no real picture: the screen must be farther from the lens than its focal "
                          "length (%1 %3, given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::ShorterThanFourFocalLengths:
        return Said("is too short: with f = %1 %4 the panel and the screen must be at least 4f = %2 %4 apart "
                    "(given: %3 %4)",
                    {Number(Numbers(problem.limit / 4.0, problem.limit / 4.0, unit).value), Number(limit),
                     Number(value), symbol});
    case Reason::NotShorterThanPanelScreen:
        return Said("must be shorter than the distance from panel to screen (%1 %3, given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::NearerThanRoomNear:
        return Said("must be at least the nearest screen distance (%1 %3, given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::SecondPictureSize:
        return Said("is the same quantity as the %1 (the picture size): give only one of them",
                    {Name(problem.other)});
    case Reason::SizeWithoutPanel:
        return Said("needs the panel diagonal");
    case Reason::ThrowRatioWithoutPanel:
        return Said("needs the panel diagonal: the throw ratio is panel to lens over the panel's width");
    case Reason::ThrowRatioWithPanelLens:
        return Said("says the same as panel to lens, which is the throw ratio times the panel's width: give "
                    "only one of them");
    case Reason::ThrowRatioNotBeyondFocalLength:
        return Said("gives no real picture: with this panel and focal length the throw ratio must be greater "
                    "than %1 (given: %2)",
                    {Number(limit), Number(value)});
    case Reason::ThrowRatioNotShorterThanPanelScreen:
        return Said("puts the lens at or beyond the screen: with this panel and panel to screen distance the "
                    "throw ratio must be less than %1 (given: %2)",
                    {Number(limit), Number(value)});
    case Reason::LensDataWithoutFocalLength:
        return Said("needs the focal length: a lens's length and focal distances describe it only beside its "
                    "focal length");
    case Reason::ShorterThanLensAllows:
        return Said("is too short for this lens: the panel and the screen must be at least %1 %3 apart "
                    "(given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::NotBeyondFocalPoint:
        return Said(problem.field == Field::PanelGlass
                        ? "gives no real picture: the panel must be farther from the panel-side glass than "
                          "the lens's focal point (%1 %3, given: %2 %3)"
                        : "gives no real picture: the screen must be farther from the screen-side glass than "
                          "the lens's focal point (%1 %3, given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::SameDistanceTwice:
        return Said(
            "says the same as %1 for a lens without length and focal distances: give only one of them",
            {Name(problem.other)});
    case Reason::InsideLens:
        return Said(
            problem.other == Field::PanelLens
                ? "puts the panel inside the lens: it must stand before the panel-side glass (at: %1 %2)"
                : "puts the screen inside the lens: it must stand beyond the screen-side glass (at: %1 "
                  "%2)",
            {Number(value), symbol});
    case Reason::FocalLengthFromLens:
        if (!(problem.limit > 0.0))
            return Said(
                problem.other == Field::LensLampDistance
                    ? "is given twice: the measured lens gives its own focal length; leave this one out"
                    : "is given twice: the lens's prescription gives its own focal length; leave this "
                      "one out");
        return Said(
            problem.other == Field::LensLampDistance
                ? "is given twice: the measured lens gives its own focal length (%1 %3, given: %2 %3); "
                  "leave this one out"
                : "is given twice: the lens's prescription gives its own focal length (%1 %3, given: "
                  "%2 %3); leave this one out",
            {Number(limit), Number(value), symbol});
    case Reason::NotOneBesideLens:
        if (problem.field == Field::Givens)
            return Said(
                "the lens gives the focal length: give one of panel to lens, lens to screen, panel to "
                "screen, picture size, throw ratio, panel to glass and glass to screen beside it");
        return Said("is one value too many: the lens gives the focal length, and the %1 given completes the "
                    "plan; give only one of them",
                    {Name(problem.other)});
    case Reason::MeasurementNeedsFocus:
        return Said("is needed to measure the lens: measure both focal distances with the sun beside the "
                    "lamp's sharp picture");
    case Reason::NotBeyondMeasuredFocus:
        return Said(problem.field == Field::LensLampDistance
                        ? "cannot be right: the lamp must stand farther from the screen-side glass than its "
                          "focal distance (%1 %3, given: %2 %3)"
                        : "cannot be right: the lamp's sharp picture lies farther from the panel-side glass "
                          "than its focal distance (%1 %3, given: %2 %3)",
                    {Number(limit), Number(value), symbol});
    case Reason::GivenByPrescription:
        return Said("is given by the lens's prescription: leave it out");
    case Reason::PrescriptionUnusable:
        return problem.value > 0.0 ? Said("the lens's prescription cannot be used: surface %1: %2",
                                          {Number(std::to_string(static_cast<int>(problem.value))),
                                           {PrescriptionErrorSource(problem.prescriptionError), true}})
                                   : Said("the lens's prescription cannot be used: %1",
                                          {{PrescriptionErrorSource(problem.prescriptionError), true}});
    case Reason::NotTwoGiven:
        return Said(
            "give exactly two of focal length, panel to lens, lens to screen, panel to screen, picture "
            "size, throw ratio, panel to glass and glass to screen (given: %1)",
            {Number(std::to_string(static_cast<int>(problem.value)))});
    case Reason::OutOfRange:
        return Said("the results are too large or too small to compute");
    case Reason::Negative:
        return Said("cannot be less than zero (given: %1)",
                    {Number(Numbers(problem.value, 0.0, unit).value)});
    case Reason::ReflectanceOutOfRange:
        return Said("mirror %1: the reflectance must be above 0 and at most 1 (given: %2)",
                    {Number(std::to_string(problem.item)), Number(value)});
    case Reason::TooManyMirrors:
        return Said("at most %1 mirrors (given: %2)",
                    {Number(std::to_string(static_cast<int>(problem.limit))),
                     Number(std::to_string(static_cast<int>(problem.value)))});
    case Reason::PupilNotBeyondPanel:
        return Said("puts the pupil at or behind the panel (%1 %2 from the panel)", {Number(value), symbol});
    case Reason::MirrorOutsideThrow:
        return Said("mirror %1 must stand between the lens and the screen, less than %2 %4 from the glass "
                    "(given: %3 %4)",
                    {Number(std::to_string(problem.item)), Number(limit), Number(value), symbol});
    case Reason::MirrorAngleOutOfRange:
        return Said("mirror %1: the angle of incidence must be between 0° and 90° (given: %2°)",
                    {Number(std::to_string(problem.item)), Number(value)});
    case Reason::EdgeMissesMirror:
        return Said("mirror %1 is turned so far that the edge of the beam misses it (angle of incidence %2°)",
                    {Number(std::to_string(problem.item)), Number(value)});
    case Reason::WithoutOther:
        return Said("needs the %1", {Name(problem.other)});
    case Reason::BesideOther:
        return Said("cannot be given beside the %1: give one or the other", {Name(problem.other)});
    case Reason::BelowPrecision:
        return Said("the %1 distance would lie closer to the focal length (%2 %3) than the numbers can tell "
                    "apart",
                    {Name(problem.other), Number(limit), symbol});
    }
    return {};
}

Message TextErrorMessage(TextError error)
{
    switch (error) {
    case TextError::None:
        return {};
    case TextError::Empty:
        return Said("the value is empty");
    case TextError::NotANumber:
        return Said("not a number");
    case TextError::UnknownUnit:
        return Said("unknown unit (use mm, cm, m, in, \" or Zoll)");
    case TextError::OutOfRange:
        return Said("the number is too large");
    case TextError::TooSmall:
        return Said("the number is too small to be told from zero");
    }
    return {};
}

Message DocumentErrorMessage(const DocumentRead& read)
{
    const auto said = [](const char* source, std::vector<Message::Argument> arguments = {}) {
        arguments.insert(arguments.begin(), Number("%1"));
        return Message{"PlannerWindow", source, std::move(arguments)};
    };
    switch (read.error) {
    case DocumentError::TooLarge:
        return said("“%1” is larger than 1 MB and cannot be a plan; it was not opened.");
    case DocumentError::Empty:
        return said("“%1” is empty; it was not opened.");
    case DocumentError::NotText:
        return said("“%1” is not a plan: it is not UTF-8 text. It was not opened.");
    case DocumentError::Truncated:
        return said("“%1” is incomplete: the file ends in the middle of the plan. It was not opened.");
    case DocumentError::NewerVersion:
        return said(
            "“%1” was saved by a newer version of Skarvel Planer (plan format %2). This version reads "
            "plan format %3 only; the file was not opened.",
            {Number(std::to_string(read.version)), Number(std::to_string(PlanFormatVersion))});
    case DocumentError::UnreadableVersion:
        return said(
            "“%1” gives a plan format too large to be read (this version reads plan format %2 only); it "
            "was not opened.",
            {Number(std::to_string(PlanFormatVersion))});
    case DocumentError::Damaged:
    case DocumentError::None:
        break;
    }
    return said("“%1” is damaged or not a plan; it was not opened.");
}

} // namespace skarvel::planner::web
