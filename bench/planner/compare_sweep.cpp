// A 10,000-step sweep written as CSV by skarvel-plan, as a whole process,
// beside a bare program printing 10,000 lines of nine numbers (and of 13,
// as many as the sweep prints): each program is started RUNS times, in turn
// with the others so that a machine whose speed drifts disturbs all alike,
// and the median and the least wall time and processor time (user + system,
// from the kernel's own accounts) are compared. Goal: at most 1.5 times
// the nine-number baseline.
// Usage: compare_sweep SKARVEL_PLAN BARE_CSV_LINES [RUNS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<double> wallMs;
    std::vector<double> processorMs;
};

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Starts the program with its output in `output` (a file descriptor);
// returns false when it could not run or did not end with exit code 0.
bool RunOnce(Program& program, int output)
{
    std::vector<char*> argv;
    for (std::string& argument : program.arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return false;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    program.wallMs.push_back(wall.count());
    program.processorMs.push_back(Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The number of lines the program writes.
long LinesOf(Program program)
{
    std::FILE* file = std::tmpfile();
    if (!file || !RunOnce(program, fileno(file)))
        return -1;
    std::rewind(file);
    long lines = 0;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        lines += c == '\n';
    std::fclose(file);
    return lines;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: compare_sweep SKARVEL_PLAN BARE_CSV_LINES [RUNS]\n");
        return 2;
    }
    const int runs = argc == 4 ? std::atoi(argv[3]) : 101;
    std::vector<Program> programs = {
        {"skarvel-plan",
         {argv[1], "--panel-diagonal", "25.4", "--focal-length", "31.5", "--sweep",
          "lens-screen=100..10099:1", "--format", "csv"},
         {},
         {}},
        {"bare, 9 numbers", {argv[2], "9"}, {}, {}},
        {"bare, 13 numbers", {argv[2], "13"}, {}, {}},
    };
    const long expected[] = {10001, 10000, 10000};
    for (std::size_t index = 0; index < programs.size(); ++index) {
        if (LinesOf(programs[index]) != expected[index]) {
            std::fprintf(stderr, "%s did not write %ld lines\n", programs[index].name.c_str(),
                         expected[index]);
            return 1;
        }
    }
    const int null = open("/dev/null", O_WRONLY);
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            if (!RunOnce(program, null)) {
                std::fprintf(stderr, "%s failed\n", program.name.c_str());
                return 1;
            }
        }
    }
    std::printf("10,000-step CSV sweep, %d runs each, in ms (goal: at most 1.5 times nine numbers a line)\n",
                runs);
    const Program& plan = programs[0];
    for (const bool processor : {false, true}) {
        const auto times = [processor](const Program& program) {
            return processor ? program.processorMs : program.wallMs;
        };
        std::printf("  %-32s median   least   skarvel-plan takes (median, least)\n",
                    processor ? "processor time (user + system)" : "wall time");
        for (const Program& program : programs) {
            std::printf("    %-30s %6.2f  %6.2f", program.name.c_str(), Median(times(program)),
                        Least(times(program)));
            if (&program != &plan)
                std::printf("   %.2f, %.2f times this", Median(times(plan)) / Median(times(program)),
                            Least(times(plan)) / Least(times(program)));
            std::printf("\n");
        }
    }
    return 0;
}
