#include "planner/texts/translation.h"

#include <QTranslator>

namespace skarvel::planner {

void InstallPlannerTranslation(QCoreApplication& application, const QLocale& locale)
{
    auto* const translator = new QTranslator(&application);
    // The translator belongs to the application either way.
    if (translator->load(locale, QStringLiteral("planner"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
}

} // namespace skarvel::planner
