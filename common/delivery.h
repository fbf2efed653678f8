#pragma once

#include <functional>
#include <utility>

namespace skarvel {

// Reports the exception now being handled. Each program installs its own
// reporter at start-up; call only inside a catch block.
using ErrorReporter = std::function<void()>;
void SetErrorReporter(ErrorReporter reporter);
void ReportCurrentException() noexcept;

// The one door through which Qt enters our code: every signal and event
// handler runs inside Deliver, so no exception ever crosses Qt.
template <class Work> void Deliver(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace skarvel
