#include "planner/command/words_module.h"

#include "planner/command/words.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace skarvel::planner {
namespace {

// Why a file or folder may not give the program its words: it must belong to
// root or to the user, and no one else may write to it.
std::string Unsafe(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return path.string() + ": " + std::strerror(errno);
    if (status.st_uid != 0 && status.st_uid != ::geteuid())
        return path.string() + " belongs to someone else";
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return path.string() + " can be written by others";
    return {};
}

} // namespace

WordsModulePlace FindWordsModule(const char* programLink)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink(programLink, error);
    if (error || !program.is_absolute())
        return {{},
                std::string("cannot find its own file (") + programLink + ": " +
                    (error ? error.message() : "not an absolute path") +
                    "), and its words live in a module beside it"};
    const std::filesystem::path folder =
        (program.parent_path() / SKARVEL_PLAN_WORDS_FOLDER).lexically_normal();
    const std::filesystem::path module = folder / SKARVEL_PLAN_WORDS_FILE;
    for (const std::filesystem::path& place : {folder, module}) {
        if (const std::string unsafe = Unsafe(place); !unsafe.empty())
            return {{}, "cannot load its words module " + module.string() + ": " + unsafe};
    }
    return {module.string(), {}};
}

int RunWordsModule(int argc, char** argv, const char* programLink)
{
    const WordsModulePlace place = FindWordsModule(programLink);
    if (place.path.empty()) {
        std::fprintf(stderr, "skarvel-plan: %s\n", place.refusal.c_str());
        return ExitUsage;
    }
    // Never closed: Qt's objects in the module live until the program ends.
    void* module = dlopen(place.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, WordsEntry) : nullptr;
    if (!entry) {
        // Without the module there is no translation: the loader's own words.
        std::fprintf(stderr, "skarvel-plan: %s\n", dlerror());
        return ExitUsage;
    }
    return reinterpret_cast<decltype(&SkarvelPlanInWords)>(entry)(argc, argv);
}

} // namespace skarvel::planner
