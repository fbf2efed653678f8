#include "common/fatal_qt_message.h"

#include <QByteArray>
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

std::optional<std::string> Copy(const char* text)
{
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

const char* Pointer(const std::optional<std::string>& text)
{
    return text ? text->c_str() : nullptr;
}

// Messages may come from Qt's own threads.
std::mutex handlerMutex;
QtMessageHandler previousHandler = nullptr;
FatalQtMessageTexts programTexts;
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
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        PassOn(message);
}

// The settings that choose the display, as the user set them.
QByteArray DisplaySettings()
{
    const char* display = std::getenv("DISPLAY");
    QByteArray settings = display != nullptr && display[0] != '\0' ? QByteArray("DISPLAY=") + display
                                                                   : programTexts.displayNotSet.toUtf8();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0')
            settings += QByteArray(", ") + name + "=" + value;
    }
    return settings;
}

// The settings go in as the bytes the user gave, not as text read back.
QByteArray FirstLine(bool duringPlatformStart)
{
    if (duringPlatformStart)
        return programTexts.noDisplay.toUtf8().replace("%1", DisplaySettings());
    return programTexts.fatalError.toUtf8();
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(handlerMutex);
    const HeldMessage message{
        type, Copy(context.file), context.line, Copy(context.function), Copy(context.category), text};
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", FirstLine(platformStarting).constData());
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

void InstallFatalQtMessageHandler(const FatalQtMessageTexts& texts)
{
    const std::lock_guard lock(handlerMutex);
    programTexts = texts;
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
