#include "calculator/program/error_reporting.h"
#include "calculator/program/fatal_qt_message.h"
#include "calculator/program/skarvel_application.h"

#include <QApplication>
#include <QIcon>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace skarvel {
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
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A fatal Qt message ends the program with exit code 1 after one German line
// and Qt's own texts; messages held while the platform starts follow the
// German line when the start fails and go on unchanged when it succeeds.
TEST(FatalQtMessageDeathTest, GermanLineThenQtsReasonThenExitCodeOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> run;
        int exitCode;
        const char* output;
    };
    const auto onDisplay = [](const char* display, const char* platform) {
        setenv("DISPLAY", display, 1);
        setenv("QT_QPA_PLATFORM", platform, 1);
        unsetenv("WAYLAND_DISPLAY");
        InstallFatalQtMessageHandler();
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
         "Skarvel: keine Verbindung zur grafischen Oberfl\xc3\xa4"
         "che \\(DISPLAY=:97, QT_QPA_PLATFORM=xcb\\)\\.\ncould not connect\nno platform\n"},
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
             std::fputs("platform up\n", stderr);
             ReleaseHeldQtMessages();
             qWarning("passed on");
             std::_Exit(0);
         },
         0, "platform up\nheld back\npassed on\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(c.run(), testing::ExitedWithCode(c.exitCode), c.output);
    }
}

} // namespace
} // namespace skarvel
