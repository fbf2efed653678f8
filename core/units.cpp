// Placeholder until the real conversions land.
#include "units.h"

#include "number_text.h"

namespace skarvel {

std::string MillimetreSliderText(std::int32_t position)
{
    return FormatGeneral(static_cast<Extended>(position) / 10);
}
std::string CentimetreSliderText(std::int32_t position)
{
    return FormatGeneral(static_cast<Extended>(position));
}
std::string CentimetresToInches(std::string_view text)
{
    return FormatFixed2(ReadDecimal(NormaliseDecimalComma(text)) / 2.54L);
}
std::string InchesToCentimetres(std::string_view text)
{
    return FormatFixed2(ReadDecimal(NormaliseDecimalComma(text)) * 2.54L);
}

} // namespace skarvel
