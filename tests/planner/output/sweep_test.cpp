// The rows of a sweep over a span typed by the user: the count for ordinary
// spans, none for spans that run backwards, never end or are too long, and
// for any numbers at all never more than the bound, with the last row within
// the span and the next one beyond it. The room's table is such a sweep.
#include "planner/output/plan_steps.h"
#include "planner/output/sweep.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace skarvel::test {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Tiniest = std::numeric_limits<double>::denorm_min();

struct SpanCase {
    double from;
    double to;
    double step;
    std::optional<std::size_t> rows;
};

// The rows of the sweep over the span, none without a sweep.
std::optional<std::size_t> Rows(double from, double to, double step, std::size_t maxRows)
{
    const std::optional<planner::Sweep> sweep =
        planner::SweepOver(planner::Field::LensScreen, from, to, step, maxRows);
    return sweep ? std::optional(sweep->rows) : std::nullopt;
}

TEST(PlannerSweepRows, CountsOrdinarySpansAndRefusesOddOnes)
{
    const SpanCase cases[] = {
        {250, 500, 10, 26},
        {300, 450, 1, 151},
        {400, 400, 1, 1},
        {0.1, 0.3, 0.1, 3},
        {1, 1000, 1, 1000},
        {0, 1000, 1, std::nullopt},
        {450, 300, 1, std::nullopt},
        {300, 299.99999999999994, 1, std::nullopt},
        {300, 450, 0, std::nullopt},
        {300, 450, -1, std::nullopt},
        {300, 450, Tiniest, std::nullopt},
        {300, 450, NaN, std::nullopt},
        {NaN, 450, 1, std::nullopt},
        {300, NaN, 1, std::nullopt},
        {300, Infinity, 1, std::nullopt},
        {-Infinity, 450, 1, std::nullopt},
        {-Largest, Largest, 1, std::nullopt},
        {-Largest, Largest, Largest, std::nullopt},
        {300, 450, Infinity, 1},
    };
    for (const SpanCase& c : cases)
        EXPECT_EQ(Rows(c.from, c.to, c.step, 1000), c.rows) << c.from << ".." << c.to << ":" << c.step;
}

// Any bit pattern, so that NaNs, infinities, subnormals and huge values come
// up as often as ordinary numbers.
double AnyDouble(std::mt19937_64& random)
{
    return std::bit_cast<double>(random());
}

TEST(PlannerSweepRows, NeverExceedsItsBoundAndCoversTheSpan)
{
    constexpr std::size_t MaxRows = 1000;
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> ordinary(-1000.0, 1000.0);
    for (int run = 0; run < 200000; ++run) {
        const bool odd = run % 2 == 0;
        const double from = odd ? AnyDouble(random) : ordinary(random);
        const double to = odd ? AnyDouble(random) : ordinary(random);
        const double step = odd ? AnyDouble(random) : ordinary(random) / 10.0;
        const std::optional<std::size_t> rows = Rows(from, to, step, MaxRows);
        if (!rows)
            continue;
        ASSERT_GE(*rows, 1u);
        ASSERT_LE(*rows, MaxRows) << from << ".." << to << ":" << step;
        const double last = from + static_cast<double>(*rows - 1) * step;
        const double beyond = from + static_cast<double>(*rows) * step;
        const double slack = (to - from) * 1e-9;
        ASSERT_LE(last, to + slack) << from << ".." << to << ":" << step;
        ASSERT_GE(beyond, to - slack) << from << ".." << to << ":" << step;
    }
}

} // namespace
} // namespace skarvel::test
