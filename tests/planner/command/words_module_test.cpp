// The words module is loaded only from beside the program's own file, never
// from a path relative to the working directory, and only from a folder that
// no one but root or the user can write to.
#include "planner/command/words_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace skarvel::test {
namespace {

// The module's folder relative to the program's, as the build lays them out.
QString ModuleFolderBesideProgram()
{
    return QDir(QFileInfo(QStringLiteral(SKARVEL_PLAN_PROGRAM)).absolutePath())
        .relativeFilePath(QFileInfo(QStringLiteral(SKARVEL_PLAN_WORDS_MODULE)).absolutePath());
}

// A copy of the program in bin/ below a fresh folder with the module planted
// where the program looks for it.
struct PlantedModule {
    QTemporaryDir root;
    QString program;
    QString folder;
    QString module;

    PlantedModule()
    {
        const QDir bin(root.filePath(QStringLiteral("bin")));
        EXPECT_TRUE(bin.mkpath(QStringLiteral(".")));
        program = bin.filePath(QStringLiteral("skarvel-plan"));
        folder = QDir::cleanPath(bin.filePath(ModuleFolderBesideProgram()));
        module = QDir(folder).filePath(QFileInfo(QStringLiteral(SKARVEL_PLAN_WORDS_MODULE)).fileName());
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QFile::copy(QStringLiteral(SKARVEL_PLAN_PROGRAM), program));
        EXPECT_TRUE(QFile::copy(QStringLiteral(SKARVEL_PLAN_WORDS_MODULE), module));
    }
};

struct PlaceCase {
    std::string name;
    mode_t folderMode;
    mode_t moduleMode;
    // Standard error holds this and the exit code is 2; empty: it loads.
    std::string refusal;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class WordsModulePlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(WordsModulePlaces, LoadOnlyWhereNoOneElseCanWrite)
{
    const PlaceCase& c = GetParam();
    PlantedModule planted;
    // The temporary folder itself may be written by anyone, like /tmp.
    ASSERT_EQ(::chmod(QFile::encodeName(planted.root.path()).constData(), 01777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(planted.folder).constData(), c.folderMode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(planted.module).constData(), c.moduleMode), 0);
    QProcess process;
    process.start(planted.program, {"--version"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string err = process.readAllStandardError().toStdString();
    if (c.refusal.empty()) {
        EXPECT_EQ(process.exitCode(), 0) << err;
        EXPECT_TRUE(process.readAllStandardOutput().startsWith("skarvel-plan "));
        return;
    }
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_NE(err.find(c.refusal), std::string::npos) << err;
    EXPECT_NE(err.find(planted.module.toStdString()), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Planner, WordsModulePlaces,
    testing::Values(PlaceCase{"OwnFolder", 0755, 0644, ""},
                    PlaceCase{"FolderWritableByAnyone", 0777, 0644, "can be written by others"},
                    PlaceCase{"FolderWritableByTheGroup", 0775, 0644, "can be written by others"},
                    PlaceCase{"ModuleWritableByAnyone", 0755, 0666, "can be written by others"}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

// Only root can give a folder away; the user's own module is refused there.
TEST(WordsModule, IsNotLoadedFromAFolderOfSomeoneElse)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder to another user";
    PlantedModule planted;
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(planted.folder).constData(), Nobody, Nobody), 0);
    QProcess process;
    process.start(planted.program, {"--version"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("belongs to someone else"));
}

// The program finds itself through a link to its own file (the kernel's, in
// the program); the tests give it links of their own.
TEST(WordsModule, IsFoundBesideTheProgramThatTheLinkNames)
{
    PlantedModule planted;
    const QString link = planted.root.filePath(QStringLiteral("exe"));
    ASSERT_TRUE(QFile::link(planted.program, link));
    const planner::WordsModulePlace place = planner::FindWordsModule(QFile::encodeName(link).constData());
    EXPECT_EQ(place.path, planted.module.toStdString()) << place.refusal;
    EXPECT_TRUE(place.refusal.empty());
}

// Without its own path the program has no words: it says so in English and
// fails with the usage exit code, instead of looking in the working directory.
TEST(WordsModule, WithoutItsOwnPathIsNotLoadedFromTheWorkingDirectory)
{
    PlantedModule planted;
    const QString relative = planted.root.filePath(QStringLiteral("relative"));
    ASSERT_TRUE(QFile::link(QStringLiteral("skarvel-plan"), relative));
    const QString missing = planted.root.filePath(QStringLiteral("missing"));
    const QString previous = QDir::currentPath();
    // From here the module lies at the path that a program without its own
    // folder would make of the working directory.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(planted.program).absolutePath()));
    for (const QString& link : {missing, relative}) {
        const planner::WordsModulePlace place = planner::FindWordsModule(QFile::encodeName(link).constData());
        EXPECT_TRUE(place.path.empty()) << place.path;
        EXPECT_NE(place.refusal.find("cannot find its own file"), std::string::npos) << place.refusal;
        EXPECT_NE(place.refusal.find("its words live in a module"), std::string::npos) << place.refusal;
    }
    char name[] = "skarvel-plan";
    char version[] = "--version";
    char* argv[] = {name, version, nullptr};
    testing::internal::CaptureStderr();
    const int exitCode = planner::RunWordsModule(2, argv, QFile::encodeName(missing).constData());
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(err.rfind("skarvel-plan: cannot find its own file", 0), 0u) << err;
}

// The real program where /proc cannot be read (a private mount namespace with
// /proc covered, which needs root), started from its own folder, where the
// module lies at the relative path: it refuses to guess in words and still
// writes CSV, which needs no words.
TEST(WordsModule, WithoutProcTheProgramSaysWhyAndStillWritesCsv)
{
    // The sanitizers read their options and stop the program's threads
    // through /proc: a sanitized program cannot run without it.
    if (SKARVEL_SANITIZED)
        GTEST_SKIP() << "a sanitized program needs /proc";
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"--mount", "--propagation", "private", "true"});
    if (::geteuid() != 0 || !probe.waitForFinished(60000) || probe.exitCode() != 0)
        GTEST_SKIP() << "no private mount namespace here";
    const QString script =
        QStringLiteral("mount -t tmpfs none /proc && cd \"$(dirname \"$0\")\" && exec \"$0\" \"$@\"");
    const auto run = [&script](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("unshare"),
                      QStringList{"--mount", "--propagation", "private", "sh", "-c", script,
                                  QStringLiteral(SKARVEL_PLAN_PROGRAM)} +
                          arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair(process.exitCode(),
                         process.readAllStandardOutput() + process.readAllStandardError());
    };
    const auto [wordsExit, wordsOutput] = run({"--version"});
    EXPECT_EQ(wordsExit, 2) << wordsOutput.toStdString();
    EXPECT_TRUE(wordsOutput.startsWith("skarvel-plan: cannot find its own file"))
        << wordsOutput.toStdString();
    const auto [csvExit, csvOutput] =
        run({"--focal-length", "30", "--lens-screen", "300", "--format", "csv"});
    EXPECT_EQ(csvExit, 0);
    EXPECT_TRUE(csvOutput.startsWith("focal_length_cm,")) << csvOutput.toStdString();
}

} // namespace
} // namespace skarvel::test
