/*
 * Prepares the texts and translations needed at start: the fatal-message lines are translated
 * without an application object, and once a QApplication exists it is named and given its
 * translators.
 */
#include "planner/window/planner_start.h"

#include "planner/texts/translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace skarvel::planner {

FatalQtMessageTexts PlannerFatalQtMessageTexts(const QLocale& locale)
{
    const auto text = [&locale](const char* source) {
        // The context "PlannerStart" has to match the one in each QT_TRANSLATE_NOOP below, which
        // only marks a literal for extraction and returns it unchanged.
        return TranslateBeforeApplication(locale, "PlannerStart", source);
    };
    return {text(QT_TRANSLATE_NOOP("PlannerStart",
                                   "Skarvel Planer: no connection to the graphical desktop (%1).")),
            text(QT_TRANSLATE_NOOP("PlannerStart", "DISPLAY not set")),
            text(QT_TRANSLATE_NOOP("PlannerStart", "Skarvel Planer: fatal error in Qt, the program ends."))};
}

void PrepareApplication(QApplication& application, const QLocale& locale)
{
    QApplication::setApplicationName(QStringLiteral("Skarvel Planer"));
    QApplication::setOrganizationName(QStringLiteral("Skarvel"));
    QApplication::setDesktopFileName(QStringLiteral("skarvel-planer"));
    InstallPlannerTranslation(application, locale);
    // Qt's own texts: the buttons of boxes, the file dialogs, the line edits' menus.
    auto* const qtTranslator = new QTranslator(&application);
    // For de_AT the load falls back from qtbase_de_AT to qtbase_de; a failed load installs
    // nothing.
    if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
}

} // namespace skarvel::planner
