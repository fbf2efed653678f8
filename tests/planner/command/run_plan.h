#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The built skarvel-plan run to its end in a language, with its exit code
// and what it wrote.
namespace skarvel::test {

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// Variables set beside the language, for this run alone.
using Variables = std::vector<std::pair<QString, QString>>;

inline Finished RunPlan(const QStringList& arguments, const QString& language = QStringLiteral("C"),
                        const Variables& variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), language);
    environment.insert(QStringLiteral("LANG"), language);
    environment.remove(QStringLiteral("LANGUAGE"));
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SKARVEL_PLAN_PROGRAM), arguments);
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << "skarvel-plan did not finish";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace skarvel::test
