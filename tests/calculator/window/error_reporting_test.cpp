/*
 * Checks the way of an error from the throw to the message box: the wording, the request given to
 * the presenter and the real box on screen. Where a BoxRecorder is the presenter, no box opens and
 * the recorded requests are compared. The tests of the default presenter open a real modal box and
 * need a timer to close it, because the call returns only after that. A fatal report ends the
 * process, so it runs in a child that writes its request to standard error.
 */
#include "tests/calculator/window/box_recorder.h"

#include "calculator/program/error_reporting.h"
#include "calculator/program/throw_address.h"
#include "core/errors.h"

#include "calculator/window/cancel_mode.h"
#include "common/delivery.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace skarvel::test {
namespace {

// Adds nothing to its base. It shows that silence goes by kind and not by the exact class.
class EAbortKind : public EAbort {
  public:
    using EAbort::EAbort;
};

TEST(ErrorBoxText, AppendsAFullStopUnlessTheLastCharacterIsAtMostOne)
{
    struct Case {
        std::string message, shown;
    };
    // A stop is added when the last byte is above 0x2E, the code of the full stop itself. The
    // slash is 0x2F and gets one, the comma is 0x2C and gets none. Bytes count as unsigned: the
    // last byte of "ä" is 0xA4, which would be negative in a signed char. An empty message stays
    // empty.
    const Case cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"ends in a stop.", "ends in a stop."},
        {"ends in a bang!", "ends in a bang!"},   // 0x21
        {"ends in a blank ", "ends in a blank "}, // 0x20
        {"ends in a comma,", "ends in a comma,"}, // 0x2C
        {"ends in a dash-", "ends in a dash-"},   // 0x2D
        {"ends in a paren)", "ends in a paren)"}, // 0x29
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a question?", "ends in a question?."},
        {"ends in \xc3\xa4", "ends in \xc3\xa4."}, // UTF-8 bytes count above 0x2E
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBoxText(Exception(c.message)).toStdString(), c.shown) << "message: " << c.message;
}

TEST(ReportError, ShowsTheMessageUnderTheApplicationTitleWithOneOkAndTheStopIcon)
{
    // Requests go to the recorder until the end of the test. Its destructor then installs a
    // presenter that reports any further box as a failure.
    BoxRecorder boxes;
    ReportError(EZeroDivide());
    ReportError(EConvertError("'33,5' is not a valid integer value"));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "Floating point division by zero.");
    EXPECT_EQ(boxes.boxes[1].text, "'33,5' is not a valid integer value.");
    for (const MessageBoxRequest& box : boxes.boxes) {
        EXPECT_EQ(box.caption, "Skarvel");
        EXPECT_EQ(box.flags, 0x10u);
    }
}

TEST(ReportError, KeepsTheFullTextAndShowsTheTypedPartShortened)
{
    BoxRecorder boxes;
    const std::string typed(1 << 20, '3');
    const EConvertError error = RejectedTextError(typed, "integer");
    ReportError(error);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text.toStdString(), "'" + typed + "' is not a valid integer value.");
    EXPECT_EQ(boxes.boxes[0].shown, ShownErrorBoxText(error));
    // The sentence with sixty typed characters has 95: two apostrophes, two isolates, the sixty,
    // the ellipsis and the 30 of " is not a valid integer value."
    EXPECT_LT(boxes.boxes[0].shown.size(), 100);
}

