#pragma once

#include "planner/window/report.h"

#include <QString>

namespace skarvel::planner {

class PlanSession;

// The solved plan in words, from the session: the fields as they read, with
// their units, and the results of the shown solution, each as the results
// list shows it. Only for a session with a solution.
ReportContent ReportOf(const PlanSession& session, const QString& title);
QString ClipboardText(const PlanSession& session, const QString& planName);

} // namespace skarvel::planner
