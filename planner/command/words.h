#pragma once

// The part of skarvel-plan that words its output for people: usage errors,
// --help, --version, no solution, and the text table, in the user's language.
// It is a module of its own, loaded only when it is needed, so that JSON and
// CSV output start without loading Qt.
extern "C" int SkarvelPlanInWords(int argc, char** argv);

namespace skarvel::planner {

// A command line that cannot be used, or a program without its words.
inline constexpr int ExitUsage = 2;

inline constexpr const char* WordsEntry = "SkarvelPlanInWords";

} // namespace skarvel::planner
