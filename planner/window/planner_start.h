#pragma once

#include "common/fatal_qt_message.h"

#include <QApplication>
#include <QLocale>

namespace skarvel::planner {

// The lines that come before Qt's own reason when Qt cannot go on, in the
// locale's language; there is no application object yet to translate them.
FatalQtMessageTexts PlannerFatalQtMessageTexts(const QLocale& locale);

// Names the application and installs the planner's translation and Qt's
// own in the locale's language.
void PrepareApplication(QApplication& application, const QLocale& locale);

} // namespace skarvel::planner
