#pragma once

namespace skarvel::planner {

// Loads the speech module and hands it the command line; its exit code, or
// the usage exit code with the loader's reason when the module is missing.
int RunSpeechModule(int argc, char** argv);

} // namespace skarvel::planner
