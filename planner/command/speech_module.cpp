#include "planner/command/speech_module.h"

#include "planner/command/speech.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace skarvel::planner {
namespace {

// Beside the program's own file, never through a search path: no other
// folder, and not the working directory, can put a module in its place.
std::string ModulePath()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / SKARVEL_PLAN_SPEECH_FOLDER / SpeechModuleFile).string();
}

} // namespace

int RunSpeechModule(int argc, char** argv)
{
    // Never closed: Qt's objects in the module live until the program ends.
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, SpeechEntry) : nullptr;
    if (!entry) {
        // Without the module there is no translation: the loader's own words.
        std::fprintf(stderr, "skarvel-plan: %s\n", dlerror());
        return ExitUsage;
    }
    return reinterpret_cast<decltype(&SkarvelPlanSpeak)>(entry)(argc, argv);
}

} // namespace skarvel::planner
