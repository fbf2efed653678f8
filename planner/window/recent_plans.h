#pragma once

#include <QString>
#include <QStringList>

// The plans opened or saved last, newest first, kept in the settings.
namespace skarvel::planner {

// The recent plans whose files are still there; those gone are forgotten.
QStringList RecentPlans();
void RememberRecent(const QString& path);
void ForgetRecentPlans();

// A file's name as a menu item shows it: "&" is a letter, not a mnemonic.
QString MenuItemText(const QString& name);

} // namespace skarvel::planner