TEST(ReportError, AbortIsSilentAlsoForDerivedClasses)
{
    BoxRecorder boxes;
    ReportError(EAbort(""));
    ReportError(EAbortKind("never shown"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// A control holding the mouse, as a slider does while it is dragged.
class GrabbingWidget : public QWidget {
  public:
    int cancels = 0;

  protected:
    // Only counts the event and passes it on. The widget does not release the mouse itself, so a
    // release seen by the test comes from the reporting code.
    bool event(QEvent* event) override
    {
        if (event->type() == CancelModeEvent())
            ++cancels;
        return QWidget::event(event);
    }
};

TEST(ReportError, EndsAnyMouseCaptureBeforeTheBoxAlsoWhenSilent)
{
    for (const bool silent : {false, true}) {
        GrabbingWidget grabber;
        grabber.show();
        grabber.grabMouse();
        BoxRecorder boxes;
        // Starts as the grabber because whileShown does not run in the silent pass and must leave
        // it so. In the other pass it has to become null, which shows that the capture ended
        // before the box and not after it.
        QWidget* grabbedWhileShown = &grabber;
        boxes.whileShown = [&](const MessageBoxRequest&) { grabbedWhileShown = QWidget::mouseGrabber(); };
        if (silent)
            ReportError(EAbort(""));
        else
            ReportError(EOverflow());
        EXPECT_EQ(grabber.cancels, 1) << "silent " << silent;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "silent " << silent;
        EXPECT_EQ(grabbedWhileShown, silent ? &grabber : nullptr);
    }
}

TEST(ShowAppMessageBox, GivesActivationAndFocusBackAfterTheBox)
{
    QWidget window;
    auto* const layout = new QVBoxLayout(&window);
    auto* const first = new QLineEdit(&window);
    auto* const second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    // Activation arrives through the window system some time after the request, and focusWidget()
    // names a widget only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // Declared outside the callback, so it is still open when the box is done. The first window
    // must then be activated on purpose and does not just move up because the other one vanished.
    QWidget other;

    BoxRecorder boxes;
    // What a box does to the desktop: another window becomes active, focus moves.
    boxes.whileShown = [&](const MessageBoxRequest&) {
        // Focus also moves within the first window, so merely activating that window again would
        // bring back `second` and not `first`.
        second->setFocus();
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    };
    ShowAppMessageBox("text", "caption", MessageBoxOk);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), first);
}

// Throws from a known place, so that the recorded address can be checked.
[[gnu::noinline]] void ThrowRuntimeError()
{
    // The throw has to stay in this function's own code. Inlined into a caller, its address would
    // lie outside the range that the LastThrowAddress test allows.
    throw std::runtime_error("not one of ours");
}

TEST(CalculatorErrorReporter, ReportsOurErrorsThroughReportErrorAndOthersAsTheLastResortDoes)
{
    BoxRecorder boxes;
    // None of the three exceptions leaves Deliver, so each gives one box and the test goes on. The
    // int stands for a thrown value that has no what() to ask.
    Deliver([] { throw EInvalidOp(); });
    Deliver([] { ThrowRuntimeError(); });
    Deliver([] { throw 42; });
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[0].text, "Invalid floating point operation.");
    EXPECT_EQ(boxes.boxes[0].caption, "Skarvel");

    // Not an Exception: class, module and address, no message, no full stop.
    const std::regex foreign("Exception (std::runtime_error|int) in module ui_tests at [0-9A-F]{8}\\.\n");
    for (std::size_t index = 1; index < 3; ++index) {
        const std::string text = boxes.boxes[index].text.toStdString();
        // regex_match needs the whole text to fit. The pattern ends with the line break, so the
        // message "not one of ours" must not follow.
        EXPECT_TRUE(std::regex_match(text, foreign)) << text;
        EXPECT_EQ(boxes.boxes[index].caption, "Application Error");
        EXPECT_EQ(boxes.boxes[index].flags, 0x2010u);
    }
    // The pattern accepts either class in both boxes. These two checks tie each class to its own
    // box.
    EXPECT_NE(boxes.boxes[1].text.indexOf("std::runtime_error"), -1);
    EXPECT_NE(boxes.boxes[2].text.indexOf("Exception int "), -1);
}

TEST(LastThrowAddress, IsInTheFunctionThatThrew)
{
    try {
        ThrowRuntimeError();
    } catch (const std::runtime_error&) {
        // Compared as integers, counted from the start of the function. The throw cannot be its
        // first instruction, hence strictly greater, and 256 bytes is ample for so short a
        // function.
        const auto address = reinterpret_cast<std::uintptr_t>(LastThrowAddress());
        const auto function = reinterpret_cast<std::uintptr_t>(&ThrowRuntimeError);
        EXPECT_GT(address, function);
        EXPECT_LT(address, function + 256);
    }
}

TEST(FatalErrorText, NamesClassModuleRelativeAddressAndMessage)
{
    const void* const address = reinterpret_cast<const void*>(&ThrowRuntimeError);
    Dl_info info{};
    // dladdr gives the address at which the module was loaded. Subtracting it makes the expected
    // number independent of that place: a function 0x1F2A0 bytes past the base reads 0001F2A0.
    ASSERT_NE(dladdr(address, &info), 0);
    char relative[32];
    std::snprintf(relative, sizeof relative, "%08llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address) -
                                                  reinterpret_cast<std::uintptr_t>(info.dli_fbase)));
    struct Case {
        std::string message, tail;
    };
    // Only a final full stop keeps the added one away here.
    const Case cases[] = {
        {"JPEG error #42", "JPEG error #42."},
        {"ends in a stop.", "ends in a stop."},
        {"ends in a bang!", "ends in a bang!."},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FatalErrorText("EExternal", address, c.message).toStdString(),
                  "Exception EExternal in module ui_tests at " + std::string(relative) + ".\n" + c.tail)
            << "message: " << c.message;
    }
    // Without an address there is no module to look up, so the text has "unknown" and zeros. The
    // first "Exception" is fixed wording, the second is the class name passed in.
    EXPECT_EQ(FatalErrorText("Exception", nullptr, "m").toStdString(),
              "Exception Exception in module unknown at 00000000.\nm.");
}

TEST(ReportFatalErrorDeathTest, ShowsTheApplicationErrorBoxAndExitsWithOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto fatal = [] {
        // A recorder's memory would be lost with the child, so this presenter prints the request
        // to standard error, which EXPECT_EXIT can match. The bars show where each field ends.
        SetMessageBoxPresenter([](const MessageBoxRequest& request) {
            std::fprintf(stderr, "[%s|%s|%x]", request.caption.toUtf8().constData(),
                         request.text.toUtf8().constData(), request.flags);
            return 1;
        });
        ReportFatalError(EConvertError("'x' is not a valid integer value"),
                         reinterpret_cast<const void*>(&ThrowRuntimeError));
    };
    EXPECT_EXIT(fatal(), testing::ExitedWithCode(1),
                "\\[Application Error\\|Exception EConvertError in module ui_tests at [0-9A-F]+\\.\n"
                "'x' is not a valid integer value\\.\\|2010\\]");
}

