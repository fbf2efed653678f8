#pragma once

#include <string>

namespace skarvel::planner {

// Where the words module lies beside the program, or why it is not loaded
// from there (in English: without the module there are no translations).
struct WordsModulePlace {
    std::string path;
    std::string refusal;
};

// The module below the folder of the program that the link names (the
// kernel's link to the running program): never a path relative to the working
// directory, and only in a folder that no one but root or the user can write.
WordsModulePlace FindWordsModule(const char* programLink);

// Loads the words module and hands it the command line; its exit code, or
// the usage exit code with the reason when the module cannot be loaded.
int RunWordsModule(int argc, char** argv, const char* programLink = "/proc/self/exe");

} // namespace skarvel::planner
