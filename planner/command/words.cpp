/*
 * Takes one command line from argv to an exit code, with its messages worded for people. The entry
 * point sets up Qt and the translation before anything is worded, then loads the parts, parses,
 * looks for a step without a solution and only then writes; a faulty command line or a failed step
 * ends the run before that. Results go to standard output, messages to standard error with the
 * program's name before them.
 */
#include "planner/command/words.h"

#include "planner/command/command_line.h"
#include "planner/command/standard_output.h"
#include "planner/command/text_output.h"
#include "planner/command/usage_text.h"
#include "planner/output/machine_output.h"
#include "planner/output/output_buffer.h"
#include "planner/output/plan_steps.h"
#include "planner/texts/number_text.h"
#include "planner/texts/parts_text.h"
#include "planner/texts/problem_text.h"
#include "planner/texts/translation.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace skarvel::planner;

constexpr int ExitNoSolution = 1;

void PrintError(const QString& text)
{
    const QByteArray bytes = (QStringLiteral("skarvel-plan: ") + text + QLatin1Char('\n')).toUtf8();
    // Written by length and not through a format, so a percent sign in the text stays as it is.
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// The option that gave a value, or its name in words.
QString Source(Field field)
{
    if (IsGeometric(field))
        return QStringLiteral("--") + QString::fromLatin1(OptionName(field));
    return FieldText(field);
}

int ReportNoSolution(const Request& request, const FailedStep& failed, const QLocale& locale)
{
    QString where;
    // Only a sweep has a position to name; the failed row is turned back into the swept value.
    if (request.sweep)
        where = QCoreApplication::translate("Planner", "at %1 = %2: ")
                    .arg(QString::fromLatin1(OptionName(request.sweep->field)),
                         ShortestNumber(locale, request.sweep->ValueAt(failed.row)));
    for (const Problem& problem : failed.result.problems) {
        const QString message = ProblemText(problem, locale);
        // Field::Givens concerns the given values as a whole, so no single source goes before the
        // message.
        PrintError(where + (problem.field == Field::Givens
                                ? message
                                : Source(problem.field) + QStringLiteral(": ") + message));
    }
    return ExitNoSolution;
}

// Writes what the command line asks for on standard output; the exit code.
int WriteOutput(const Request& request, const PartsLibrary& parts, const QLocale& locale)
{
    OutputBuffer out(WriteToStandardOutput);
    // The first match wins: help, then the parts list, then the version, and the format of a
    // result last.
    if (request.help)
        Append(out, HelpText());
    else if (request.listParts && request.format == Format::Csv)
        out.Text() += PartsCsv(parts);
    else if (request.listParts)
        Append(out, PartsListText(parts));
    else if (request.version)
        Append(out, QStringLiteral("skarvel-plan " SKARVEL_VERSION "\n"));
    else if (request.format == Format::Json)
        WriteJson(request, out);
    else if (request.format == Format::Csv)
        WriteCsv(request, out);
    else
        WriteText(request, locale, out);
    if (out.Flush())
        return 0;
    PrintError(QCoreApplication::translate("Planner", "cannot write the output: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(out.Error()))));
    return ExitWriteFailed;
}

} // namespace

// C linkage keeps the name unmangled and the visibility exports it, so dlsym can find it;
// WordsEntry has to spell the same name.
extern "C" __attribute__((visibility("default"))) int SkarvelPlanInWords(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QLocale locale;
    InstallPlannerTranslation(application, locale);
    // Needs argc to be at least 1; the views point into argv and copy nothing.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const PartsLibrary parts = PartsFor(arguments);
    // Reports about parts files are printed but do not stop the run.
    for (const PartsFileReport& report : parts.reports) {
        for (const QString& line : PartsReportText(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            PrintError(line);
    }
    const ParsedCommandLine parsed = ParseCommandLine(arguments, parts);
    if (!parsed.request) {
        PrintError(UsageErrorText(parsed.error));
        return ExitUsage;
    }
    const Request& request = *parsed.request;
    if (!request.help && !request.version && !request.listParts) {
        // Checked before any output, so a failed step leaves standard output empty.
        if (const auto failed = FirstFailedStep(request))
            return ReportNoSolution(request, *failed, locale);
    }
    return WriteOutput(request, parts, locale);
}
