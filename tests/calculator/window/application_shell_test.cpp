/*
 * Checks what the program sets up around its window: its identity, Qt's German texts, the handling
 * of fatal Qt messages and the session bus address. The fatal message cases each run in a child
 * process, because they end it, and are judged by exit code and standard error. The bus cases set
 * two environment variables for one loop pass and compare what KeepSessionBusFromStartingPrograms
 * leaves in DBUS_SESSION_BUS_ADDRESS.
 */
#include "calculator/program/error_reporting.h"
#include "calculator/program/skarvel_application.h"
#include "common/fatal_qt_message.h"
#include "common/session_bus.h"
#include "tests/scoped_environment.h"

#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace skarvel::test {
namespace {

TEST(ApplicationIdentity, TitleDesktopNameAndIcon)
{
    ApplyApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "Skarvel");
    EXPECT_EQ(ApplicationTitle(), "Skarvel");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "skarvel");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(GermanTranslations, QtsOwnTextsSpeakGerman)
{
    ASSERT_TRUE(InstallGermanTranslations());
    // The edits' context menu and the standard buttons.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&R\xc3\xbc"
                                                                                   "ckg\xc3\xa4ngig"));
    // translate returns the source text when it finds no translation, so any other answer shows
    // that Qt's own catalogue is in use.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A fatal Qt message ends the program with exit code 1 after one German line
// and Qt's own texts; messages held while the platform starts follow the
// German line when the start fails and go on unchanged when it succeeds.
TEST(FatalQtMessageDeathTest, GermanLineThenQtsReasonThenExitCodeOne)
{
    // This style runs the test binary afresh for each child instead of only forking, so threads of
    // the parent cannot leave the child with locks held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> run;
        int exitCode;
        const char* output;
    };
    // The first German line names the display and the platform, so both are set to fixed values.
    // This runs only within the child, and the test process keeps its own environment.
    const auto onDisplay = [](const char* display, const char* platform) {
        setenv("DISPLAY", display, 1);
        setenv("QT_QPA_PLATFORM", platform, 1);
        unsetenv("WAYLAND_DISPLAY");
        InstallFatalQtMessageHandler(CalculatorFatalQtMessageTexts());
    };
    const Case cases[] = {
        {"the platform does not start",
         [&] {
             onDisplay(":97", "xcb");
             HoldQtMessagesWhilePlatformStarts();
             qWarning("could not connect");
             qFatal("no platform");
         },
         1,
         "Skarvel: keine Verbindung zur grafischen Oberfläche \\(DISPLAY=:97, "
         "QT_QPA_PLATFORM=xcb\\)\\.\ncould not connect\nno platform\n"},
        {"a fatal message after the start",
         [&] {
             onDisplay(":0", "xcb");
             qFatal("broken");
         },
         1, "Skarvel: schwerer Fehler in Qt, das Programm endet\\.\nbroken\n"},
        {"the platform starts",
         [&] {
             onDisplay(":0", "xcb");
             HoldQtMessagesWhilePlatformStarts();
             qWarning("held back");
             // Written directly between the held warning and the release. The expected order, with
             // "held back" second, shows that the warning waited.
             std::fputs("platform up\n", stderr);
             ReleaseHeldQtMessages();
             qWarning("passed on");
             // Leaves without exit handlers or destructors, so nothing follows the three lines.
             std::_Exit(0);
         },
         0, "platform up\nheld back\npassed on\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The output is a regular expression, hence the escaped brackets and full stops.
        // ExitedWithCode also refuses a child ended by a signal, as an abort would end it.
        EXPECT_EXIT(c.run(), testing::ExitedWithCode(c.exitCode), c.output);
    }
}

// Without a bus address the program names an address of no transport, unless
// the user's own bus is there for D-Bus to find.
TEST(SessionBus, NoAddressAndNoUserBusMeansNoBusAtAll)
{
    enum class Runtime { None, Empty, Socket, File };
    struct Case {
        const char* name;
        const char* address;
        Runtime runtime;
        // Null means that the variable is still unset afterwards.
        const char* expected;
    };
    const Case cases[] = {
        {"address given", "unix:path=/run/bus", Runtime::Socket, "unix:path=/run/bus"},
        {"no runtime directory", nullptr, Runtime::None, NoSessionBusAddress},
        {"no bus in the runtime directory", nullptr, Runtime::Empty, NoSessionBusAddress},
        {"a file, not a socket, named bus", nullptr, Runtime::File, NoSessionBusAddress},
        {"the user's bus", nullptr, Runtime::Socket, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that no entry named bus is left from the one before.
        const QTemporaryDir runtimeDir;
        ASSERT_TRUE(runtimeDir.isValid());
        const std::string bus = runtimeDir.filePath(QStringLiteral("bus")).toStdString();
        const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socketFd, 0);
        if (c.runtime == Runtime::Socket) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Strictly less, which leaves room for the terminating NUL that strcpy writes.
            ASSERT_LT(bus.size(), sizeof address.sun_path);
            std::strcpy(address.sun_path, bus.c_str());
            // Binding creates the socket file. Nothing listens on it, so the result cannot depend
            // on a connection.
            ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        }
        if (c.runtime == Runtime::File)
            std::ofstream(bus) << "not a socket";
        const ScopedVariable runtime(
            "XDG_RUNTIME_DIR", c.runtime == Runtime::None ? nullptr : runtimeDir.path().toUtf8().constData());
        const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);
        KeepSessionBusFromStartingPrograms();
        const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // The optionals compare the text instead of the pointers and keep an unset variable apart
        // from an empty one.
        EXPECT_EQ(now != nullptr ? std::optional<std::string>(now) : std::nullopt,
                  c.expected != nullptr ? std::optional<std::string>(c.expected) : std::nullopt);
        close(socketFd);
    }
}

} // namespace
} // namespace skarvel::test
