#include "common/delivery.h"
#include "common/fatal_qt_message.h"
#include "common/session_bus.h"
#include "planner/window/error_report.h"
#include "planner/window/planner_start.h"
#include "planner/window/planner_window.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    // Before the application object: when Qt cannot start, one line in the
    // user's language and exit code 1 instead of an abort, and no session
    // bus started for the accessibility bridge.
    const QLocale locale;
    skarvel::InstallFatalQtMessageHandler(skarvel::planner::PlannerFatalQtMessageTexts(locale));
    skarvel::KeepSessionBusFromStartingPrograms();
    skarvel::HoldQtMessagesWhilePlatformStarts();
    QApplication application(argc, argv);
    skarvel::ReleaseHeldQtMessages();
    skarvel::SetErrorReporter(skarvel::planner::ReportPlannerException);
    skarvel::planner::PrepareApplication(application, locale);
    skarvel::planner::PlannerWindow window(locale, std::make_unique<skarvel::planner::DialogPrompts>());
    window.show();
    // A plan named on the command line opens once the window is on screen,
    // so that a refusal has the window as its parent.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        QTimer::singleShot(0, &window, [&window, path = arguments.at(1)] {
            skarvel::Deliver([&] { window.OpenPath(path); });
        });
    }
    return QApplication::exec();
}
