/*
 * Turns a usage error into one line for the terminal and puts together the text of --help, both in
 * the language of the installed translator. The error side switches on the kind of error, puts the
 * typed option and value into a translated pattern and names the plan or part they came from. The
 * help side walks the field table group by group and joins its rows with two constant tables, one
 * indexed by group and one by field, which are checked during compilation. Texts are looked up at
 * each call, so the translator has to be installed first.
 */
#include "planner/command/usage_text.h"

#include "planner/model/field_table.h"
#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/texts/visible_text.h"
#include "planner/words/messages.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace skarvel::planner {
namespace {

// The column at which the help's descriptions begin.
constexpr qsizetype HelpColumn = 29;

// The help's heading over each group of the field table; empty where a group
// continues the one before.
constexpr std::array<const char*, FieldGroupCount> HelpHeadings = {
    QT_TRANSLATE_NOOP("Planner", "Panel:"),
    QT_TRANSLATE_NOOP("Planner", "Lens:"),
    QT_TRANSLATE_NOOP(
        "Planner",
        "Set-up (give exactly two, one beside a measured or prescribed lens; the picture size in one form "
        "only):"),
    QT_TRANSLATE_NOOP("Planner", "Room and light:"),
    "",
    QT_TRANSLATE_NOOP("Planner", "Light engine (with the panel):"),
};
// An array with too few initializers still compiles and fills the rest with null pointers, which
// HelpText would then dereference. This makes a forgotten heading for a new group a compile error.
// The order is not checked and has to follow FieldGroup.
static_assert(std::find(HelpHeadings.begin(), HelpHeadings.end(), nullptr) == HelpHeadings.end(),
              "HelpHeadings holds one heading per field group");

// What each option of the field table sets, in the help; empty for the
// second quantity of a pair, whose option the first one describes.
constexpr std::array<const char*, QuantityCount> HelpDescriptions = {
    QT_TRANSLATE_NOOP("Planner", "focal length f"),
    QT_TRANSLATE_NOOP("Planner", "panel to lens g"),
    QT_TRANSLATE_NOOP("Planner", "lens to screen b"),
    QT_TRANSLATE_NOOP("Planner", "panel to screen L = g + b"),
    QT_TRANSLATE_NOOP("Planner", "magnification V = b / g"),
    QT_TRANSLATE_NOOP("Planner", "picture diagonal"),
    QT_TRANSLATE_NOOP("Planner", "picture width"),
    QT_TRANSLATE_NOOP("Planner", "picture height"),
    QT_TRANSLATE_NOOP("Planner", "throw ratio TR = c / picture width"),
    QT_TRANSLATE_NOOP("Planner", "panel to the lens's panel-side glass a (g for a thin lens)"),
    QT_TRANSLATE_NOOP("Planner", "lens's screen-side glass to screen c (b for a thin lens)"),
    QT_TRANSLATE_NOOP("Planner", "panel diagonal"),
    QT_TRANSLATE_NOOP("Planner",
                      "aspect ratio (4:3 unless given; 5:4, 16:10, 16:9, 21:9, any W:H or a number)"),
    QT_TRANSLATE_NOOP("Planner", "panel pixels, for the pixel size and the depth of focus"),
    "",
    QT_TRANSLATE_NOOP("Planner", "f-number of the lens, for the depth of focus"),
    QT_TRANSLATE_NOOP("Planner", "lens length t from glass to glass (with f)"),
    QT_TRANSLATE_NOOP("Planner", "panel-side glass (away from the screen) to its focus pf, the back focal "
                                 "distance (with f)"),
    QT_TRANSLATE_NOOP("Planner", "screen-side glass to its focus sf, the front focal distance (with f)"),
    QT_TRANSLATE_NOOP("Planner", "measured lens: a lamp X before the screen-side glass is sharp Y behind the "
                                 "panel-side glass (with pf and sf, measured with the sun; gives f)"),
    "",
    QT_TRANSLATE_NOOP("Planner", "lens's image circle, the diameter it draws sharp at the panel, for the "
                                 "coverage"),
    QT_TRANSLATE_NOOP("Planner",
                      "panel's centre X right and Y up off the lens axis (either may be negative), "
                      "for the coverage"),
    "",
    QT_TRANSLATE_NOOP("Planner", "projector tilted up by DEG degrees (negative: down), for the keystone"),
    QT_TRANSLATE_NOOP("Planner", "nearest and farthest lens to screen distance"),
    "",
    QT_TRANSLATE_NOOP("Planner", "lamp luminous flux in lumens"),
    QT_TRANSLATE_NOOP("Planner", "illumination optics (default 0.5; \"50%\" works too)"),
    QT_TRANSLATE_NOOP("Planner", "LCD panel (default 0.06)"),
    QT_TRANSLATE_NOOP("Planner", "projection lens (default 0.9)"),
    QT_TRANSLATE_NOOP("Planner", "screen gain (default 1)"),
    QT_TRANSLATE_NOOP("Planner", "wanted luminance in cd/m², for the lamp it needs"),
    QT_TRANSLATE_NOOP("Planner", "lamp's emitting size: an LED's diameter or an arc's length"),
    QT_TRANSLATE_NOOP("Planner", "arc lamp or flat LED (default arc)"),
    QT_TRANSLATE_NOOP("Planner", "lamp's electrical power in watts, for the airflow"),
    QT_TRANSLATE_NOOP("Planner", "collimator Fresnel's focal length fc, beside the lamp"),
    QT_TRANSLATE_NOOP("Planner", "field Fresnel's focal length ff, at the panel"),
    QT_TRANSLATE_NOOP("Planner", "single condenser Fresnel at the panel, instead of the two"),
    QT_TRANSLATE_NOOP("Planner", "gap d between the two Fresnels (default 0)"),
    QT_TRANSLATE_NOOP("Planner", "Fresnel's diagonal, to check it covers the panel"),
    QT_TRANSLATE_NOOP("Planner", "lamp to Fresnel u (placed for the pupil unless given)"),
    QT_TRANSLATE_NOOP("Planner",
                      "entrance pupil into the lens from its panel-side glass (default the principal plane)"),
    QT_TRANSLATE_NOOP("Planner", "fold mirror Z from the screen-side glass, angle of incidence (default 45), "
                                 "reflectance (default 0.97); up to 4 times"),
    QT_TRANSLATE_NOOP("Planner", "air temperature rise in the box in K (default 15)"),
    QT_TRANSLATE_NOOP("Planner", "room light on the screen in lux"),
    QT_TRANSLATE_NOOP("Planner", "panel's native contrast, for the contrast on the screen"),
};
// A description left out would describe the options after it with the wrong
// words; each sits at its field, empty exactly for a pair's second row.
static_assert(
    [] {
        for (std::size_t index = 0; index < QuantityCount; ++index) {
            // The null test comes first because the next operand reads the first character. After
            // it, emptiness must equal SharesOption: the entry after "panel pixels" is empty and
            // belongs to a second row, so the loop goes on. A description left out leaves a null
            // at the end of the array. Two filled descriptions in exchanged places still pass, so
            // a new one has to be put at its field's index with care.
            if (HelpDescriptions[index] == nullptr ||
                (*HelpDescriptions[index] == '\0') != SharesOption(static_cast<Field>(index)))
                return false;
        }
        return true;
    }(),
    "HelpDescriptions holds one description per quantity, in the order of Field");

// The options a sweep can step: the geometric ones, in the table's order.
QString SweepNames()
{
    // Read from the table, so a geometric row added there appears in the message without a change
    // here. The names carry no dashes, just as --sweep expects them.
    QStringList names;
    for (const FieldRow& row : FieldRows) {
        if (IsGeometric(row.field))
            names.append(QLatin1String(row.option.data(), static_cast<qsizetype>(row.option.size())));
    }
    return names.join(QStringLiteral(", "));
}

// What the user typed, safe to echo to a terminal.
QString FromUtf8(const std::string& text)
{
    // Bytes that are not valid UTF-8 become replacement characters, so a badly encoded argument
    // still gives a message. The length is passed along, so a zero byte does not cut the text
    // short.
    return VisibleText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Why the option, typed or a part's, cannot be used.
QString OptionErrorText(const UsageError& error)
{
    // Both pass FromUtf8 once, so the cases below can use them as they are; BadPlan alone goes
    // back to the raw error.value.
    const QString option = FromUtf8(error.option);
    const QString value = FromUtf8(error.value);
    // Each case returns and there is no default label, so a compiler that warns about unhandled
    // enumerators can point out a new kind without a text.
    switch (error.kind) {
    case UsageErrorKind::UnknownOption:
        return QCoreApplication::translate("Planner", "unknown option %1 (see --help)").arg(option);
    case UsageErrorKind::MissingValue:
        return QCoreApplication::translate("Planner", "option %1 needs a value").arg(option);
    case UsageErrorKind::ValueNotExpected:
        return QCoreApplication::translate("Planner", "option %1 takes no value").arg(option);
    case UsageErrorKind::RepeatedOption:
        return QCoreApplication::translate("Planner", "option %1 is given more than once").arg(option);
    case UsageErrorKind::BadValue:
        // The arg overload with several strings fills all places in one pass and does not search
        // what it has put in: a typed value of %3 is shown as %3 and does not turn into the
        // reason.
        return QCoreApplication::translate("Planner", "%1 \"%2\": %3")
            .arg(option, value, TextErrorText(error.textError));
    case UsageErrorKind::BadFormat:
        return QCoreApplication::translate("Planner", "%1 \"%2\": use text, json or csv").arg(option, value);
    case UsageErrorKind::BadRoom:
        return QCoreApplication::translate(
                   "Planner", "%1 \"%2\": write the nearest and the farthest screen distance as LEN..LEN")
            .arg(option, value);
    case UsageErrorKind::BadSweep:
        return QCoreApplication::translate("Planner", "%1 \"%2\": write NAME=FROM..TO:STEP")
            .arg(option, value);
    case UsageErrorKind::BadSweepName:
        return QCoreApplication::translate("Planner", "%1 \"%2\": NAME must be one of %3")
            .arg(option, value, SweepNames());
    case UsageErrorKind::BadSweepRange:
        return QCoreApplication::translate(
                   "Planner", "%1 \"%2\": FROM must not be beyond TO, and STEP must be greater than zero")
            .arg(option, value);
    case UsageErrorKind::TooManySweepRows:
        // The limit follows MaxSweepRows and is grouped as the default locale writes numbers.
        return QCoreApplication::translate("Planner", "%1 \"%2\": more than %3 rows")
            .arg(option, value, LocaleNumber(QLocale(), std::to_string(MaxSweepRows)));
    case UsageErrorKind::GivenAndSwept:
        return QCoreApplication::translate("Planner", "%1 is also swept by --sweep: give it only there")
            .arg(option);
    case UsageErrorKind::BadMeasurement:
        return QCoreApplication::translate(
                   "Planner", "%1 \"%2\": write the lamp's distance and its sharp picture's as X:Y")
            .arg(option, value);
    case UsageErrorKind::BadShift:
        return QCoreApplication::translate("Planner",
                                           "%1 \"%2\": write the panel's shift to the right and up as X:Y")
            .arg(option, value);
    case UsageErrorKind::PrescriptionFileUnreadable:
        // fileError is an errno number. strerror words it in the encoding of the C locale in
        // force, hence fromLocal8Bit and not fromUtf8.
        return QCoreApplication::translate("Planner", "%1 \"%2\": cannot read the file: %3")
            .arg(option, value, QString::fromLocal8Bit(std::strerror(error.fileError)));
    case UsageErrorKind::BadPrescription:
        // A line number above zero is shown; with zero the message gives only the option, the file
        // and the reason.
        return error.prescriptionFault.line > 0
                   ? QCoreApplication::translate("Planner", "%1 \"%2\", line %3: %4")
                         .arg(option, value)
                         .arg(static_cast<qulonglong>(error.prescriptionFault.line))
                         .arg(PrescriptionErrorText(error.prescriptionFault.error))
                   : QCoreApplication::translate("Planner", "%1 \"%2\": %3")
                         .arg(option, value, PrescriptionErrorText(error.prescriptionFault.error));
    case UsageErrorKind::PlanFileUnreadable:
        return QCoreApplication::translate("Planner", "%1 \"%2\": cannot read the file: %3")
            .arg(option, value, QString::fromLocal8Bit(std::strerror(error.fileError)));
    case UsageErrorKind::BadPlan: {
        // As the window says it, with the file's name.
        Message message = DocumentErrorMessage(error.planRead);
        // The first argument is the file's name, so the message must come with at least one. The
        // raw error.value goes in, not the converted one, because the finished message passes
        // VisibleText as a whole below.
        message.arguments.front() = {error.value, Message::Put::Verbatim};
        return VisibleText(MessageText(message, QLocale()));
    }
    case UsageErrorKind::BadLampKind:
        return QCoreApplication::translate("Planner", "%1 \"%2\": use arc or led").arg(option, value);
    case UsageErrorKind::BadMirror:
        return QCoreApplication::translate("Planner", "%1 \"%2\": write Z[:ANGLE[:REFLECTANCE]]")
            .arg(option, value);
    case UsageErrorKind::UnexpectedArgument:
        return QCoreApplication::translate("Planner",
                                           "unexpected argument \"%1\": every value follows its option")
            .arg(option);
    case UsageErrorKind::UnknownPart:
        return QCoreApplication::translate("Planner", "%1 \"%2\": no such part (see --list-parts)")
            .arg(option, value);
    }
    // Reached only by a value that matches none of the cases; the caller then gets an empty text.
    return {};
}

} // namespace

QString UsageErrorText(const UsageError& error)
{
    // The plan is asked first, so an error that carries both names shows only the plan's. The
    // inner message is complete before it goes in as %2: a missing value of option x in a plan
    // named a reads "plan a: option x needs a value".
    if (!error.plan.empty())
        return QCoreApplication::translate("Planner", "plan %1: %2")
            .arg(FromUtf8(error.plan), OptionErrorText(error));
    if (error.part.empty())
        return OptionErrorText(error);
    return QCoreApplication::translate("Planner", "part %1: %2")
        .arg(FromUtf8(error.part), OptionErrorText(error));
}

// Joins a translated opening, one line for each row shown from the field table, and three
// translated closing blocks. A new quantity gets its line from the table and HelpDescriptions;
// options that are no quantities, such as --plan, --sweep and --format, stand in the fixed blocks
// and are edited there by hand.
QString HelpText()
{
    QString text = QCoreApplication::translate(
        "Planner",
        "Usage: skarvel-plan [OPTION]...\n"
        "Plans a home-built LCD projector: from two known values among focal length, panel to lens,\n"
        "lens to screen, panel to screen, picture size and throw ratio, computes all the others.\n"
        "\n"
        "LEN is a number with \".\" or \",\" as decimal mark and an optional unit: mm, cm (the default),\n"
        "m, in, \" or Zoll.\n"
        "\n");
    for (std::size_t group = 0; group < FieldGroupCount; ++group) {
        // An empty heading prints no line, so the group at index 4 goes on directly under the
        // options of "Room and light:". The tables only mark their texts for translation; the
        // lookup happens here and needs the same context, "Planner".
        if (*HelpHeadings[group] != '\0')
            text += QCoreApplication::translate("Planner", HelpHeadings[group]) + QLatin1Char('\n');
        // The whole order is walked again for each group, so the options of a group come out
        // together, in the order ShownOrder gives them, even where it mixes groups.
        for (const Field field : ShownOrder()) {
            const FieldRow& row = FieldRowOf(field);
            // The second row of a pair has no line of its own; its option is already listed with
            // the first row, and its description is empty.
            if (static_cast<std::size_t>(row.group) != group || SharesOption(field))
                continue;
            const QString option =
                QStringLiteral("  --%1 %2")
                    .arg(QLatin1String(row.option.data(), static_cast<qsizetype>(row.option.size())),
                         QLatin1String(row.valueName.data(), static_cast<qsizetype>(row.valueName.size())));
            // Padding to 28 characters plus one space puts the description at column 29, counted
            // from 0. leftJustified does not cut, so a longer option pushes its description to the
            // right and still keeps one space before it.
            text += option.leftJustified(HelpColumn - 1) + QLatin1Char(' ') +
                    QCoreApplication::translate("Planner", HelpDescriptions[IndexOf(field)]) +
                    QLatin1Char('\n');
        }
        // The prescription is a file, no quantity of the field table.
        if (group == static_cast<std::size_t>(FieldGroup::Lens))
            text += QStringLiteral("  --lens-prescription FILE").leftJustified(HelpColumn - 1) +
                    QLatin1Char(' ') +
                    QCoreApplication::translate("Planner",
                                                "the lens's surfaces, one a line from the panel side: "
                                                "radius, thickness and index after it, in mm (gives f)") +
                    QLatin1Char('\n');
    }
    // The blanks in the fixed blocks are counted by hand to the same column: "  --plan FILE" has
    // 13 characters and 16 blanks follow, 29 in all. A different HelpColumn needs them changed
    // here, in the two blocks below and in the translations.
    text += QCoreApplication::translate(
        "Planner",
        "Plan:\n"
        "  --plan FILE                a plan saved by the planner's window or web page, its values as if\n"
        "                             typed first; an option typed takes the place of the plan's value, and\n"
        "                             a set-up value typed or swept the place of the plan's two givens\n"
        "\n");
    text += QCoreApplication::translate(
        "Planner", "Parts (their values as if typed first; an option typed takes the place of a part's):\n"
                   "  --panel NAME               a panel of the parts library\n"
                   "  --lens NAME                a projection lens of the parts library\n"
                   "  --lamp NAME                a lamp of the parts library\n"
                   "  --fresnel NAME             a Fresnel lens of the parts library, as the collimator\n"
                   "  --list-parts               list every part with where its numbers come from\n"
                   "\n");
    // The numbers in this block are fixed text: the row limit does not follow MaxSweepRows by
    // itself, and exit statuses 1 and 2 have to agree with ExitNoSolution and ExitUsage.
    return text + QCoreApplication::translate(
                      "Planner",
                      "Output:\n"
                      "  --sweep NAME=FROM..TO:STEP a table over one given value (NAME without dashes),\n"
                      "                             at most 1,000,000 rows\n"
                      "  --format text|json|csv     output format (default text)\n"
                      "  --help                     show this help\n"
                      "  --version                  show the version\n"
                      "\n"
                      "Exit status: 0 with a result, 1 when the values have no solution, 2 for a faulty "
                      "command line,\n"
                      "3 when the output cannot be written.\n");
}

} // namespace skarvel::planner
