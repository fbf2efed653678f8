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

char ReadUserDecimalMark()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '.';
    const char* point = nl_langinfo_l(RADIXCHAR, user);
    const char mark = point != nullptr && point[0] != '\0' ? point[0] : '.';
    freelocale(user);
    return mark;
}

} // namespace skarvel
