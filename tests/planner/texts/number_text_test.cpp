// Numbers as people read them in every locale Qt knows, read back by the
// planner's own reader; a value and its bound told apart in messages; and
// user text echoed without its control characters.
#include "planner/model/problem.h"
#include "planner/model/value_text.h"
#include "planner/texts/number_text.h"
#include "planner/texts/problem_text.h"
#include "planner/texts/visible_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

// googletest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace where QString lives. Inside skarvel::test it would not be found, and a failed
// comparison would not show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace skarvel::test {
namespace {

// Sends the text through the planner's own reader as UTF-8. A text the reader refuses comes back
// empty, and an empty optional is unequal to any double, so comparing the result with a number
// fails then too.
std::optional<double> ReadBack(const QString& text)
{
    return planner::ReadNumber(text.toStdString()).value;
}

// The smallest and largest magnitudes a double holds, plus values that need all their digits:
// 31.500000000000004 is the next double above 31.5, and 119.99999999999999 the next below 120. The
// negative row brings in the minus sign and enough whole digits for group separators to matter.
const std::vector<double> Extremes = {1e-300,
                                      std::numeric_limits<double>::denorm_min(),
                                      1e300,
                                      std::numeric_limits<double>::max(),
                                      31.500000000000004,
                                      0.1,
                                      2700.0,
                                      -1234567.25,
                                      119.99999999999999};

TEST(PlannerNumberText, EveryLocaleReadsBackWhatItWrites)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Without this guard an empty list would let the loops below pass without comparing anything.
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        for (const double value : Extremes) {
            const QString shortest = planner::ShortestNumber(locale, value);
            // Compared without a tolerance: the shortest text must give back the very same double,
            // down to its last bit.
            EXPECT_EQ(ReadBack(shortest), value)
                << locale.name().toStdString() << " " << shortest.toStdString();
            // Rounded texts read back to the same rounded value in every locale.
            const QString fixed = planner::FixedNumber(locale, value, 2);
            // The original value cannot be expected here, since two decimals turn
            // 31.500000000000004 into 31.50. The plain text goes through the same rounding and the
            // same reader, so only the locale's way of writing is under test.
            EXPECT_EQ(ReadBack(fixed), planner::ReadNumber(planner::PlainText(value, 2)).value)
                << locale.name().toStdString() << " " << fixed.toStdString();
        }
    }
}

// A length is written in its unit, rounded to the unit's decimals, with the
// symbol held to the number by a no-break space.
TEST(PlannerNumberText, LengthsInTheirUnitWithItsDecimals)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    // A unit holds its length in centimetres, its symbol and its decimals. 34.769357 cm divided by
    // 100 is 0.34769357, shown as 0.3477; divided by 0.1 it is 347.69357, shown as 347.7 with the
    // locale's mark. A default unit is the centimetre with two decimals.
    const planner::LengthUnit metre{100.0, QStringLiteral("m"), 4};
    const planner::LengthUnit millimetre{0.1, QStringLiteral("mm"), 1};
    EXPECT_EQ(planner::LengthNumber(english, 34.769357, metre), QStringLiteral("0.3477"));
    EXPECT_EQ(planner::LengthNumber(german, 34.769357, millimetre), QStringLiteral("347,7"));
    EXPECT_EQ(planner::LengthText(335.0, planner::LengthUnit{}, german), QStringLiteral("335,00\u00a0cm"));
}

