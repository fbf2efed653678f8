#include "calculator/program/error_reporting.h"
#include "calculator/program/skarvel_application.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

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
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
} // namespace skarvel::test
