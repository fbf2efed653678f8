#include "planner/window/planner_start.h"

#include "planner/texts/translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace skarvel::planner {

void PrepareApplication(QApplication& application, const QLocale& locale)
{
    QApplication::setApplicationName(QStringLiteral("Skarvel Planer"));
    QApplication::setOrganizationName(QStringLiteral("Skarvel"));
    QApplication::setDesktopFileName(QStringLiteral("skarvel-planer"));
    InstallPlannerTranslation(application, locale);
    // Qt's own texts: the buttons of boxes, the file dialogs, the line edits' menus.
    auto* const qtTranslator = new QTranslator(&application);
    if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
}

} // namespace skarvel::planner
