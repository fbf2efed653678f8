/*
 * Holds the c_library functions that write and read doubles to the answers of std::to_chars and
 * std::from_chars, so no expected text is spelled out by hand. TestValues extends EdgeValues with
 * powers of two, long decimals and random doubles; its fixed seed gives the tests of one build the
 * same list. Two tests compare written text, and the third turns the list into texts, adds
 * out-of-range, tied and malformed ones, and compares what is read back.
 */
#include "planner/model/double_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace skarvel::planner {
namespace {

// Doubles that try the writers' edges: powers of ten, halves that round both
// ways, the ends of the range, subnormals, and values just beside them.
std::vector<double> EdgeValues()
{
    std::vector<double> values = {
        0.0,     -0.0,  1.0,   -1.0,     0.1,   0.5,     1.5,    2.5,
        0.125,   0.375, 1e-7,  1e15,     1e16,  1e21,    1e22,   1e23,
        123.456, 9.63,  34.77, 244.7305, 31.5,  335.0,   5e-324, 2.2250738585072014e-308,
        1e-5,    1e-4,  0.001, 123456.0, 1e300, -2.5e-9, 0.3,    2.0 / 3.0};
    values.push_back(std::numeric_limits<double>::max());
    values.push_back(std::numeric_limits<double>::min());
    // Taken before the loop, which appends to the same vector: only the starting values are
    // stepped from, not their neighbours.
    const std::size_t count = values.size();
    for (std::size_t index = 0; index < count; ++index) {
        values.push_back(std::nextafter(values[index], 0.0));
        // The step up from the largest double is infinity, so the list is not all finite. The
        // first test writes it too; the 1e30 limits of the other two leave it out.
        values.push_back(std::nextafter(values[index], std::numeric_limits<double>::infinity()));
    }
    return values;
}

std::vector<double> TestValues()
{
    std::vector<double> values = EdgeValues();
    std::mt19937_64 random(20261217);
    // Any bit pattern that is a finite double, and plain lengths of a plan.
    std::uniform_real_distribution<double> length(0.0, 10000.0);
    // Powers of two, whose gaps below and above differ, and decimals of 15 to
    // 17 digits, where the writer's search starts beyond the short texts.
    for (int exponent = -1074; exponent <= 1023; exponent += 7) {
        const double power = std::ldexp(1.0, exponent);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)});
    }
    std::uniform_int_distribution<std::int64_t> digits(100000000000000, 99999999999999999);
    std::uniform_int_distribution<int> exponents(-30, 30);
    // The products stay between 1e14 · 1e-30 = 1e-16 and 1e17 · 1e30 = 1e47, so std::stod does not
    // throw for range.
    for (int count = 0; count < 3000; ++count)
        values.push_back(std::stod(std::to_string(digits(random)) + "e" + std::to_string(exponents(random))));
    while (values.size() < 20000) {
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(std::round(length(random) * 100.0) / 100.0);
    }
    return values;
}

std::string Written(char* (*write)(char*, char*, double), double value)
{
    // The longest texts here are fixed ones of tiny values: 5e-324 takes "0.", 323 zeros and a 5,
    // 326 characters.
    std::array<char, 400> buffer{};
    return {buffer.data(), write(buffer.data(), buffer.data() + buffer.size(), value)};
}

std::string Standard(double value, std::chars_format format)
{
    std::array<char, 400> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

TEST(DoubleChars, TheCLibraryWritesTheShortestTextsTheStandardLibraryWrites)
{
    for (const double value : TestValues()) {
        std::array<char, 400> buffer{};
        // Without a format the shorter of fixed and scientific wins, and fixed wins a tie: 0.001
        // stays "0.001" beside "1e-03", but 0.0001 becomes "1e-04".
        const std::string shortest(buffer.data(),
                                   std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
        ASSERT_EQ(Written(c_library::ShortestChars, value), shortest) << value;
        ASSERT_EQ(Written(c_library::ScientificChars, value), Standard(value, std::chars_format::scientific))
            << shortest;
    }
}

TEST(DoubleChars, TheCLibraryRoundsToDecimalsAsTheStandardLibraryDoes)
{
    for (const double value : TestValues()) {
        if (std::abs(value) > 1e30)
            continue;
        // Exact halves go to the even digit: 2.5 to 0 decimals is "2", 0.125 to 2 is "0.12", while
        // the double just above 0.125 gives "0.13".
        for (const int decimals : {0, 1, 2, 4, 6, 15}) {
            std::array<char, 400> expected{};
            std::array<char, 400> written{};
            char* const end = std::to_chars(expected.data(), expected.data() + expected.size(), value,
                                            std::chars_format::fixed, decimals)
                                  .ptr;
            char* const writtenEnd =
                c_library::FixedChars(written.data(), written.data() + written.size(), value, decimals);
            ASSERT_EQ(std::string(written.data(), writtenEnd), std::string(expected.data(), end))
                << value << " to " << decimals;
        }
    }
}

TEST(DoubleChars, TheCLibraryReadsWhatTheStandardLibraryReads)
{
    // 9007199254740993 is 2^53 + 1, midway between doubles ending in 992 and 994: the tie reads as
    // the even 992, and the tiny extra decimal tips it to 994.
    std::vector<std::string> texts = {"0", "0.", ".5", "1.5", "335", "25.4", "0.1", "00012.50",
                                      // Beyond the range, below it, and a subnormal.
                                      std::string(400, '9'), "0." + std::string(400, '0') + "1",
                                      "0." + std::string(323, '0') + "5",
                                      // Halfway between two doubles, and one digit beside.
                                      "9007199254740993", "9007199254740993.0000000001", "."};
    for (const double value : TestValues()) {
        if (std::abs(value) < 1e30)
            texts.push_back(Standard(std::abs(value), std::chars_format::fixed));
    }
    for (const std::string& text : texts) {
        double expected = 0.0;
        const auto [expectedEnd, expectedError] =
            std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        const CharsRead read = c_library::ReadFixedChars(text.data(), text.data() + text.size());
        ASSERT_EQ(read.error, expectedError) << text;
        // On an error std::from_chars leaves the value untouched, so only the error codes are
        // compared then.
        if (expectedError == std::errc()) {
            ASSERT_EQ(read.end, expectedEnd) << text;
            // Comparing bits also tells 0.0 from -0.0, which == would take as equal.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(expected))
                << text;
        }
    }
}

} // namespace
} // namespace skarvel::planner
