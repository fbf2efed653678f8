#include "planner/command/usage_text.h"

#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/texts/visible_text.h"

#include <QCoreApplication>

#include <string>

namespace skarvel::planner {
namespace {

// What the user typed, safe to echo to a terminal.
QString FromUtf8(const std::string& text)
{
    return VisibleText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

QString UsageErrorText(const UsageError& error)
{
    const QString option = FromUtf8(error.option);
    const QString value = FromUtf8(error.value);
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
        return QCoreApplication::translate(
                   "Planner",
                   "%1 \"%2\": NAME must be one of focal-length, panel-lens, lens-screen, panel-screen, "
                   "magnification, picture-diagonal, picture-width, picture-height")
            .arg(option, value);
    case UsageErrorKind::BadSweepRange:
        return QCoreApplication::translate(
                   "Planner", "%1 \"%2\": FROM must not be beyond TO, and STEP must be greater than zero")
            .arg(option, value);
    case UsageErrorKind::TooManySweepRows:
        return QCoreApplication::translate("Planner", "%1 \"%2\": more than %3 rows")
            .arg(option, value, LocaleNumber(QLocale(), std::to_string(MaxSweepRows)));
    case UsageErrorKind::GivenAndSwept:
        return QCoreApplication::translate("Planner", "%1 is also swept by --sweep: give it only there")
            .arg(option);
    case UsageErrorKind::UnexpectedArgument:
        return QCoreApplication::translate("Planner",
                                           "unexpected argument \"%1\": every value follows its option")
            .arg(option);
    }
    return {};
}

QString HelpText()
{
    return QCoreApplication::translate(
        "Planner",
        "Usage: skarvel-plan [OPTION]...\n"
        "Plans a home-built LCD projector: from two known values among focal length, panel to lens,\n"
        "lens to screen, panel to screen and picture size, computes all the others.\n"
        "\n"
        "LEN is a number with \".\" or \",\" as decimal mark and an optional unit: mm, cm (the default),\n"
        "m, in, \" or Zoll.\n"
        "\n"
        "Panel:\n"
        "  --panel-diagonal LEN       panel diagonal\n"
        "  --panel-aspect W:H         aspect ratio (4:3 unless given; 5:4, 16:10, 16:9, 21:9, any W:H or a "
        "number)\n"
        "  --panel-resolution NXxNY   panel pixels, for the pixel size and the depth of focus\n"
        "Lens:\n"
        "  --focal-length LEN         focal length f\n"
        "  --f-number N               f-number of the lens, for the depth of focus\n"
        "Set-up (give exactly two, the picture size in one form only):\n"
        "  --panel-lens LEN           panel to lens g\n"
        "  --lens-screen LEN          lens to screen b\n"
        "  --panel-screen LEN         panel to screen L = g + b\n"
        "  --magnification V          magnification V = b / g\n"
        "  --picture-diagonal LEN     picture diagonal\n"
        "  --picture-width LEN        picture width\n"
        "  --picture-height LEN       picture height\n"
        "Room and light:\n"
        "  --room LEN..LEN            nearest and farthest lens to screen distance\n"
        "  --lamp-lumens X            lamp luminous flux in lumens\n"
        "  --optics-transmission X    illumination optics (default 0.5; \"50%\" works too)\n"
        "  --panel-transmission X     LCD panel (default 0.06)\n"
        "  --lens-transmission X      projection lens (default 0.9)\n"
        "  --screen-gain X            screen gain (default 1)\n"
        "  --target-luminance X       wanted luminance in cd/m², for the lamp it needs\n"
        "Output:\n"
        "  --sweep NAME=FROM..TO:STEP a table over one given value (NAME without dashes),\n"
        "                             at most 1,000,000 rows\n"
        "  --format text|json|csv     output format (default text)\n"
        "  --help                     show this help\n"
        "  --version                  show the version\n"
        "\n"
        "Exit status: 0 with a result, 1 when the values have no solution, 2 for a faulty command line,\n"
        "3 when the output cannot be written.\n");
}

} // namespace skarvel::planner
