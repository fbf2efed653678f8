/*
 * Checks how the user's decimal mark is taken from the locale environment. ExpectMarks sets
 * LC_ALL, LC_NUMERIC and LANG for each row and calls ReadUserDecimalMark while they are in force;
 * DecimalMarkFromLocaleText is tested apart with plain texts. An unknown locale, or a mark that is
 * not one ASCII character, gives a point.
 */
#include "core/regional_settings.h"
#include "tests/scoped_environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

namespace skarvel::test {
namespace {

bool LocaleInstalled(const char* name)
{
    // newlocale returns null for a locale it cannot load; asking for LC_NUMERIC alone keeps the
    // check to the category used here.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    freelocale(locale);
    return true;
}

struct MarkCase {
    // Null stands for an unset variable. LC_ALL takes precedence over LC_NUMERIC, and that over
    // LANG.
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char mark;
};

void ExpectMarks(const std::vector<MarkCase>& cases)
{
    for (const MarkCase& c : cases) {
        const ScopedVariable lcAll("LC_ALL", c.lcAll);
        const ScopedVariable lcNumeric("LC_NUMERIC", c.lcNumeric);
        const ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(ReadUserDecimalMark(), c.mark) << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                                                 << " LC_NUMERIC=" << (c.lcNumeric ? c.lcNumeric : "(unset)")
                                                 << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

TEST(RegionalSettings, ReadsTheUserDecimalMarkOrFallsBackToPoint)
{
    std::vector<MarkCase> cases = {
        {nullptr, nullptr, nullptr, '.'},
        {"C", nullptr, nullptr, '.'},
        {"xx_XX.unknown", nullptr, nullptr, '.'},
        {nullptr, "xx_XX.unknown", "C", '.'},
    };
    // Added only where the system has the locale, since without it the expected comma could not be
    // read.
    if (LocaleInstalled("de_DE.UTF-8")) {
        cases.push_back({"de_DE.UTF-8", nullptr, nullptr, ','});
        cases.push_back({nullptr, "de_DE.UTF-8", "C", ','});
        cases.push_back({nullptr, "C", "de_DE.UTF-8", '.'});
    }
    ExpectMarks(cases);
}

// Locales made for the tests from the system's locale sources, so that they
// need not be installed: German with its comma, and Pashto, whose decimal
// point is U+066B, two bytes in UTF-8.
TEST(RegionalSettings, ReadsTheMarkOfLocalesMadeForTheTest)
{
    // Tells the C library where to look for locales; it must outlive both the check and the reads
    // below.
    const ScopedVariable locPath("LOCPATH", SKARVEL_TEST_LOCALES);
    for (const char* name : {"de_DE.UTF-8", "ps_AF.UTF-8"})
        ASSERT_TRUE(LocaleInstalled(name)) << name << " is not in " << SKARVEL_TEST_LOCALES;
    ExpectMarks({
        {"de_DE.UTF-8", nullptr, nullptr, ','},
        {"ps_AF.UTF-8", nullptr, nullptr, '.'},
        {nullptr, "ps_AF.UTF-8", "de_DE.UTF-8", '.'},
        {nullptr, "de_DE.UTF-8", "ps_AF.UTF-8", ','},
    });
}

TEST(RegionalSettings, DecimalMarkIsTheLocalesTextWhenOneAsciiCharacterOtherwisePoint)
{
    struct TextCase {
        const char* name;
        const char* text;
        char mark;
    };
    // Two characters are refused even if both are ASCII, and a null text counts like an empty one.
    const TextCase cases[] = {
        {"point", ".", '.'},
        {"comma", ",", ','},
        {"Arabic decimal separator U+066B in UTF-8", "\xd9\xab", '.'},
        {"one byte outside ASCII", "\xb7", '.'},
        {"two ASCII characters", ".,", '.'},
        {"empty", "", '.'},
        {"none", nullptr, '.'},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(DecimalMarkFromLocaleText(c.text), c.mark) << c.name;
}

} // namespace
} // namespace skarvel::test
