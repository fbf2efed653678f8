// Output that cannot be written is never a success: the built program, its
// standard output sent to a full disk, closed, or into a pipe that its
// reader closes early while SIGPIPE is ignored, stops at the first failed
// write with one line on standard error and exit code 3, in every format.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace skarvel::test {
namespace {

const QString ToAFullDisk = QStringLiteral("\"$@\" >/dev/full");
const QString ToAClosedOutput = QStringLiteral("\"$@\" >&-");
// The reader takes one byte and leaves. The CPU time is bounded far below
// what writing a million-row table in words takes: a program that went on
// computing after the pipe broke would be stopped by SIGXCPU instead of
// ending with its exit code. The bound is the build's: a sanitized debug
// build checks the sweep's steps many times slower before it writes.
const QString IntoAPipeClosedEarly =
    QStringLiteral("trap '' PIPE; ulimit -t %1; \"$@\" | head -c 1 >/dev/null; exit \"${PIPESTATUS[0]}\"")
        .arg(SKARVEL_SWEEP_CPU_SECONDS);

const QStringList WorkedCase = {"--panel-diagonal", "25.4", "--focal-length", "31.5", "--lens-screen", "335"};
// A million rows of two solutions each.
const QStringList MillionRows = {"--focal-length", "1", "--sweep", "panel-screen=4..1000003:1"};

struct WriteFailureCase {
    std::string name;
    QString sink;
    QStringList arguments;
    QString language;
    QString expected;
};

void PrintTo(const WriteFailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteFailures : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(WriteFailures, EndWithExitCodeThreeAndOneLine)
{
    const WriteFailureCase& c = GetParam();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    // The language is the program's alone: the shell may not have the locale.
    process.start(QStringLiteral("bash"),
                  QStringList{"-c", c.sink, "bash", "env", "LC_ALL=" + c.language, "LANG=" + c.language,
                              QStringLiteral(SKARVEL_PLAN_PROGRAM)} +
                      c.arguments);
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 3) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("skarvel-plan: ") + c.expected)) << err.toStdString();
}

const QString English = QStringLiteral("C.UTF-8");
const QString German = QStringLiteral("de_DE.UTF-8");
const QString Full = QStringLiteral("cannot write the output: No space left on device");
const QString Closed = QStringLiteral("cannot write the output: Bad file descriptor");
const QString Broken = QStringLiteral("cannot write the output: Broken pipe");
const QString InGerman = QStringLiteral("die Ausgabe kann nicht geschrieben werden: ");

INSTANTIATE_TEST_SUITE_P(
    Planner, WriteFailures,
    testing::Values(
        WriteFailureCase{"TextToAFullDisk", ToAFullDisk, WorkedCase, English, Full},
        WriteFailureCase{"TextToAFullDiskInGerman", ToAFullDisk, WorkedCase, German, InGerman},
        WriteFailureCase{"JsonToAFullDisk", ToAFullDisk, WorkedCase + QStringList{"--format", "json"},
                         English, Full},
        WriteFailureCase{"CsvToAFullDisk", ToAFullDisk, WorkedCase + QStringList{"--format", "csv"}, English,
                         Full},
        WriteFailureCase{"HelpToAFullDisk", ToAFullDisk, {"--help"}, English, Full},
        WriteFailureCase{"VersionToAFullDiskInGerman", ToAFullDisk, {"--version"}, German, InGerman},
        WriteFailureCase{"TextToAClosedOutput", ToAClosedOutput, WorkedCase, English, Closed},
        WriteFailureCase{"JsonToAClosedOutput", ToAClosedOutput, WorkedCase + QStringList{"--format", "json"},
                         English, Closed},
        WriteFailureCase{"CsvToAClosedOutput", ToAClosedOutput, WorkedCase + QStringList{"--format", "csv"},
                         English, Closed},
        WriteFailureCase{"HelpToAClosedOutput", ToAClosedOutput, {"--help"}, English, Closed},
        WriteFailureCase{"TextSweepIntoAPipeClosedEarly", IntoAPipeClosedEarly, MillionRows, English, Broken},
        WriteFailureCase{"JsonSweepIntoAPipeClosedEarly", IntoAPipeClosedEarly,
                         MillionRows + QStringList{"--format", "json"}, English, Broken},
        WriteFailureCase{"CsvSweepIntoAPipeClosedEarly", IntoAPipeClosedEarly,
                         MillionRows + QStringList{"--format", "csv"}, English, Broken}),
    [](const testing::TestParamInfo<WriteFailureCase>& row) { return row.param.name; });

} // namespace
} // namespace skarvel::test
