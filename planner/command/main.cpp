// skarvel-plan: the planner on the command line. JSON and CSV are written
// here without Qt; everything said in the user's words is the speech
// module's.
#include "planner/command/command_line.h"
#include "planner/command/machine_output.h"
#include "planner/command/output_buffer.h"
#include "planner/command/plan_steps.h"
#include "planner/command/speech_module.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    using namespace skarvel::planner;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    const Request* request = parsed.request ? &*parsed.request : nullptr;
    if (!request || request->help || request->version || request->format == Format::Text ||
        FirstFailedStep(*request))
        return RunSpeechModule(argc, argv);

    OutputBuffer out(WriteToStandardOutput);
    if (request->format == Format::Json)
        WriteJson(*request, out);
    else
        WriteCsv(*request, out);
    out.Flush();
    return 0;
}
