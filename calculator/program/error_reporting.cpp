#include "calculator/program/error_reporting.h"

#include "calculator/program/box_text.h"
#include "calculator/program/throw_address.h"
#include "calculator/window/cancel_mode.h"
#include "calculator/window/qt_text.h"
#include "core/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace skarvel {

namespace {

constexpr int ButtonOk = 1;

int PresentQtMessageBox(const MessageBoxRequest& request)
{
    // A task-modal box has no owner; an application-modal one sits over the
    // active window.
    QWidget* const owner =
        (request.flags & MessageBoxTaskModal) != 0 ? nullptr : QApplication::activeWindow();
    const QMessageBox::Icon icon =
        (request.flags & MessageBoxIconError) != 0 ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, request.caption, QString(), QMessageBox::Ok, owner);
    // The text may hold whatever the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    // However long the text, the box fits on the screen with its OK button.
    const QScreen* const screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize space = screen != nullptr ? screen->availableGeometry().size() : QSize(640, 480);
    box.setText(FittedBoxText(request.shown, box.fontMetrics(), space));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return ButtonOk;
}

// Every message of this program ends in a letter and gets a full stop.
bool TakesFullStop(const std::string& message)
{
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

MessageBoxPresenter& Presenter()
{
    static MessageBoxPresenter presenter = PresentQtMessageBox;
    return presenter;
}

std::string Demangled(const char* mangled)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string ClassNameOf(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return ours->ClassName();
    return Demangled(typeid(error).name());
}

void ShowFatalBox(const QString& text)
{
    if (QCoreApplication::instance() == nullptr) {
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    ShowAppMessageBox(text, QStringLiteral("Application Error"),
                      MessageBoxOk | MessageBoxIconError | MessageBoxTaskModal);
}

// An object that is no Exception: shown like a fatal error, without a message.
void ReportForeignObject()
{
    EnterCancelMode();
    const std::type_info* const type = abi::__cxa_current_exception_type();
    const std::string name = type != nullptr ? Demangled(type->name()) : std::string("unknown");
    ShowFatalBox(FatalErrorText(name.c_str(), LastThrowAddress(), {}));
}

// The box of ShowAppMessageBox, for a request that says what it shows.
int ShowBox(const MessageBoxRequest& request)
{
    // Given back in every case, also when showing fails.
    struct Restore {
        QPointer<QWidget> active = QApplication::activeWindow();
        QPointer<QWidget> focus = QApplication::focusWidget();
        ~Restore()
        {
            if (active)
                active->activateWindow();
            if (focus)
                focus->setFocus(Qt::OtherFocusReason);
        }
    } restore;
    return Presenter()(request);
}

} // namespace

void SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    Presenter() = std::move(presenter);
}

MessageBoxPresenter DefaultMessageBoxPresenter()
{
    return PresentQtMessageBox;
}

int ShowAppMessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return ShowBox(MessageBoxRequest{text, caption, flags, text});
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

QString ErrorBoxText(const Exception& error)
{
    std::string text = error.Message();
    if (TakesFullStop(text))
        text += '.';
    return QString::fromStdString(text);
}

QString ShownErrorBoxText(const Exception& error)
{
    const std::string& message = error.Message();
    if (!error.Quoted())
        return ErrorBoxText(error);
    // Typed text sits between ASCII characters of the sentence, so each part
    // decodes on its own as it would within the whole.
    const std::string_view whole = message;
    const auto [offset, length] = *error.Quoted();
    QString shown = ToQString(whole.substr(0, offset)) +
                    ShownQuotedText(ToQString(whole.substr(offset, length))) +
                    ToQString(whole.substr(offset + length));
    if (TakesFullStop(message))
        shown += '.';
    return shown;
}

void ReportError(const Exception& error)
{
    EnterCancelMode();
    if (dynamic_cast<const EAbort*>(&error) != nullptr)
        return;
    ShowBox(MessageBoxRequest{ErrorBoxText(error), ApplicationTitle(), MessageBoxOk | MessageBoxIconError,
                              ShownErrorBoxText(error)});
}

QString FatalErrorText(const char* className, const void* address, const std::string& message)
{
    std::string module = "unknown";
    auto offset = reinterpret_cast<std::uintptr_t>(address);
    Dl_info info{};
    if (address != nullptr && dladdr(address, &info) != 0 && info.dli_fname != nullptr) {
        const std::string path = info.dli_fname;
        module = path.substr(path.find_last_of('/') + 1);
        offset -= reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    }
    char where[32];
    std::snprintf(where, sizeof where, "%08llX", static_cast<unsigned long long>(offset));
    std::string text =
        "Exception " + std::string(className) + " in module " + module + " at " + where + ".\n" + message;
    if (!message.empty() && message.back() != '.')
        text += '.';
    return QString::fromStdString(text);
}

void ReportFatalError(const std::exception& error, const void* address)
{
    const auto* ours = dynamic_cast<const Exception*>(&error);
    ShowFatalBox(FatalErrorText(ClassNameOf(error).c_str(), address,
                                ours != nullptr ? ours->Message() : error.what()));
    std::fflush(nullptr);
    // Nothing below start-up may run any more: no unwinding, no clean-up.
    std::_Exit(1);
}

void ReportCalculatorException()
{
    try {
        throw;
    } catch (const Exception& error) {
        ReportError(error);
    } catch (...) {
        ReportForeignObject();
    }
}

} // namespace skarvel
