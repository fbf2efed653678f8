#pragma once

namespace skarvel {

// Qt ends the program on a fatal message with abort(): an English text, exit
// code 134 and, where core dumps are on, a core file. With this handler a
// fatal message writes one German line first, then Qt's own reason, and ends
// the program with exit code 1. Every other message goes on, unchanged, to
// the handler that was there before. Install before the application object.
void InstallFatalQtMessageHandler();

// While the platform starts (the application object's construction), Qt's
// messages are held back: when the start fails, the German line comes first
// and Qt's reason follows it; when it succeeds, they go on unchanged.
void HoldQtMessagesWhilePlatformStarts();
void ReleaseHeldQtMessages();

} // namespace skarvel
