/*
 * Keeps a short list of file paths under one settings key and escapes names for menus. Reading
 * drops paths that no longer name a file and stores the shorter list, so a read can change the
 * settings.
 */
#include "planner/window/recent_plans.h"

#include <QFileInfo>
#include <QSettings>

namespace skarvel::planner {
namespace {

const QString RecentKey = QStringLiteral("recentPlans");
constexpr qsizetype MaxRecent = 8;

} // namespace

QStringList RecentPlans()
{
    QSettings settings;
    const QStringList kept = settings.value(RecentKey).toStringList();
    QStringList there;
    for (const QString& path : kept) {
        if (QFileInfo(path).isFile())
            there.append(path);
    }
    if (there.size() != kept.size())
        settings.setValue(RecentKey, there);
    return there;
}

void RememberRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(RecentKey).toStringList();
    // Removing first keeps a path in the list once: with a, b, c kept, remembering c gives c, a,
    // b.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    settings.setValue(RecentKey, recent);
}

void ForgetRecentPlans()
{
    QSettings().remove(RecentKey);
}

QString MenuItemText(const QString& name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace skarvel::planner
