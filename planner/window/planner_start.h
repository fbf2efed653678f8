#pragma once

#include <QApplication>
#include <QLocale>

namespace skarvel::planner {

// Names the application and installs the planner's translation and Qt's
// own in the locale's language.
void PrepareApplication(QApplication& application, const QLocale& locale);

} // namespace skarvel::planner
