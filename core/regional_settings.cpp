/*
 * Holds one decimal mark for the whole process and derives the user's mark from the locale;
 * deriving does not store it, so the caller has to pass the result to SetRegionalDecimalMark.
 */
#include "core/regional_settings.h"

#include <langinfo.h>
#include <locale.h>

namespace skarvel {

namespace {
char decimalMark = '.';
}

char RegionalDecimalMark()
{
    return decimalMark;
}

void SetRegionalDecimalMark(char mark)
{
    decimalMark = mark;
}

char DecimalMarkFromLocaleText(const char* decimalPoint)
{
    const bool oneAsciiCharacter = decimalPoint != nullptr && decimalPoint[0] != '\0' &&
                                   decimalPoint[1] == '\0' &&
                                   static_cast<unsigned char>(decimalPoint[0]) < 0x80;
    return oneAsciiCharacter ? decimalPoint[0] : '.';
}

char ReadUserDecimalMark()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '.';
    // The mark is copied out as a char before freelocale, because the text from nl_langinfo_l may
    // not outlive its locale.
    const char mark = DecimalMarkFromLocaleText(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return mark;
}

} // namespace skarvel
