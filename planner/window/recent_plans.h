#pragma once

#include <QString>
#include <QStringList>

// The plans opened or saved last, newest first, kept in the settings.
namespace skarvel::planner {

QStringList RecentPlans();
void RememberRecent(const QString& path);

} // namespace skarvel::planner
