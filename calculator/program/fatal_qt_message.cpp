/*
 * Stands between Qt and the message handler that was installed before, so that a fatal message
 * ends the process in a controlled way. HandleQtMessage passes a message straight on or, between
 * the hold and release calls, queues it; the release or a fatal message empties the queue in order
 * of arrival. One mutex guards the saved handler, the flag and the queue, and PassOn and
 * PassOnHeldMessages rely on their caller holding it.
 */
#include "calculator/program/fatal_qt_message.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skarvel {

namespace {

// A message kept with a copy of its context, to be passed on later.
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

// Keeps a null pointer apart from an empty string, so that Pointer can later give the handler
// exactly what Qt gave.
std::optional<std::string> Copy(const char* text)
{
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// The result points into the given string, so the held message must outlive the context built from
// it.
const char* Pointer(const std::optional<std::string>& text)
{
    return text ? text->c_str() : nullptr;
}

// Messages may come from Qt's own threads.
std::mutex handlerMutex;
QtMessageHandler previousHandler = nullptr;
bool platformStarting = false;
std::vector<HeldMessage> heldMessages;

void PassOn(const HeldMessage& message)
{
    const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                     Pointer(message.category));
    previousHandler(message.type, context, message.text);
}

void PassOnHeldMessages()
{
    // The exchange empties the queue before the first message goes out, so none is passed on
    // twice.
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        PassOn(message);
}

// The settings that choose the display, as the user set them.
std::string DisplaySettings()
{
    const char* display = std::getenv("DISPLAY");
    std::string settings = display != nullptr && display[0] != '\0' ? std::string("DISPLAY=") + display
                                                                    : std::string("DISPLAY nicht gesetzt");
    // A variable set to an empty text counts as not set. With DISPLAY=:0 and QT_QPA_PLATFORM=xcb
    // the result is "DISPLAY=:0, QT_QPA_PLATFORM=xcb".
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0')
            settings += std::string(", ") + name + "=" + value;
    }
    return settings;
}

std::string GermanLine(bool duringPlatformStart)
{
    if (duringPlatformStart)
        return "Skarvel: keine Verbindung zur grafischen Oberfläche (" + DisplaySettings() + ").";
    return "Skarvel: schwerer Fehler in Qt, das Programm endet.";
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(handlerMutex);
    const HeldMessage message{
        type, Copy(context.file), context.line, Copy(context.function), Copy(context.category), text};
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", GermanLine(platformStarting).c_str());
        PassOnHeldMessages();
        PassOn(message);
        std::fflush(stderr);
        // No abort: no core file, and the exit code of a program that could not run.
        std::_Exit(1);
    }
    if (platformStarting)
        heldMessages.push_back(message);
    else
        PassOn(message);
}

} // namespace

void InstallFatalQtMessageHandler()
{
    const std::lock_guard lock(handlerMutex);
    // A second installation would get HandleQtMessage itself back as the previous handler, and
    // passing a message on would then re-enter it with the mutex held.
    if (previousHandler == nullptr)
        previousHandler = qInstallMessageHandler(HandleQtMessage);
}

void HoldQtMessagesWhilePlatformStarts()
{
    const std::lock_guard lock(handlerMutex);
    platformStarting = true;
}

void ReleaseHeldQtMessages()
{
    const std::lock_guard lock(handlerMutex);
    platformStarting = false;
    PassOnHeldMessages();
}

} // namespace skarvel
