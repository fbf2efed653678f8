#pragma once

// The part of skarvel-plan that speaks to the user: usage errors, --help,
// --version, no solution, and the text table, in the user's language. It is a
// module of its own, loaded only when it is needed, so that JSON and CSV
// output start without loading Qt.
extern "C" int SkarvelPlanSpeak(int argc, char** argv);

namespace skarvel::planner {

// A command line that cannot be used, or a program that cannot speak.
inline constexpr int ExitUsage = 2;

inline constexpr const char* SpeechModuleFile = "skarvel-plan-speech.so";
inline constexpr const char* SpeechEntry = "SkarvelPlanSpeak";

} // namespace skarvel::planner
