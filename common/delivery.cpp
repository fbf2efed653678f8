#include "common/delivery.h"

#include <cstdio>
#include <exception>

namespace skarvel {

namespace {

// Until a program installs its reporter, an error is at least not silent.
void ReportToStandardError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("unknown error\n", stderr);
    }
}

ErrorReporter& Reporter()
{
    static ErrorReporter reporter = ReportToStandardError;
    return reporter;
}

} // namespace

void SetErrorReporter(ErrorReporter reporter)
{
    Reporter() = reporter ? std::move(reporter) : ErrorReporter(ReportToStandardError);
}

void ReportCurrentException() noexcept
{
    try {
        Reporter()();
    } catch (...) {
        // Reporting itself failed (no memory for the box): nothing is left to tell.
    }
}

} // namespace skarvel
