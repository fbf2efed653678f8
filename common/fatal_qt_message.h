#pragma once

#include <QString>

namespace skarvel {

// The lines a program writes before Qt's own reason, in its users' words.
struct FatalQtMessageTexts {
    // When the platform does not start; "%1" stands for the display settings
    // ("DISPLAY=:0, QT_QPA_PLATFORM=xcb").
    QString noDisplay;
    // The settings' part when DISPLAY is unset or empty.
    QString displayNotSet;
    // A fatal message at any other time.
    QString fatalError;
};

// Qt ends the program on a fatal message with abort(): an English text, exit
// code 134 and, where core dumps are on, a core file. With this handler a
// fatal message writes one of the texts' lines first, then Qt's own reason,
// and ends the program with exit code 1. Every other message goes on,
// unchanged, to the handler that was there before. Install before the
// application object.
void InstallFatalQtMessageHandler(const FatalQtMessageTexts& texts);

// While the platform starts (the application object's construction), Qt's
// messages are held back: when the start fails, the program's line comes
// first and Qt's reason follows it; when it succeeds, they go on unchanged.
void HoldQtMessagesWhilePlatformStarts();
void ReleaseHeldQtMessages();

} // namespace skarvel
