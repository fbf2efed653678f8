// Each figure goes by one name: the window's results and set-up fields name
// it as the command's text table does for the same plan, in English and in
// German.

#include "tests/planner/window/window_fixture.h"

#include <QAccessible>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace skarvel::test {
namespace {

struct Language {
    const char* name;
    QLocale locale;
    // The command's LC_ALL.
    const char* environment;
    // The translation the window installs, none for English.
    const char* translation;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.name;
}

class FigureNamesTest : public PlannerWindowTest, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override
    {
        if (GetParam().translation) {
            ASSERT_TRUE(translator_.load(QString::fromLatin1(GetParam().translation)));
            QCoreApplication::installTranslator(&translator_);
        }
        Open(GetParam().locale);
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }

    // The labels of the command's text table for the plan.
    QSet<QString> CommandLabels(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(GetParam().environment));
        environment.remove(QStringLiteral("LANGUAGE"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SKARVEL_PLAN_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        QSet<QString> labels;
        // "  Label   number unit": the label ends where two spaces begin.
        const QRegularExpression line(QStringLiteral("^  (\\S.*?)  +\\S"));
        for (const QString& text :
             QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch())
                labels.insert(match.captured(1));
        }
        return labels;
    }

    QString Name(const char* objectName) const
    {
        QAccessibleInterface* const accessible =
            QAccessible::queryAccessibleInterface(Find<QWidget>(objectName));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    QTranslator translator_;
};

TEST_P(FigureNamesTest, TheWindowNamesEachFigureAsTheCommandDoes)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("panelColumnsEdit", QStringLiteral("1024"));
    Type("panelRowsEdit", QStringLiteral("768"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("fNumberEdit", QStringLiteral("4"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("roomNearEdit", QStringLiteral("300"));
    Type("roomFarEdit", QStringLiteral("450"));
    Type("lampLumensEdit", QStringLiteral("10000"));
    Type("targetLuminanceEdit", QStringLiteral("50"));
    const QSet<QString> command =
        CommandLabels({"--panel-diagonal", "25.4", "--panel-resolution", "1024x768", "--focal-length", "31.5",
                       "--f-number", "4", "--lens-screen", "335", "--room", "300..450", "--lamp-lumens",
                       "10000", "--target-luminance", "50"});
    ASSERT_GT(command.size(), 20);

    // The seats and the depth of focus gather two of the command's lines, and
    // the foot-lamberts stand in its luminance line: those rows have names of
    // their own.
    for (const char* const name :
         {"focalLengthEdit", "panelLensEdit", "lensScreenEdit", "panelScreenEdit", "magnificationEdit",
          "pictureDiagonalEdit", "pictureWidthEdit", "pictureHeightEdit", "throwRatioEdit",
          "throwRatioResult", "pixelResult", "lumensResult", "illuminanceResult", "luminanceResult",
          "lampNeededResult", "cornerFallOffResult", "focusTravelResult", "fieldFresnelResult"})
        EXPECT_TRUE(command.contains(Name(name)))
            << name << " is called \"" << Name(name).toStdString() << "\", which the command does not use";
}

INSTANTIATE_TEST_SUITE_P(
    Planner, FigureNamesTest,
    testing::Values(Language{"English", QLocale(QLocale::English, QLocale::UnitedKingdom), "en_US.UTF-8",
                             nullptr},
                    Language{"German", QLocale(QLocale::German, QLocale::Germany), "de_DE.UTF-8",
                             ":/i18n/planner_de.qm"}),
    [](const testing::TestParamInfo<Language>& row) { return std::string(row.param.name); });

} // namespace
} // namespace skarvel::test