TEST(PlannerNumberText, LocalesWriteTheirOwnDigitsWhereTheyAreRead)
{
    // Persian and Pashto share one set of digits and Egyptian Arabic has another, all with U+066B
    // as decimal mark. The negative Persian row also expects a left-to-right mark and the true
    // minus sign U+2212 ahead of the digits.
    const struct {
        const char* locale;
        double value;
        const char* text;
    } cases[] = {
        {"en_GB", 2700.5, "2700.50"},
        {"de_DE", 2700.5, "2700,50"},
        {"fa_IR", 25.4, "\u06F2\u06F5\u066B\u06F4\u06F0"},
        {"ps_AF", 25.4, "\u06F2\u06F5\u066B\u06F4\u06F0"},
        {"ar_EG", 25.4, "\u0662\u0665\u066B\u0664\u0660"},
        {"fa_IR", -5.0, "\u200E\u2212\u06F5\u066B\u06F0\u06F0"},
        // Digits the readers do not take are written in ASCII.
        {"bn_BD", 25.4, "25.40"},
        {"mr_IN", 25.4, "25.40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planner::FixedNumber(QLocale(QString::fromLatin1(c.locale)), c.value, 2),
                  QString::fromUtf8(c.text))
            << c.locale;
}

TEST(PlannerNumberText, AValueAndItsBoundDifferVisiblyWhenTheyDiffer)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        double value, bound;
        int decimals, kept;
        std::string shownValue, shownBound;
    } cases[] = {
        {119.99999999999999, 120.0, 2, 2, "119.99999999999999", "120.00"},
        {120.0, 120.0, 2, 2, "120.00", "120.00"},
        {335.004, 335.0, 2, 2, "335.004", "335.00"},
        {479.99999999999994, 480.0, 3, 0, "479.9999999999999", "480"},
        {-1e-300, 0.0, 2, 2, "-0." + std::string(299, '0') + "1", "0.00"},
    };
    for (const auto& c : cases) {
        const planner::PlainPair shown = planner::DistinctPlainTexts(c.value, c.bound, c.decimals, c.kept);
        EXPECT_EQ(planner::LocaleNumber(english, shown.value), QString::fromStdString(c.shownValue));
        EXPECT_EQ(planner::LocaleNumber(english, shown.bound), QString::fromStdString(c.shownBound));
    }
    // For all neighbouring doubles, in a locale with its own digits.
    const QLocale persian(QStringLiteral("fa_IR"));
    std::mt19937_64 random(16);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t bits = random() >> 1;
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        const double next = std::nextafter(value, HUGE_VAL);
        const planner::PlainPair shown = planner::DistinctPlainTexts(value, next, 2, 2);
        const QString shownValue = planner::LocaleNumber(persian, shown.value);
        EXPECT_NE(ReadBack(shownValue), ReadBack(planner::LocaleNumber(persian, shown.bound)))
            << shownValue.toStdString();
    }
}

TEST(PlannerNumberText, MessagesShowTheDigitsThatTellAValueFromItsBound)
{
    using planner::Field;
    using planner::Reason;
    // The first row carries no focal length of its own: the 120 cm in its message is the bound 480
    // divided by 4. In the second, whole digits past the shortest form are filled with zeros. The
    // factor 1.0000000000000002 becomes 100.00000000000003 % because the product is rounded to the
    // nearest double.
    const struct {
        planner::Problem problem;
        const char* message;
    } cases[] = {
        {{Field::PanelScreen, Reason::ShorterThanFourFocalLengths, 479.99999999999994, 480.0,
          Field::FocalLength},
         "is too short: with f = 120 cm the panel and the screen must be at least 4f = 480 cm apart (given: "
         "479.9999999999999 cm)"},
        {{Field::LensScreen, Reason::NotBeyondFocalLength, 1e20, 1.0000000000000002e20},
         "gives no real picture: the screen must be farther from the lens than its focal length "
         "(100000000000000020000 cm, given: 100000000000000000000 cm)"},
        {{Field::FocalLength, Reason::NotPositive, -1e-7}, "must be greater than zero (given: -0.0000001)"},
        {{Field::LensTransmission, Reason::AboveOne, 1.0000000000000002},
         "cannot be more than 100 % (given: 100.00000000000003 %)"},
        {{Field::PanelColumns, Reason::NotWholeNumber, 1024.0000000000002},
         "must be a whole number of pixels (given: 1024.0000000000002)"},
    };
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const auto& c : cases)
        EXPECT_EQ(planner::ProblemText(c.problem, english), QString::fromUtf8(c.message));
}

TEST(PlannerNumberText, ControlCharactersInEchoedTextAreEscaped)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"31.5\ncm", "31.5\\ncm"},
        {"\x1b[2J31.5", "\\x1b[2J31.5"},
        {"a\tb\rc\x7f", "a\\tb\\rc\\x7f"},
        {"\u0085\u202Ecm", "\\u0085\\u202ecm"},
        {"\u06F3\u06F1\u066B\u06F5 Zoll \u00D7", "\u06F3\u06F1\u066B\u06F5 Zoll \u00D7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planner::VisibleText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
}

} // namespace
} // namespace skarvel::test
