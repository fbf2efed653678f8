// Random command lines (arguments separated by NUL bytes) through the option
// parser, the model and the JSON and CSV writers: no crash; a command line is
// either refused with a reason, or has no solution with at least one
// problem, or gives finite positive values that obey the lens equation
// and are written as decimal numbers, every CSV row as wide as its header.
#include "fuzz/planner/require.h"
#include "planner/command/command_line.h"
#include "planner/output/machine_output.h"
#include "planner/output/output_buffer.h"
#include "planner/output/output_keys.h"
#include "planner/output/plan_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using skarvel::fuzz::Require;

using namespace skarvel::planner;

// Long sweeps are cut short: the rows beyond are made the same way.
constexpr std::size_t MaxFuzzedRows = 200;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// The lens's principal planes may stand outside its barrel: their places
// from the glass are the only figures that may be below zero.
// The principal planes may stand outside the barrel; the picture's offset
// and the panel's shift go either way from the axis.
bool MayBeNegative(const OutputKey& key)
{
    return key.key == "panel_principal_plane_cm" || key.key == "screen_principal_plane_cm" ||
           key.key == "picture_offset_x_cm" || key.key == "picture_offset_y_cm" ||
           key.key == "shift_for_same_raise_cm";
}

void CheckSolution(const Solution& s)
{
    for (const OutputKey& key : OutputKeys()) {
        if (const auto value = key.value(s))
            Require(std::isfinite(*value) && (*value >= 0.0 || MayBeNegative(key)),
                    "a value is negative, NaN or infinite");
    }
    Require(s.focalLength > 0.0 && s.panelLens >= s.focalLength && s.lensScreen >= s.focalLength,
            "g and b lie beyond f (or at it after rounding)");
    // 1/f = 1/g + 1/b, written without reciprocals that might overflow.
    Require(Near(s.focalLength * (s.panelLens + s.lensScreen), s.panelLens * s.lensScreen) ||
                !std::isfinite(s.panelLens * s.lensScreen),
            "thin-lens equation");
    Require(Near(s.panelScreen, s.panelGlass + s.lens.length + s.glassScreen), "L = a + t + c");
    Require(Near(s.magnification * s.panelLens, s.lensScreen), "V = b / g");
}

// What the model promises of every solution, checked in long double: all
// five values finite and positive, the panel and the screen beyond the focal
// length, and L = a + t + c (g + b for a thin lens) to within a few units in
// the last place of L.
void CheckInvariants(const Solution& s)
{
    for (const double value : {s.focalLength, s.panelLens, s.lensScreen, s.panelScreen, s.magnification})
        Require(std::isfinite(value) && value > 0.0, "a geometric value that is not finite and positive");
    Require(s.panelLens > s.focalLength && s.lensScreen > s.focalLength, "g or b not beyond f");
    Require(s.panelGlass > 0.0 && s.glassScreen > 0.0, "the panel or the screen inside the lens");
    const long double sum = static_cast<long double>(s.panelGlass) + s.lens.length + s.glassScreen;
    const long double ulp = std::nextafter(s.panelScreen, HUGE_VAL) - s.panelScreen;
    Require(std::fabs(sum - s.panelScreen) <= 4.0L * ulp, "L is not a + t + c");
}

// Every value between separators is a key in quotes, a header name, a plain
// decimal number or, in JSON, a yes or no (true, false): never "nan" or "inf".
void CheckValues(const std::string& text, Format format)
{
    const std::string_view separators = format == Format::Csv ? ",\r\n" : ",:[]{}\n";
    std::size_t start = 0;
    const std::size_t firstRow = format == Format::Csv ? text.find("\r\n") + 2 : 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view token(text.data() + start, end - start);
        const bool yesOrNo = format == Format::Json && (token == "true" || token == "false");
        if (!token.empty() && token.front() != '"' && start >= firstRow && !yesOrNo)
            Require(token.find_first_not_of("0123456789.e+-") == std::string_view::npos,
                    "a value that is not a decimal number");
        start = end + 1;
    }
}

void CheckWritten(const std::string& text, Format format)
{
    CheckValues(text, format);
    if (format != Format::Csv)
        return;
    std::size_t width = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        Require(end != std::string::npos, "CSV row without CRLF");
        const std::size_t fields =
            1 + static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                                    text.begin() + static_cast<std::ptrdiff_t>(end), ','));
        Require(width == 0 || fields == width, "CSV row not as wide as its header");
        width = fields;
        start = end + 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.request) {
        Require(parsed.error.kind != UsageErrorKind::BadValue || parsed.error.textError != TextError::None,
                "a refused value without its reason");
        return 0;
    }
    Request& request = *parsed.request;
    if (request.sweep)
        request.sweep->rows = std::min(request.sweep->rows, MaxFuzzedRows);

    if (const auto failed = FirstFailedStep(request)) {
        Require(!failed->result.problems.empty(), "no solution without a problem");
        Require(failed->result.Solutions().empty(), "a solution beside a problem");
        return 0;
    }
    for (std::size_t row = 0; row < StepCount(request); ++row) {
        const PlanResult result = SolveStep(request, row);
        Require(result.problems.empty() && (result.Solutions().size() == 1 || result.Solutions().size() == 2),
                "one or two solutions and no problem");
        for (const Solution& solution : result.Solutions()) {
            CheckSolution(solution);
            CheckInvariants(solution);
        }
    }
    for (const Format format : {Format::Json, Format::Csv}) {
        std::string written;
        {
            OutputBuffer out([&](std::string_view text) { written += text; });
            format == Format::Json ? WriteJson(request, out) : WriteCsv(request, out);
        }
        Require(!written.empty(), "a result without output");
        CheckWritten(written, format);
    }
    return 0;
}
