// Planner window tests: one QApplication for the whole run, offscreen, with
// its settings in a directory of its own. Listing the tests needs no application.

#include "common/delivery.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Recent plans go to settings: keep the user's own out of reach.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("SkarvelTest"));
    QApplication::setApplicationName(QStringLiteral("Skarvel Planer"));
    QApplication::setQuitOnLastWindowClosed(false);
    skarvel::SetErrorReporter([] {
        try {
            throw;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "error reached the delivery boundary: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "unknown error reached the delivery boundary";
        }
    });
    return RUN_ALL_TESTS();
}
