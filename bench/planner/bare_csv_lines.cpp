// The sweep's baseline: 10,000 lines of nine numbers (or as many as the
// first argument says), each the shortest decimal of a double,
// comma-separated, written in large blocks.
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    constexpr int Lines = 10000;
    const int numbers = argc > 1 ? std::atoi(argv[1]) : 9;
    std::string out;
    out.reserve(1 << 17);
    std::array<char, 32> buffer{};
    for (int line = 0; line < Lines; ++line) {
        const double b = 250.0 + line * 0.025;
        for (int column = 0; column < numbers; ++column) {
            // Values with as many digits as the planner's.
            const double value = b * (column + 1.37) / 3.1;
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
            out.append(buffer.data(), result.ptr);
            out += column + 1 < numbers ? "," : "\r\n";
        }
        if (out.size() >= (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
