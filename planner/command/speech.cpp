/*
 * Answers a command line in the user's language. SkarvelPlanSpeak sets up the Qt application and
 * the translation before it makes any text, then parses the arguments and takes the first case
 * that applies: a usage error, help, the version, a step without a solution, or the table. Errors
 * go to standard error, answers to standard output.
 */
#include "planner/command/speech.h"

#include "planner/command/command_line.h"
#include "planner/command/output_buffer.h"
#include "planner/command/plan_steps.h"
#include "planner/command/text_output.h"
#include "planner/command/usage_text.h"
#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/texts/translation.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace skarvel::planner;

constexpr int ExitNoSolution = 1;

void Print(std::FILE* file, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

void PrintError(const QString& text)
{
    Print(stderr, QStringLiteral("skarvel-plan: ") + text + QLatin1Char('\n'));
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
    // Stays empty without a sweep; with one, it names the swept option and its value in the failed
    // row, and it is repeated before each problem of that row.
    QString where;
    if (request.sweep)
        where = QCoreApplication::translate("Planner", "at %1 = %2: ")
                    .arg(QString::fromLatin1(OptionName(request.sweep->field)),
                         ShortestNumber(locale, request.sweep->ValueAt(failed.row)));
    // A problem filed under Givens belongs to no single option, so its message stands without a
    // source.
    for (const Problem& problem : failed.result.problems) {
        const QString message = ProblemText(problem, locale);
        PrintError(where + (problem.field == Field::Givens
                                ? message
                                : Source(problem.field) + QStringLiteral(": ") + message));
    }
    return ExitNoSolution;
}

} // namespace

// C linkage keeps the name as dlsym looks it up through SpeechEntry, and default visibility
// exports it even from a module built with hidden symbols.
extern "C" __attribute__((visibility("default"))) int SkarvelPlanSpeak(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QLocale locale;
    InstallPlannerTranslation(application, locale);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.request) {
        PrintError(UsageErrorText(parsed.error));
        return ExitUsage;
    }
    const Request& request = *parsed.request;
    if (request.help) {
        Print(stdout, HelpText());
        return 0;
    }
    if (request.version) {
        Print(stdout, QStringLiteral("skarvel-plan " SKARVEL_VERSION "\n"));
        return 0;
    }
    // All steps are solved before the table begins, so a failure in a late row leaves no half
    // table behind.
    if (const auto failed = FirstFailedStep(request))
        return ReportNoSolution(request, *failed, locale);
    OutputBuffer out(WriteToStandardOutput);
    WriteText(request, locale, out);
    out.Flush();
    return 0;
}
