/*
 * Turns the exception being handled into text for standard error and a message box.
 */
#include "planner/window/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace skarvel::planner {

void ReportPlannerException()
{
    QString what;
    try {
        // Rethrows the current exception to sort it by type; with none being handled this would
        // call std::terminate.
        throw;
    } catch (const std::exception& error) {
        what = QString::fromLocal8Bit(error.what());
    } catch (...) {
        what = QCoreApplication::translate("PlannerWindow", "unknown error");
    }
    // Written first, since the box blocks until it is closed.
    std::fprintf(stderr, "skarvel-planer: %s\n", what.toLocal8Bit().constData());
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QCoreApplication::translate("PlannerWindow", "Something went wrong: %1").arg(what));
}

} // namespace skarvel::planner
