// Window tests: one QApplication for the whole run, on the platform the test
// command chooses (offscreen). Listing the tests needs no application.

#include "calculator/program/error_reporting.h"
#include "calculator/program/skarvel_application.h"
#include "common/delivery.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    skarvel::ApplyApplicationIdentity();
    skarvel::SetErrorReporter(skarvel::ReportCalculatorException);
    // Only the window's own close handler may end an event loop here.
    QApplication::setQuitOnLastWindowClosed(false);
    // A box that no test expects fails the test instead of waiting for a click.
    skarvel::SetMessageBoxPresenter([](const skarvel::MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return 1;
    });
    return RUN_ALL_TESTS();
}
