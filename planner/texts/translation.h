#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace skarvel::planner {

// Installs the planner's texts in the locale's language, when there is a
// translation for it (English, the source language, needs none).
void InstallPlannerTranslation(QCoreApplication& application, const QLocale& locale);

// A planner text in the locale's language before the application object
// exists to install the translation in: the source (marked for lupdate with
// QT_TRANSLATE_NOOP in the context) as the translation has it, or unchanged.
QString TranslateBeforeApplication(const QLocale& locale, const char* context, const char* source);

} // namespace skarvel::planner
