#pragma once

#include <utility>

namespace skarvel {

// Reports the exception now being handled with ReportError (or, for an
// object that is not an Exception, as the last-resort report does, without
// ending the program). Call only inside a catch block.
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
