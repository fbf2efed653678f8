// skarvel-plan: the planner on the command line. JSON and CSV are written
// here without Qt; everything worded for people is the words module's.
#include "planner/command/command_line.h"
#include "planner/command/standard_output.h"
#include "planner/command/words_module.h"
#include "planner/output/machine_output.h"
#include "planner/output/output_buffer.h"
#include "planner/output/plan_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// A standard stream started closed is held by /dev/null opened for reading
// only: writing to it fails as writing to the closed stream would, and no
// file the program opens later (the module, Qt's own) takes its number.
void HoldClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (held != stream && held != -1)
                ::close(held);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace skarvel::planner;
    HoldClosedStandardStreams();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // A faulty parts file is reported in words, beside any output.
    const PartsLibrary parts = PartsFor(arguments);
    const ParsedCommandLine parsed = ParseCommandLine(arguments, parts);
    const Request* request = parsed.request ? &*parsed.request : nullptr;
    if (!request || request->help || request->version || request->listParts ||
        request->format == Format::Text || !parts.reports.empty() || FirstFailedStep(*request))
        return RunWordsModule(argc, argv);

    OutputBuffer out(WriteToStandardOutput);
    if (request->format == Format::Json)
        WriteJson(*request, out);
    else
        WriteCsv(*request, out);
    if (out.Flush())
        return 0;
    // JSON and CSV never load the module: English, as the loader's words.
    std::fprintf(stderr, "skarvel-plan: cannot write the output: %s\n", std::strerror(out.Error()));
    return ExitWriteFailed;
}
