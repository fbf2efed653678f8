#pragma once

#include "common/fatal_qt_message.h"

#include <QApplication>

namespace skarvel {

// The application object. Every event already enters our code through
// Deliver; notify() is the last boundary should an error still reach Qt.
class SkarvelApplication : public QApplication {
  public:
    SkarvelApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The identity the desktop shows: the title "Skarvel" (also the caption of
// error reports), the desktop file and WM_CLASS name, and the icon.
void ApplyApplicationIdentity();

// Qt's own German texts (context menus, standard buttons), from the system's
// Qt translations. False when they are not installed.
bool InstallGermanTranslations();

// The German lines that come before Qt's own reason when Qt cannot go on.
FatalQtMessageTexts CalculatorFatalQtMessageTexts();

// The whole program: start-up, the window, the event loop. Returns the exit
// code; an error escaping start-up ends the program with code 1 after its box.
int RunSkarvel(const char* programName);

} // namespace skarvel
