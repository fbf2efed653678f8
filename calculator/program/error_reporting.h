#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace skarvel {

class Exception;

// Message box flags, with the values of the system's message box.
inline constexpr unsigned MessageBoxOk = 0x0000;
inline constexpr unsigned MessageBoxIconError = 0x0010;
inline constexpr unsigned MessageBoxTaskModal = 0x2000;

// One message box to show: the report's text in full, the caption, which
// buttons and icon, and what the box displays of the text (typed text in it
// shortened and isolated, see ShownQuotedText).
struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned flags;
    QString shown;
};

// Shows a box and waits until it is closed; returns the button pressed. The
// default shows a QMessageBox; tests put a recorder in its place.
using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);
MessageBoxPresenter DefaultMessageBoxPresenter();

// Shows an application-modal box and, afterwards, gives the activation and
// the keyboard focus back to the window and control that had them. The box
// displays the text as it is (ReportError shows typed text in it apart).
int ShowAppMessageBox(const QString& text, const QString& caption, unsigned flags);

// The application title: the caption of every error report.
QString ApplicationTitle();

// Reports an error that escaped the handling of one event. EAbort is silent.
void ReportError(const Exception& error);

// The calculator's reporter for the delivery boundary: our errors through
// ReportError, any other object as the last-resort report shows it, without
// ending the program. Call only inside a catch block.
void ReportCalculatorException();

// The text ReportError shows: the message, with "." appended unless it is
// empty or its last character's code is at most that of the full stop.
QString ErrorBoxText(const Exception& error);

// What the box of ReportError displays: ErrorBoxText with the text the
// message quotes from the user shown as ShownQuotedText shows it.
QString ShownErrorBoxText(const Exception& error);

// The last-resort text: "Exception %s in module %s at %p.\n%s%s", the module
// and the address relative to it taken from the dynamic loader.
QString FatalErrorText(const char* className, const void* address, const std::string& message);

// Reports an error that escaped start-up in a task-modal "Application Error"
// box and ends the program with exit code 1.
[[noreturn]] void ReportFatalError(const std::exception& error, const void* address);

} // namespace skarvel
