/*
 * Loads the planner's translation for a locale from the program's resources, either to install it
 * in the application or to look up one string through a temporary translator, falling back to the
 * source text.
 */
#include "planner/texts/translation.h"

#include <QTranslator>

namespace skarvel::planner {

namespace {

// For de_AT, Qt tries planner_de_AT first and then shorter names such as planner_de.
bool LoadPlannerTranslation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("planner"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

} // namespace

void InstallPlannerTranslation(QCoreApplication& application, const QLocale& locale)
{
    auto* const translator = new QTranslator(&application);
    // The translator belongs to the application either way.
    if (LoadPlannerTranslation(*translator, locale))
        QCoreApplication::installTranslator(translator);
}

QString TranslateBeforeApplication(const QLocale& locale, const char* context, const char* source)
{
    QTranslator translator;
    const QString translated =
        LoadPlannerTranslation(translator, locale) ? translator.translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace skarvel::planner