TEST(DefaultMessageBoxPresenter, ShowsAnApplicationModalPlainTextBoxWithOneOk)
{
    // Each member starts with a value other than the one expected, so a box that was never found
    // cannot pass.
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextFormat format = Qt::AutoText;
        bool found = false;
    } seen;
    // The presenter blocks in the box's own event loop, where this timer goes on ticking. It
    // therefore has to be started before the call.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* const box = dynamic_cast<QMessageBox*>(widget);
            // Other top-level windows are passed over, as is a box not yet visible; a later tick
            // finds it.
            if (box == nullptr || !box->isVisible())
                continue;
            // Everything is copied before the click, which ends the box.
            seen = {box->windowTitle(),
                    box->text(),
                    box->icon(),
                    static_cast<int>(box->buttons().size()),
                    box->windowModality(),
                    box->textFormat(),
                    true};
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    // With Qt::AutoText the tags would be taken as formatting and vanish. As plain text they must
    // show as typed.
    const QString markup = "<b>'31.5 '</b> is not a valid floating point value.";
    DefaultMessageBoxPresenter()(
        MessageBoxRequest{markup, "Skarvel", MessageBoxOk | MessageBoxIconError, markup});
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Skarvel");
    EXPECT_EQ(seen.text, markup);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.format, Qt::PlainText);
}

// What the default presenter's box is like on screen, read while it is open.
struct ShownBox {
    QString text, accessibleText;
    // All three are in global coordinates, so they can be compared directly.
    QRect frame, okButton, screen;
    bool found = false;
};

// Opens the real box and returns what was read from it. The timer ticks every 20 ms while the
// presenter blocks, fills `seen` once a message box is visible and clicks OK, which lets the
// presenter return.
ShownBox PresentAndClose(const MessageBoxRequest& request)
{
    ShownBox seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* const box = dynamic_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible())
                continue;
            QAbstractButton* const ok = box->button(QMessageBox::Ok);
            // Qt gives its message box's text label this object name. The label is what a screen
            // reader is told about, so the accessible text is asked of it.
            auto* const label = box->findChild<QLabel*>("qt_msgbox_label");
            QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(label);
            seen = {box->text(),
                    accessible != nullptr ? accessible->text(QAccessible::Name) : QString(),
                    box->frameGeometry(),
                    QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
                    box->screen()->availableGeometry(),
                    true};
            ok->click();
        }
    });
    closer.start(20);
    DefaultMessageBoxPresenter()(request);
    return seen;
}

TEST(DefaultMessageBoxPresenter, FitsAnyTextOnTheScreenWithItsOkButton)
{
    struct Case {
        const char* name;
        QString shown;
    };
    // The texts strain the box in different ways: words that wrap into very many lines, one word
    // with no place to wrap, and lines that are short but too many. The last was already shortened
    // and should need no further cut.
    const Case cases[] = {
        {"a megabyte of words", QString("33 ").repeated(350000)},
        {"a megabyte without a blank", QString(1 << 20, '7')},
        {"ten thousand lines", QString("x\n").repeated(10000)},
        {"a typed megabyte as the report shows it",
         ShownErrorBoxText(RejectedTextError(std::string(1 << 20, 'x'), "integer"))},
    };
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        const ShownBox seen = PresentAndClose(
            MessageBoxRequest{c.shown, "Skarvel", MessageBoxOk | MessageBoxIconError, c.shown});
        // Measured, not asserted: how long until the box was shown and closed.
        testing::Test::RecordProperty(std::string(c.name) + " ms", static_cast<int>(clock.elapsed()));
        ASSERT_TRUE(seen.found) << c.name;
        // That is 4096 characters and the ellipsis.
        EXPECT_LE(seen.text.size(), 4097) << c.name;
        // A text cut by the presenter ends in the ellipsis, which is taken off before comparing.
        // The shortened report has its ellipsis in the middle and ends in a full stop, so it is
        // compared as it is.
        EXPECT_TRUE(c.shown.startsWith(seen.text.endsWith(QChar(0x2026)) ? seen.text.chopped(1) : seen.text))
            << c.name;
        EXPECT_LE(seen.frame.width(), seen.screen.width()) << c.name;
        EXPECT_LE(seen.frame.height(), seen.screen.height()) << c.name;
        // The whole button has to be on the screen, or the user could not close the box with the
        // mouse.
        EXPECT_TRUE(seen.screen.contains(seen.okButton)) << c.name;
        // A screen reader reads what the box shows.
        EXPECT_EQ(seen.accessibleText, seen.text) << c.name;
    }
}

} // namespace
} // namespace skarvel::test
