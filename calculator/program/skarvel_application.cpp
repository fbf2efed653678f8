/*
 * Starts the program and runs its event loop. RunSkarvel sets up message handling, the error
 * reporter and the decimal mark first, then constructs the application object and only then the
 * window, because widgets need an application. A standard exception while the window is built and
 * shown ends the program through ReportFatalError; one that later escapes an event stops at
 * notify, and the loop goes on.
 */
#include "calculator/program/skarvel_application.h"

#include "calculator/pictures/program_icon.h"
#include "calculator/program/error_reporting.h"
#include "calculator/program/throw_address.h"
#include "calculator/window/calculator_window.h"
#include "common/delivery.h"
#include "common/fatal_qt_message.h"
#include "common/session_bus.h"

#include "core/float_unit.h"
#include "core/regional_settings.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string>

namespace skarvel {

SkarvelApplication::SkarvelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SkarvelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Must run inside the catch block, while the exception is still the current one; false
        // then tells Qt that the event was not handled.
        ReportCurrentException();
        return false;
    }
}

void ApplyApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Skarvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("skarvel"));
    QApplication::setWindowIcon(ProgramIcon());
}

bool InstallGermanTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    // On either failure the unique_ptr deletes the translator on return, so nothing stays
    // installed.
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    // The application owns it from here on.
    translator.release()->setParent(QCoreApplication::instance());
    return true;
}

FatalQtMessageTexts CalculatorFatalQtMessageTexts()
{
    return {QStringLiteral("Skarvel: keine Verbindung zur grafischen Oberfläche (%1)."),
            QStringLiteral("DISPLAY nicht gesetzt"),
            QStringLiteral("Skarvel: schwerer Fehler in Qt, das Programm endet.")};
}

int RunSkarvel(const char* programName)
{
    InstallFatalQtMessageHandler(CalculatorFatalQtMessageTexts());
    KeepSessionBusFromStartingPrograms();
    SetErrorReporter(ReportCalculatorException);
    ResetFloatUnit();
    SetRegionalDecimalMark(ReadUserDecimalMark());

    // Qt sees the program's name and nothing else: arguments change nothing.
    static std::string name = programName;
    // QApplication keeps references to the count and the array, so both must last as long as it
    // does; the name is static and writable for the same use.
    static char* arguments[] = {name.data(), nullptr};
    int count = 1;
    HoldQtMessagesWhilePlatformStarts();
    SkarvelApplication application(count, arguments);
    ReleaseHeldQtMessages();

    // Declared after the application, so that the window is destroyed before it, and outside the
    // try block, so that it lives through exec().
    std::unique_ptr<CalculatorWindow> form;
    try {
        ApplyApplicationIdentity();
        // The result is not needed: without the translations Qt shows its built-in texts.
        InstallGermanTranslations();
        form = std::make_unique<CalculatorWindow>();
        // The task bar names the program; the title bar shows the caption.
        form->setWindowIconText(ApplicationTitle());
        form->show();
    } catch (const std::exception& error) {
        ReportFatalError(error, LastThrowAddress());
    }
    application.exec();
    return 0;
}

} // namespace skarvel
