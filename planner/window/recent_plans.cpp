#include "planner/window/recent_plans.h"

#include <QSettings>

namespace skarvel::planner {
namespace {

const QString RecentKey = QStringLiteral("recentPlans");
constexpr qsizetype MaxRecent = 8;

} // namespace

QStringList RecentPlans()
{
    return QSettings().value(RecentKey).toStringList();
}

void RememberRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(RecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MaxRecent)
        recent.removeLast();
    settings.setValue(RecentKey, recent);
}

} // namespace skarvel::planner
