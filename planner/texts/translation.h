#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace skarvel::planner {

// Installs the planner's texts in the locale's language, when there is a
// translation for it (English, the source language, needs none).
void InstallPlannerTranslation(QCoreApplication& application, const QLocale& locale);

} // namespace skarvel::planner
